// Damaged stores: the loader keeps the records before the first damaged one,
// shows "Cannot open file <data file>" once, and never reads past its buffers.
#include "test_bitmap_store_support.h"

#include "gfx/DrawMode.h"

namespace {

using namespace storetest;

// Two good pictures in file 0, then file 1 holds the case's bytes.
struct DamageCase {
    const char* name;
    uint16_t declaredRecords;
    Bytes file1;
    int expectedImages;
    bool expectAlert;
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
    return {
        {"wholeFile", 4, concat({kPixel, kPixel}), 3, false},
        {"dataShortByOne", 4, concat({kPixel, truncatedBy(recordBytes(0, 2, 2, 0, pattern(2, 2, 3, 0)), 1)}), 2, true},
        {"headerCutShort", 4, concat({kPixel, Bytes{0, 0, 1, 0, 1}}), 2, true},
        {"oneStrayByte", 4, concat({kPixel, Bytes{0}}), 2, true},
        {"missingPadAtEnd", 3, truncatedBy(recordBytes(15, 3, 3, 0, pattern(3, 3, 1, 0)), 1), 1, false},
        {"maskIndexPastEnd", 4, concat({kPixel, recordBytes(2, 2, 2, 99, pattern(2, 2, 3, 0))}), 2, true},
        {"maskIndexIs24Bit", 4, concat({kPixel, recordBytes(2, 1, 1, 2, {1, 2, 3})}), 2, true},
        {"maskOfOtherSize", 4, concat({kPixel, recordBytes(12, 3, 3, 0, pattern(3, 3, 1, 0))}), 2, true},
        {"maskSameAreaOtherShape", 4,
         concat({recordBytes(15, 1, 4, 0, {1, 2, 3, 4}), recordBytes(2, 2, 2, 2, pattern(2, 2, 3, 0))}),
         1, true},
        {"selfMaskOf24BitPicture", 3, recordBytes(2, 3, 3, 2, masked3x3), 1, true},
        {"zeroWidth", 4, concat({kPixel, recordBytes(0, 0, 5, 0, {})}), 2, true},
        {"zeroHeight", 4, concat({kPixel, recordBytes(14, 5, 0, 0, {})}), 2, true},
        {"widerThanAnImage", 4, concat({kPixel, recordBytes(14, 40000, 1, 0, Bytes(40000))}), 2, true},
        {"hugeSizeSmallFile", 4, concat({kPixel, recordBytes(0, 30000, 30000, 0, pattern(4, 4, 3, 0))}), 2, true},
        {"drawModeAsRecordType", 4, concat({kPixel, recordBytes(13, 1, 1, 0, {1, 2, 3})}), 2, true},
        {"moreRecordsThanDeclared", 3, concat({kPixel, kPixel, kPixel}), 2, false},
    };
}

class StoreDamage : public StoreFolder, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(StoreDamage, KeepsRecordsBeforeTheDamage) {
    const DamageCase& c = GetParam();
    writeBytes(dir / "bmst.bin", indexBytes(3, c.declaredRecords));
    writeBytes(dir / "bmdt0.bin", concat({kGood0, kGood1}));
    writeBytes(dir / "bmdt1.bin", c.file1);
    writeBytes(dir / "bmdt2.bin", kPixel);  // only read when file 1 was whole
    auto store = load(2);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->imageCount(), c.expectedImages);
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
        ASSERT_NE(image, nullptr) << i;
        const std::size_t area = std::size_t(image->width) * std::size_t(image->height);
        if (image->pixels) {
            EXPECT_GE(image->pixels->size(), area) << i;
        }
        if (image->mask) {
            EXPECT_GE(image->mask->size(), area + image->width + 1) << i;
        }
    }
    // The slots sit right after the pictures that were kept.
    EXPECT_EQ(store->addImage(1, 1, 0, DrawMode::Opaque, nullptr, nullptr, 1), 1);
    EXPECT_NE(store->image(c.expectedImages + 1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreDamage, ::testing::ValuesIn(damageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture whose mask sits in a dropped record loses it too, even when the
// picture came first.
TEST_F(StoreDamage, ForwardMaskIntoDroppedRecordsDropsThePicture) {
    writeBytes(dir / "bmst.bin", indexBytes(1, 5));
    writeBytes(dir / "bmdt0.bin",
               concat({kPixel, recordBytes(2, 1, 1, 4, {1, 2, 3}), kPixel,
                       recordBytes(2, 1, 1, 77, {1, 2, 3}), recordBytes(15, 1, 1, 0, {9})}));
    auto store = load();
    EXPECT_EQ(store->imageCount(), 1);
    EXPECT_EQ(store->recordCount(), 1);
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(StoreDamage, ForwardMaskIntoKeptRecordIsFine) {
    writeBytes(dir / "bmst.bin", indexBytes(1, 2));
    writeBytes(dir / "bmdt0.bin",
               concat({recordBytes(12, 1, 1, 1, {5}), recordBytes(15, 1, 1, 0, {9})}));
    auto store = load();
    ASSERT_EQ(store->imageCount(), 1);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(head(store->image(0)->mask, 1), Bytes{9});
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
