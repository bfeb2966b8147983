// Loading hand-made stores: image numbering, record layout, buffers, alerts,
// and the run-time slots.
#include "test_bitmap_store_support.h"

#include "gfx/DrawMode.h"

namespace {

using namespace storetest;

// Writes small index and data files byte by byte, loads them as a store and checks the pictures,
// buffers and alerts that result. Two numberings matter throughout: a record number counts the
// stored records across the data files and is what a picture's mask field holds, while an image
// number skips the type 15 mask records. Run-time slots come after the stored images, so slot s is
// image imageCount() + s. The files must be written before load() runs. The later tests fill,
// replace and release slots, including canvases whose pixels are made at the first image() call.
class StoreLoading : public StoreFolder {};

TEST_F(StoreLoading, MaskRecordsGetNoImageNumberAndMasksAreSharedBuffers) {
    const Bytes mask = pattern(2, 2, 1, 10);
    const Bytes opaque = pattern(2, 2, 3, 50);
    const Bytes masked = pattern(2, 2, 3, 90);
    const Bytes shadow = pattern(2, 2, 1, 130);
    // One data file with four records. Record 0 is the mask, so records 1, 2 and 3 become images
    // 0, 1 and 2.
    writeBytes(dir / "bmst.bin", indexBytes(1, 4));
    writeBytes(dir / "bmdt0.bin", concat({recordBytes(15, 2, 2, 0, mask),
                                          recordBytes(0, 2, 2, 0x123456, opaque),
                                          recordBytes(2, 2, 2, 0, masked),
                                          recordBytes(14, 2, 2, 0, shadow)}));
    auto store = load(2);
    ASSERT_TRUE(store);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(store->recordCount(), 4);
    ASSERT_EQ(store->imageCount(), 3);

    const Image* first = store->image(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, DrawMode::Opaque);
    EXPECT_EQ(first->colourKey, 0x123456u);
    EXPECT_EQ(head(first->pixels, opaque.size()), opaque);
    EXPECT_FALSE(first->mask);

    const Image* second = store->image(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->type, DrawMode::Masked);
    EXPECT_EQ(head(second->pixels, masked.size()), masked);
    // The masked record's last header field is 0, which names record 0. Read as an image number it
    // would name the opaque picture instead.
    EXPECT_EQ(second->mask, store->recordBuffer(0));
    EXPECT_EQ(head(second->mask, mask.size()), mask);

    const Image* third = store->image(2);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->type, DrawMode::Shadow);
    // A shadow has one byte a pixel and no colours, so its own data becomes the mask and pixels
    // stays null.
    EXPECT_FALSE(third->pixels);
    EXPECT_EQ(head(third->mask, shadow.size()), shadow);

    // Run-time slots follow the stored pictures and start empty.
    EXPECT_EQ(store->image(3), nullptr);
    // With two slots, images 3 and 4 are empty slots, while 5 lies past the table and -1 before
    // it. All of them give null, so a caller can't tell an empty slot from a bad number.
    EXPECT_EQ(store->image(4), nullptr);
    EXPECT_EQ(store->image(5), nullptr);
    EXPECT_EQ(store->image(-1), nullptr);
}

