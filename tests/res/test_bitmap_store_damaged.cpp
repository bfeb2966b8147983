// Damaged stores: a damaged record loses only its own picture (its image
// number stays, empty, so every later picture keeps its number), a data file
// that ends inside a record keeps the records before, each damaged file is
// named once in a "Cannot open file <data file>" alert, and the loader never
// reads past its buffers.
#include "test_bitmap_store_support.h"

#include "gfx/DrawMode.h"

namespace {

using namespace storetest;

// Two good records in file 0 (a mask and the picture using it: image 0), then
// file 1 holds the case's bytes and file 2 one pixel, read only when file 1
// could be read to its end and the declared count leaves room for it.
struct DamageCase {
    const char* name;
    uint16_t declaredRecords;
    Bytes file1;
    std::vector<bool> pictures;  // per image number: a picture (true) or an empty number
    bool expectAlert;
    friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }
};

const Bytes kGood0 = recordBytes(15, 2, 2, 0, {0, 64, 128, 255});
const Bytes kGood1 = recordBytes(2, 2, 2, 0, pattern(2, 2, 3, 0));
const Bytes kPixel = recordBytes(0, 1, 1, 0, {1, 2, 3});

Bytes truncatedBy(Bytes bytes, std::size_t n) {
    bytes.resize(bytes.size() - n);
    return bytes;
}

std::vector<DamageCase> damageCases() {
    const Bytes masked3x3 = pattern(3, 3, 3, 0);
    const bool P = true, E = false;
    return {
        {"wholeFile", 4, concat({kPixel, kPixel}), {P, P, P}, false},
        // The file ends inside a record: nothing after it can be numbered.
        {"dataShortByOne", 5, concat({kPixel, truncatedBy(recordBytes(0, 2, 2, 0, pattern(2, 2, 3, 0)), 1)}),
         {P, P}, true},
        {"headerCutShort", 5, concat({kPixel, Bytes{0, 0, 1, 0, 1}}), {P, P}, true},
        {"oneStrayByte", 5, concat({kPixel, Bytes{0}}), {P, P}, true},
        {"hugeSizeSmallFile", 5, concat({kPixel, recordBytes(0, 30000, 30000, 0, pattern(4, 4, 3, 0))}), {P, P},
         true},
        {"missingPadAtEnd", 3, truncatedBy(recordBytes(15, 3, 3, 0, pattern(3, 3, 1, 0)), 1), {P}, false},
        // A damaged record whose length is known: only its picture is lost.
        {"maskIndexPastEnd", 5, concat({kPixel, recordBytes(2, 2, 2, 99, pattern(2, 2, 3, 0))}), {P, P, E, P},
         true},
        {"maskIndexIs24Bit", 5, concat({kPixel, recordBytes(2, 1, 1, 2, {1, 2, 3})}), {P, P, E, P}, true},
        {"maskOfOtherSize", 4, recordBytes(12, 3, 3, 0, pattern(3, 3, 1, 0)), {P, E, P}, true},
        {"maskSameAreaOtherShape", 5,
         concat({recordBytes(15, 1, 4, 0, {1, 2, 3, 4}), recordBytes(2, 2, 2, 2, pattern(2, 2, 3, 0))}),
         {P, E, P}, true},
        {"selfMaskOf24BitPicture", 4, recordBytes(2, 3, 3, 2, masked3x3), {P, E, P}, true},
        {"zeroWidth", 5, concat({kPixel, recordBytes(0, 0, 5, 0, {})}), {P, P, E, P}, true},
        {"zeroHeight", 5, concat({kPixel, recordBytes(14, 5, 0, 0, {})}), {P, P, E, P}, true},
        {"widerThanAnImage", 5, concat({kPixel, recordBytes(14, 40000, 1, 0, Bytes(40000))}), {P, P, E, P}, true},
        // Types 3..11 and 13 are records of 24-bit data: read, counted, no picture of their own.
        {"drawModeAsRecordType", 5, concat({kPixel, recordBytes(13, 1, 1, 0, {1, 2, 3})}), {P, P, P, E}, false},
        {"moreRecordsThanDeclared", 3, concat({kPixel, kPixel, kPixel}), {P, P}, false},
    };
}