// Only the low four bits of the type count: 0x1C is read as 12 (palette), 0x12 as 2 (masked) and
// 0xF1 as 1 (keyed). A missed pad byte would make the loader read the next header one byte early,
// so the later pictures also prove the padding.
TEST_F(StoreLoading, OddDataIsFollowedByOnePadByteAndHighTypeBitsAreIgnored) {
    const Bytes mask = pattern(3, 3, 1, 1);     // 9 bytes: padded
    const Bytes indices = pattern(3, 3, 1, 77); // palette of the same size
    const Bytes colour = pattern(3, 3, 3, 200); // 27 bytes: padded
    writeBytes(dir / "bmst.bin", indexBytes(1, 4));
    writeBytes(dir / "bmdt0.bin", concat({recordBytes(15, 3, 3, 0, mask),
                                          recordBytes(0x1C, 3, 3, 0, indices),
                                          recordBytes(0x12, 3, 3, 0, colour),
                                          recordBytes(0xF1, 1, 1, 0xABCDEF, {1, 2, 3})}));
    auto store = load();
    ASSERT_EQ(store->imageCount(), 3);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(store->image(0)->type, DrawMode::Palette);
    EXPECT_EQ(head(store->image(0)->pixels, indices.size()), indices);
    EXPECT_EQ(store->image(1)->type, DrawMode::Masked);
    EXPECT_EQ(head(store->image(1)->pixels, colour.size()), colour);
    // Both pictures name record 0, so they must hold the same buffer and not two equal ones.
    EXPECT_EQ(store->image(0)->mask, store->image(1)->mask);
    EXPECT_EQ(store->image(2)->type, DrawMode::Keyed);
    EXPECT_EQ(store->image(2)->colourKey, 0xABCDEFu);
    EXPECT_EQ(head(store->image(2)->pixels, 3), (Bytes{1, 2, 3}));
}

// The record count runs on from file to file: bmdt0.bin holds record 0, bmdt1.bin records 1 and 2.
// Mask number 1 is therefore the first record of the second file. Counted per file, it would name
// the masked picture itself.
TEST_F(StoreLoading, RecordsAreNumberedAcrossDataFilesInFileOrder) {
    writeBytes(dir / "bmst.bin", indexBytes(2, 3));
    writeBytes(dir / "bmdt0.bin", recordBytes(0, 1, 1, 0, {1, 2, 3}));
    writeBytes(dir / "bmdt1.bin", concat({recordBytes(15, 1, 1, 0, {9}),
                                          recordBytes(2, 1, 1, 1, {4, 5, 6})}));
    auto store = load();
    ASSERT_EQ(store->imageCount(), 2);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(head(store->image(1)->mask, 1), Bytes{9});
    EXPECT_EQ(head(store->image(1)->pixels, 3), (Bytes{4, 5, 6}));
}

// The blitters read one row and one pixel past a picture, so every record's
// buffer must be that much longer than its data.
TEST_F(StoreLoading, BuffersHaveRoomForTheBlittersReads) {
    writeBytes(dir / "bmst.bin", indexBytes(1, 3));
    writeBytes(dir / "bmdt0.bin", concat({recordBytes(15, 5, 3, 0, pattern(5, 3, 1, 0)),
                                          recordBytes(2, 5, 3, 0, pattern(5, 3, 3, 0)),
                                          recordBytes(14, 7, 2, 0, pattern(7, 2, 1, 0))}));
    auto store = load();
    ASSERT_EQ(store->imageCount(), 2);
    // A buffer needs width * height + width + 1 pixels. For 5 x 3 that is 21, so 63 bytes of
    // colour and 21 of mask; the 7 x 2 shadow needs 22.
    EXPECT_GE(store->image(0)->pixels->size(), std::size_t((5 * 3 + 5 + 1) * 3));
    EXPECT_GE(store->image(0)->mask->size(), std::size_t(5 * 3 + 5 + 1));
    EXPECT_GE(store->image(1)->mask->size(), std::size_t(7 * 2 + 7 + 1));
}

// Start-up must not copy the whole store into fresh memory: the pictures are
// drawn from the data file's pages, so only the pages drawn are ever read.
TEST_F(StoreLoading, PicturesAreDrawnFromTheDataFileWithoutACopy) {
    const Bytes mask = pattern(4, 4, 1, 3);
    const Bytes colour = pattern(4, 4, 3, 40);
    writeBytes(dir / "bmst.bin", indexBytes(1, 3));
    // A third record follows so that neither buffer checked here is the last of its file.
    // StoreFileEnd covers that harder case.
    writeBytes(dir / "bmdt0.bin", concat({recordBytes(15, 4, 4, 0, mask), recordBytes(2, 4, 4, 0, colour),
                                          recordBytes(0, 1, 1, 0, {1, 2, 3})}));
    auto store = load();
    ASSERT_EQ(store->imageCount(), 2);
    const Image* masked = store->image(0);
    ASSERT_TRUE(masked);
    // A buffer that does not own its data only points into memory held elsewhere, which is how the
    // test tells a view from a copy.
    EXPECT_FALSE(masked->pixels->ownsData());
    EXPECT_FALSE(masked->mask->ownsData());
    EXPECT_EQ(head(masked->pixels, colour.size()), colour);
    EXPECT_EQ(head(masked->mask, mask.size()), mask);
}

// The last picture of a file: the blitters' reads past it must stay inside
// memory that can be read, wherever the file ends against the memory pages.
// Every byte of the buffer is read, so a buffer reaching past them crashes.
class StoreFileEnd : public StoreFolder, public ::testing::WithParamInterface<int> {};

// The shadow is written second, so its data ends exactly where the file ends. The two records make
// files of 2 * (10 + width) bytes: 220, 4080, 4096, 4116 and 5220 for the widths used, set around
// a page of 4096 bytes.
TEST_P(StoreFileEnd, LastPictureKeepsReadableRoomForTheBlitters) {
    const int width = GetParam();
    const Bytes mask = pattern(width, 1, 1, 9);
    writeBytes(dir / "bmst.bin", indexBytes(1, 2));
    writeBytes(dir / "bmdt0.bin", concat({recordBytes(15, uint16_t(width), 1, 0, mask),
                                          recordBytes(14, uint16_t(width), 1, 0, mask)}));
    auto store = load();
    ASSERT_EQ(store->imageCount(), 1);
    const PixelBufferRef last = store->image(0)->mask;
    ASSERT_TRUE(last);
    ASSERT_GE(last->size(), std::size_t(width + width + 1));
    EXPECT_EQ(head(last, mask.size()), mask);
    unsigned sum = 0;
    // Reading up to size(), not just the picture's width bytes, is the real check: it touches the
    // spare bytes past the end of the file.
    for (std::size_t i = 0; i < last->size(); ++i) sum += last->data()[i];
    unsigned expected = 0;
    for (uint8_t b : mask) expected += b;
    // The sum is compared only for a copy. For a view the spare bytes need only be readable, and
    // their values are left open.
    if (last->ownsData()) {
        EXPECT_EQ(sum, expected);  // a copy's spare bytes are zero
    }
}

// File lengths (two records of 10 + width bytes each, widths even): far
// inside a page, just inside, exactly on its end, and a page and a bit.
INSTANTIATE_TEST_SUITE_P(Cases, StoreFileEnd, ::testing::Values(100, 2030, 2038, 2048, 2600));

// Lifetime is by shared ownership: a picture's mask must stay valid after the store that loaded it
// is gone, including whatever memory stands behind it.
TEST_F(StoreLoading, SharedMaskLivesUntilItsLastHolderIsGone) {
    writeBytes(dir / "bmst.bin", indexBytes(1, 3));
    writeBytes(dir / "bmdt0.bin", concat({recordBytes(15, 1, 1, 0, {5}),
                                          recordBytes(2, 1, 1, 0, {1, 2, 3}),
                                          recordBytes(12, 1, 1, 0, {4})}));
    // A weak pointer watches the buffer without adding to its use count, so the count of 3 below
    // holds only real owners.
    std::weak_ptr<PixelBuffer> mask;
    PixelBufferRef kept;
    {
        auto store = load();
        ASSERT_EQ(store->imageCount(), 2);
        mask = store->recordBuffer(0);
        EXPECT_EQ(mask.use_count(), 3);  // the store and both pictures
        // Taken from the palette picture. Once the block ends and the store is destroyed, this is
        // the only owner left.
        kept = store->image(1)->mask;
    }
    ASSERT_FALSE(mask.expired());
    EXPECT_EQ(head(kept, 1), Bytes{5});
    kept.reset();
    EXPECT_TRUE(mask.expired());
}