class StoreDamage : public StoreFolder, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(StoreDamage, LosesOnlyWhatIsDamaged) {
    const DamageCase& c = GetParam();
    writeBytes(dir / "bmst.bin", indexBytes(3, c.declaredRecords));
    writeBytes(dir / "bmdt0.bin", concat({kGood0, kGood1}));
    writeBytes(dir / "bmdt1.bin", c.file1);
    writeBytes(dir / "bmdt2.bin", kPixel);
    auto store = load(2);
    ASSERT_TRUE(store);
    ASSERT_EQ(store->imageCount(), int(c.pictures.size()));
    for (std::size_t i = 0; i < c.pictures.size(); ++i)
        EXPECT_EQ(store->image(int(i)) != nullptr, c.pictures[i]) << "image " << i;
    if (c.expectAlert) {
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].first, "Cannot open file " + (dir / "bmdt1.bin").string());
        EXPECT_EQ(alerts[0].second, "Alert");
    } else {
        EXPECT_TRUE(alerts.empty());
    }
    // Every picture kept is whole and every mask fits its picture.
    for (int i = 0; i < store->imageCount(); ++i) {
        const Image* image = store->image(i);
        if (image == nullptr) continue;
        const std::size_t area = std::size_t(image->width) * std::size_t(image->height);
        ASSERT_GT(area, 0u) << i;
        if (image->pixels) {
            EXPECT_GE(image->pixels->size(), area) << i;
        }
        if (image->mask) {
            EXPECT_GE(image->mask->size(), area + image->width + 1) << i;
        }
    }
    // The slots sit right after the stored image numbers.
    EXPECT_EQ(store->addImage(1, 1, 0, DrawMode::Opaque, nullptr, nullptr, 1), 1);
    EXPECT_NE(store->image(int(c.pictures.size()) + 1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreDamage, ::testing::ValuesIn(damageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One bad mask number early in the store used to take every later picture
// with it (a blank mode selection, no game).
TEST_F(StoreDamage, BadMaskNumberLosesOnlyItsOwnPictureAndLaterNumbersStay) {
    writeBytes(dir / "bmst.bin", indexBytes(1, 5));
    writeBytes(dir / "bmdt0.bin",
               concat({recordBytes(0, 1, 1, 0, {1, 2, 3}), recordBytes(2, 1, 1, 77, {4, 5, 6}),
                       recordBytes(15, 1, 1, 0, {9}), recordBytes(2, 1, 1, 2, {7, 8, 9}),
                       recordBytes(1, 1, 1, 0xABCDEF, {10, 11, 12})}));
    auto store = load(1);
    ASSERT_EQ(store->imageCount(), 4);
    EXPECT_EQ(store->recordCount(), 5);
    EXPECT_NE(store->image(0), nullptr);
    EXPECT_EQ(store->image(1), nullptr) << "the damaged picture";
    ASSERT_NE(store->image(2), nullptr);
    EXPECT_EQ(head(store->image(2)->pixels, 3), (Bytes{7, 8, 9}));
    EXPECT_EQ(head(store->image(2)->mask, 1), Bytes{9});
    ASSERT_NE(store->image(3), nullptr);
    EXPECT_EQ(store->image(3)->colourKey, 0xABCDEFu);
    EXPECT_EQ(head(store->image(3)->pixels, 3), (Bytes{10, 11, 12}));
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(StoreDamage, ForwardMaskIntoAKeptRecordIsFine) {
    writeBytes(dir / "bmst.bin", indexBytes(1, 2));
    writeBytes(dir / "bmdt0.bin",
               concat({recordBytes(12, 1, 1, 1, {5}), recordBytes(15, 1, 1, 0, {9})}));
    auto store = load();
    ASSERT_EQ(store->imageCount(), 1);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(head(store->image(0)->mask, 1), Bytes{9});
}

// A mask behind the end of a cut file was never read: its picture is damaged
// too, and the file is still named once.
TEST_F(StoreDamage, ForwardMaskIntoACutFileAlertsOnce) {
    writeBytes(dir / "bmst.bin", indexBytes(1, 4));
    writeBytes(dir / "bmdt0.bin", concat({recordBytes(0, 1, 1, 0, {1, 2, 3}), recordBytes(2, 1, 1, 3, {4, 5, 6}),
                                          truncatedBy(recordBytes(0, 2, 2, 0, pattern(2, 2, 3, 0)), 2)}));
    auto store = load();
    ASSERT_EQ(store->imageCount(), 2);
    EXPECT_NE(store->image(0), nullptr);
    EXPECT_EQ(store->image(1), nullptr);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, "Cannot open file " + (dir / "bmdt0.bin").string());
}

TEST_F(StoreDamage, EachDamagedFileIsNamedOnceInFileOrder) {
    writeBytes(dir / "bmst.bin", indexBytes(3, 8));
    writeBytes(dir / "bmdt0.bin", concat({recordBytes(2, 1, 1, 50, {1, 2, 3}), kPixel,
                                          recordBytes(12, 1, 1, 60, {4})}));
    writeBytes(dir / "bmdt1.bin", concat({kPixel, recordBytes(0, 0, 0, 0, {})}));
    writeBytes(dir / "bmdt2.bin", concat({recordBytes(2, 1, 1, 70, {1, 2, 3}), Bytes{1, 2, 3}}));
    auto store = load();
    EXPECT_EQ(store->imageCount(), 6);
    ASSERT_EQ(alerts.size(), 3u);
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(alerts[std::size_t(f)].first,
                  "Cannot open file " + (dir / storeformat::dataFileName(f)).string());
}

// Every type the format gives a size is read: the drawing modes 3..11 and 13
// hold three bytes a pixel, count among the stored pictures and get no
// picture of their own, and the records after them stay in step.
TEST_F(StoreDamage, DrawingModeTypesAreReadAsTwentyFourBitRecords) {
    for (uint16_t type : {3, 4, 5, 6, 7, 8, 9, 10, 11, 13}) {
        alerts.clear();
        writeBytes(dir / "bmst.bin", indexBytes(1, 4));
        writeBytes(dir / "bmdt0.bin", concat({recordBytes(type, 3, 1, 0, pattern(3, 1, 3, 1)),
                                              recordBytes(15, 1, 1, 0, {9}),
                                              recordBytes(2, 1, 1, 1, {4, 5, 6}),
                                              recordBytes(uint16_t(type | 0x30), 2, 1, 0, pattern(2, 1, 3, 2))}));
        auto store = load(1);
        EXPECT_TRUE(alerts.empty()) << type;
        EXPECT_EQ(store->recordCount(), 4) << type;
        ASSERT_EQ(store->imageCount(), 3) << type;
        ASSERT_NE(store->image(0), nullptr) << type;
        EXPECT_EQ(head(store->image(0)->pixels, 3), (Bytes{4, 5, 6})) << type;
        EXPECT_EQ(head(store->image(0)->mask, 1), Bytes{9}) << type;
        EXPECT_EQ(store->image(1), nullptr) << type;
        EXPECT_EQ(store->image(2), nullptr) << type;
        EXPECT_EQ(store->addImage(1, 1, 0, DrawMode::Opaque, nullptr, nullptr, -1), 0) << type;
        EXPECT_NE(store->image(3), nullptr) << "the first run-time slot follows the counted records";
    }
}

TEST_F(StoreDamage, DataFileThatIsAFolderCountsAsMissing) {
    writeBytes(dir / "bmst.bin", indexBytes(2, 2));
    writeBytes(dir / "bmdt0.bin", kPixel);
    fs::create_directory(dir / "bmdt1.bin");
    auto store = load();
    EXPECT_EQ(store->imageCount(), 1);
    EXPECT_EQ(alerts.size(), 1u);
}

}  // namespace