// The count in the index decides, not the data: the file holds a good record, but none is
// declared, so none is read. Slot 0 is then image 0.
TEST_F(StoreLoading, EmptyRecordCountGivesEmptyStoreWithSlots) {
    writeBytes(dir / "bmst.bin", indexBytes(1, 0));
    writeBytes(dir / "bmdt0.bin", recordBytes(0, 1, 1, 0, {1, 2, 3}));
    auto store = load(2);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(store->imageCount(), 0);
    EXPECT_EQ(store->recordCount(), 0);
    EXPECT_EQ(store->addImage(4, 4, 0, DrawMode::Opaque, nullptr, nullptr, -1), 0);
    EXPECT_NE(store->image(0), nullptr);
}

// One way for the index to be unreadable. With writeIndex false no file is written at all and
// index is ignored; otherwise its bytes are the whole file, and three bytes are too few.
struct IndexCase {
    const char* name;
    bool writeIndex;
    Bytes index;
};

class StoreIndexFile : public StoreFolder, public ::testing::WithParamInterface<IndexCase> {};

// A good data file is present in each case, so the empty store comes from the index alone. The
// slots asked for must still work, as they don't depend on stored pictures.
TEST_P(StoreIndexFile, UnreadableIndexGivesAlertAndEmptyStoreWithSlots) {
    if (GetParam().writeIndex) writeBytes(dir / "bmst.bin", GetParam().index);
    writeBytes(dir / "bmdt0.bin", recordBytes(0, 1, 1, 0, {1, 2, 3}));
    auto store = load(3);
    ASSERT_TRUE(store);
    ASSERT_EQ(alerts.size(), 1u);
    // This alert gives the bare file name and an exclamation mark, unlike the data file alerts,
    // which carry the path and no mark.
    EXPECT_EQ(alerts[0].first, "Cannot open file bmst.bin!");
    EXPECT_EQ(alerts[0].second, "Alert");
    EXPECT_EQ(store->imageCount(), 0);
    EXPECT_EQ(store->image(0), nullptr);
    EXPECT_EQ(store->addImage(2, 2, 0, DrawMode::Opaque, nullptr, nullptr, 2), 2);
    EXPECT_NE(store->image(2), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreIndexFile,
                         ::testing::Values(IndexCase{"missing", false, {}},
                                           IndexCase{"empty", true, {}},
                                           IndexCase{"threeBytes", true, {1, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reading stops at the first data file that can't be opened. Skipping it and going on would give
// the pictures of bmdt2.bin wrong numbers. Only bmdt1.bin is named, and the slot becomes image 1,
// after the one picture read, not image 3 as the index declares.
TEST_F(StoreLoading, MissingDataFileStopsReadingAndKeepsEarlierRecords) {
    writeBytes(dir / "bmst.bin", indexBytes(3, 3));
    writeBytes(dir / "bmdt0.bin", recordBytes(0, 1, 1, 0, {1, 2, 3}));
    writeBytes(dir / "bmdt2.bin", recordBytes(0, 1, 1, 0, {7, 8, 9}));  // never reached
    auto store = load(1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, "Cannot open file " + (dir / "bmdt1.bin").string());
    EXPECT_EQ(alerts[0].second, "Alert");
    EXPECT_EQ(store->imageCount(), 1);
    EXPECT_EQ(head(store->image(0)->pixels, 3), (Bytes{1, 2, 3}));
    // The run-time slot follows what was read.
    EXPECT_EQ(store->addImage(1, 1, 0, DrawMode::Opaque, nullptr, nullptr, -1), 0);
    EXPECT_NE(store->image(1), nullptr);
}

TEST_F(StoreLoading, NoFolderMeansTheCurrentFolder) {
    writeBytes(dir / "bmst.bin", indexBytes(1, 1));
    writeBytes(dir / "bmdt0.bin", recordBytes(0, 1, 1, 0, {1, 2, 3}));
    // The current folder belongs to the whole process, so it is put back before the checks;
    // otherwise later tests would run in this test's folder.
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    auto store = loadBitmapStore(nullptr, 0, alertHook());
    // The second load finds the index but no data, which shows that the alert's path has no folder
    // part when none was given. Both loads share one alert list, so the single entry also proves
    // that the first was silent.
    fs::remove(dir / "bmdt0.bin");
    auto withoutData = loadBitmapStore(nullptr, 0, alertHook());
    fs::current_path(previous);

    EXPECT_EQ(store->imageCount(), 1);
    EXPECT_TRUE(store->folder().empty());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, "Cannot open file bmdt0.bin");
    EXPECT_EQ(withoutData->imageCount(), 0);
}

// No index is written, so the loader has something to report but no hook to call. It must still
// return an empty store.
TEST_F(StoreLoading, WorksWithoutAlertHook) {
    auto store = loadBitmapStore(dir.c_str(), 1);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->imageCount(), 0);
}

// Run-time slots on top of two stored pictures.
class StoreSlots : public StoreFolder {
protected:
    // The base set-up runs first because the files go into its folder. Two stored pictures, an
    // opaque one and a shadow, put slots 0 to 3 at images 2 to 5.
    void SetUp() override {
        StoreFolder::SetUp();
        writeBytes(dir / "bmst.bin", indexBytes(1, 2));
        writeBytes(dir / "bmdt0.bin", concat({recordBytes(0, 1, 1, 0, {1, 2, 3}),
                                              recordBytes(14, 1, 1, 0, {4})}));
        store = load(kSlots);
        ASSERT_EQ(store->imageCount(), 2);
    }
    // Returns the slot used, or -1 when refused; a slot of -1 asks for the first empty one. Tests
    // pass different widths to recognise which picture ended up where.
    int add(int slot, int width = 4) {
        return store->addImage(width, 3, 0, DrawMode::Opaque, nullptr, nullptr, slot);
    }
    static constexpr int kSlots = 4;
    std::unique_ptr<BitmapStore> store;
};

// Slot 1 is taken first, so the two automatic choices must be 0 and then 2, stepping over it. The
// result is a slot number, while image() wants that number plus 2.
TEST_F(StoreSlots, FirstEmptySlotIsChosenAndIndexFollowsStoredPictures) {
    EXPECT_EQ(add(1), 1);
    EXPECT_EQ(add(-1, 7), 0);
    EXPECT_EQ(add(-1, 8), 2);
    ASSERT_NE(store->image(2), nullptr);
    EXPECT_EQ(store->image(2)->width, 7);
    EXPECT_EQ(store->image(4)->width, 8);
    EXPECT_EQ(store->image(3)->width, 4);
    EXPECT_EQ(store->image(2 + kSlots), nullptr);
}

TEST_F(StoreSlots, FullTableRefusesAndChangesNothing) {
    for (int k = 0; k < kSlots; ++k) ASSERT_EQ(add(-1, 10 + k), k);
    EXPECT_EQ(add(-1, 99), -1);
    for (int k = 0; k < kSlots; ++k) EXPECT_EQ(store->image(2 + k)->width, 10 + k);
}

// As a slot, -1 means "choose one", but -2 is an error and must not be taken the same way.
TEST_F(StoreSlots, SlotsOutsideTheTableAreRefused) {
    EXPECT_EQ(add(kSlots), -1);
    EXPECT_EQ(add(-2), -1);
    EXPECT_EQ(add(1000), -1);
    for (int k = 0; k < kSlots; ++k) EXPECT_EQ(store->image(2 + k), nullptr);
    store->releaseImage(kSlots);  // no effect, no crash
    store->releaseImage(-1);
    EXPECT_NE(store->image(1), nullptr);
}

// Adding to a used slot needs no release before it. The use count of pixels shows the ownership: 2
// while the store shares the buffer, back to 1 once the new picture has taken the slot.
TEST_F(StoreSlots, UsedSlotIsReplacedAndItsBuffersReleased) {
    PixelBufferRef pixels = PixelBuffer::create(colourBufferSize(4, 3));
    ASSERT_EQ(store->addImage(4, 3, 0x00FF00, DrawMode::Keyed, pixels, nullptr, 3), 3);
    EXPECT_EQ(store->image(5)->pixels, pixels);
    EXPECT_EQ(store->image(5)->colourKey, 0x00FF00u);
    EXPECT_EQ(pixels.use_count(), 2);

    EXPECT_EQ(add(3, 6), 3);
    EXPECT_EQ(store->image(5)->width, 6);
    EXPECT_EQ(pixels.use_count(), 1);
}

// Releasing slot 0 must not move the others down: image 3 keeps its number, and the next automatic
// choice fills the gap.
TEST_F(StoreSlots, ReleaseEmptiesTheSlotForReuse) {
    ASSERT_EQ(add(-1), 0);
    ASSERT_EQ(add(-1), 1);
    store->releaseImage(0);
    EXPECT_EQ(store->image(2), nullptr);
    EXPECT_NE(store->image(3), nullptr);
    EXPECT_EQ(add(-1, 9), 0);
    EXPECT_EQ(store->image(2)->width, 9);
}

// A masked picture needs both colours and a mask, so null for both makes the store create the two
// buffers, each with the blitters' spare room.
TEST_F(StoreSlots, MissingBuffersAreMadeForTheType) {
    ASSERT_EQ(store->addImage(5, 4, 0, DrawMode::Masked, nullptr, nullptr, 0), 0);
    const Image* canvas = store->image(2);
    ASSERT_NE(canvas, nullptr);
    EXPECT_GE(canvas->pixels->size(), colourBufferSize(5, 4));
    EXPECT_GE(canvas->mask->size(), maskBufferSize(5, 4));
}

}  // namespace

// Canvases: run-time pictures of one colour that are made and painted only
// when first asked for, so start-up does not touch memory nothing draws yet.
namespace {
// Packs a pixel with its first byte lowest, so the bytes 0x56, 0x34, 0x12 give 0x123456. Rows
// follow each other without padding: in a picture 4 wide, pixel (3, 2) starts at byte (2 * 4 + 3)
// * 3 = 33. x and y are not checked.
uint32_t pixelAt(const Image& image, int x, int y) {
    const uint8_t* p = pixelData(image) + (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 3;
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
}
}  // namespace

TEST_F(StoreSlots, CanvasIsOpaqueAndOneColourAllOverWhenFirstAskedFor) {
    struct Case {
        uint32_t colour;
        int width, height;
    };
    // White alone would hide swapped colour bytes; 0x231A0F has three different ones. Each round
    // reuses slot 0, so it also replaces a canvas that was already painted.
    for (const Case& c : {Case{0xFF0000, 5, 3}, Case{0xFFFFFF, 7, 2}, Case{0x231A0F, 1, 1}}) {
        SCOPED_TRACE(c.colour);
        ASSERT_EQ(store->addCanvas(c.width, c.height, c.colour, 0), 0);
        const Image* canvas = store->image(2);
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->width, c.width);
        EXPECT_EQ(canvas->height, c.height);
        EXPECT_EQ(canvas->type, DrawMode::Opaque);
        ASSERT_GE(canvas->pixels->size(), colourBufferSize(c.width, c.height));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) ASSERT_EQ(pixelAt(*canvas, x, y), c.colour) << x << ',' << y;
        // The blitters' spare bytes stay as a fresh picture's: zero.
        const std::size_t painted = std::size_t(c.width) * std::size_t(c.height) * 3;
        for (std::size_t i = painted; i < canvas->pixels->size(); ++i) ASSERT_EQ(canvas->pixels->data()[i], 0);
    }
}

// The first image() call paints, so the first byte is 0x56 until the test overwrites it. A second
// call must return the same picture and not paint again, or drawings on a canvas would vanish.
TEST_F(StoreSlots, CanvasIsPaintedOnceSoWhatIsDrawnIntoItStays) {
    ASSERT_EQ(store->addCanvas(4, 3, 0x123456, -1), 0);
    Image* canvas = store->image(2);
    ASSERT_NE(canvas, nullptr);
    pixelData(*canvas)[0] = 0xAB;
    EXPECT_EQ(store->image(2), canvas);
    EXPECT_EQ(pixelData(*canvas)[0], 0xAB);
}

// A slot waiting for its canvas has no picture yet, but the search for an empty slot must count it
// as used. Otherwise the new picture would take slot 0 and the canvas would be lost.
TEST_F(StoreSlots, CanvasNotYetMadeHoldsItsSlot) {
    ASSERT_EQ(store->addCanvas(4, 3, 0xFFFFFF, -1), 0);
    EXPECT_EQ(add(-1, 9), 1) << "a canvas not yet asked for is no empty slot";
    EXPECT_EQ(store->image(3)->width, 9);
    EXPECT_EQ(store->image(2)->width, 4);
}

// The waiting colour belongs to the canvas, not to the slot. Neither canvas is asked for before it
// is replaced or released, so a colour left behind would show up in the next picture there.
TEST_F(StoreSlots, ReplacedOrReleasedCanvasIsNeverPaintedLater) {
    ASSERT_EQ(store->addCanvas(4, 3, 0xFFFFFF, 1), 1);
    ASSERT_EQ(add(1, 6), 1);
    ASSERT_NE(store->image(3), nullptr);
    EXPECT_EQ(store->image(3)->width, 6);
    EXPECT_EQ(pixelAt(*store->image(3), 0, 0), 0u) << "the new picture is not painted with the old colour";

    ASSERT_EQ(store->addCanvas(4, 3, 0xFFFFFF, 2), 2);
    store->releaseImage(2);
    EXPECT_EQ(store->image(4), nullptr);
    // Slot 0 was never used and slot 1 still holds the replacement, so the automatic choices are 0
    // and then 2.
    EXPECT_EQ(add(-1), 0);
    EXPECT_EQ(add(-1), 2) << "the released canvas's slot is free again";
}

TEST_F(StoreSlots, CanvasRefusesWhatAddImageRefuses) {
    // The canvases are never asked for, so the table must count as full from waiting canvases
    // alone.
    for (int k = 0; k < kSlots; ++k) ASSERT_EQ(store->addCanvas(2, 2, 0xFFFFFF, -1), k);
    EXPECT_EQ(store->addCanvas(2, 2, 0xFFFFFF, -1), -1);
    EXPECT_EQ(store->addCanvas(2, 2, 0xFFFFFF, kSlots), -1);
    EXPECT_EQ(store->addCanvas(2, 2, 0xFFFFFF, -2), -1);
    // Slot 0 is in use but could be replaced, so it is the zero width, and below it the negative
    // height, that causes the refusal.
    EXPECT_EQ(store->addCanvas(0, 2, 0xFFFFFF, 0), -1);
    EXPECT_EQ(store->addCanvas(2, -1, 0xFFFFFF, 0), -1);
}

// Painting also applies to a picture that already exists: its zero pixels turn white at the next
// image() call. A slot that is empty or outside the table is left alone.
TEST_F(StoreSlots, PaintOnFirstUseRepaintsAPictureAlreadyMade) {
    ASSERT_EQ(add(0, 4), 0);
    store->paintOnFirstUse(0, 0xFFFFFF);
    store->paintOnFirstUse(1, 0xFFFFFF);  // an empty slot: nothing to paint
    store->paintOnFirstUse(kSlots, 0xFFFFFF);
    ASSERT_NE(store->image(2), nullptr);
    // (3, 2) is the last pixel of the 4 x 3 picture, so the paint must have reached its end.
    EXPECT_EQ(pixelAt(*store->image(2), 3, 2), 0xFFFFFFu);
    EXPECT_EQ(store->image(3), nullptr);
    EXPECT_EQ(add(-1), 1);
    // The earlier call on empty slot 1 must leave no colour waiting, so a picture added there
    // later starts at zero.
    EXPECT_EQ(pixelAt(*store->image(3), 0, 0), 0u);
}
