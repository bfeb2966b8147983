// StoreWriter -> BitmapStore round trips: what the writer stores is exactly
// what the loader hands out, masks are shared, and output is deterministic.
#include "res/StoreWriter.h"

#include "test_bitmap_store_support.h"

#include "gfx/DrawMode.h"

namespace {

using namespace storetest;

class StoreRoundTrip : public StoreFolder {};

// One picture as handed to the writer and as expected back from the loader. An empty vector stands
// for a buffer the loaded image must not have.
struct Picture {
    uint8_t type;
    int width;
    int height;
    uint32_t colourKey;
    Bytes pixels;  // empty for shadows
    Bytes mask;    // empty for opaque and keyed
};

// Picks the writer's call from the type and passes on the picture number it returns. A type other
// than the four named falls to the default branch and is stored as a shadow, from its mask alone.
int addPicture(StoreWriter& writer, const Picture& p) {
    switch (p.type) {
    case DrawMode::Opaque: return writer.addOpaque(p.width, p.height, p.pixels);
    case DrawMode::Keyed: return writer.addKeyed(p.width, p.height, p.colourKey, p.pixels);
    case DrawMode::Masked: return writer.addMasked(p.width, p.height, p.pixels, p.mask);
    case DrawMode::Palette: return writer.addPalette(p.width, p.height, p.pixels, p.mask);
    default: return writer.addShadow(p.width, p.height, p.mask);
    }
}

// Compares a loaded image with what was written. A null image ends this helper early, but not the
// caller's loop, which goes on to the next picture; the trace tells which picture a failure
// belongs to.
void expectSamePicture(const Image* image, const Picture& p, int index) {
    SCOPED_TRACE("image " + std::to_string(index));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type, p.type);
    EXPECT_EQ(image->width, p.width);
    EXPECT_EQ(image->height, p.height);
    EXPECT_EQ(image->colourKey, p.colourKey);
    EXPECT_EQ(head(image->pixels, p.pixels.size()), p.pixels);
    // head gives no bytes both for a missing buffer and for a size of 0, so the comparison above
    // would pass if a shadow came back with a pixel buffer. Testing the reference itself tells the
    // two apart.
    EXPECT_EQ(bool(image->pixels), !p.pixels.empty());
    EXPECT_EQ(head(image->mask, p.mask.size()), p.mask);
    EXPECT_EQ(bool(image->mask), !p.mask.empty());
}

// Every type the store holds, with odd and even data lengths.
std::vector<Picture> everyType() {
    // Colour data runs to 18, 15, 36, 9 and 3 bytes and mask data to 12, 9, 9 and 1, so records
    // with and without a pad byte both occur.
    return {
        {DrawMode::Opaque, 3, 2, 0, pattern(3, 2, 3, 1), {}},
        {DrawMode::Keyed, 5, 1, 0xFF00FF, pattern(5, 1, 3, 2), {}},
        {DrawMode::Masked, 4, 3, 0, pattern(4, 3, 3, 3), pattern(4, 3, 1, 4)},
        {DrawMode::Palette, 3, 3, 0, pattern(3, 3, 1, 5), pattern(3, 3, 1, 6)},
        {DrawMode::Shadow, 3, 3, 0, {}, pattern(3, 3, 1, 7)},
        {DrawMode::Masked, 1, 1, 0, pattern(1, 1, 3, 8), pattern(1, 1, 1, 9)},
    };
}

TEST_F(StoreRoundTrip, EveryTypeComesBackByteForByte) {
    const auto pictures = everyType();
    StoreWriter writer;
    // Pictures are numbered from 0 in the order they are added; the mask records stored along with
    // them take no picture numbers.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        ASSERT_EQ(addPicture(writer, pictures[i]), int(i));
    ASSERT_TRUE(writer.write(dir));

    auto store = load(10);
    EXPECT_TRUE(alerts.empty());
    ASSERT_EQ(store->imageCount(), int(pictures.size()));
    EXPECT_EQ(store->recordCount(), writer.recordCount());
    // Pictures 2, 3 and 5 bring a mask record of their own, while a shadow's mask is the data of
    // its one record: 6 + 3 = 9.
    EXPECT_EQ(store->recordCount(), int(pictures.size()) + 3);  // three distinct masks
    for (std::size_t i = 0; i < pictures.size(); ++i)
        expectSamePicture(store->image(int(i)), pictures[i], int(i));
}

TEST_F(StoreRoundTrip, SplitIntoManyDataFilesLoadsTheSame) {
    const auto pictures = everyType();
    StoreWriter writer;
    for (const Picture& p : pictures) addPicture(writer, p);
    // With 10-byte headers and pad bytes the six pictures take 154 bytes and the three masks 54.
    // These 208 bytes are too many for four files of 40, hence the check for more than four below.
    ASSERT_TRUE(writer.write(dir, 40));  // about one record a file

    const Bytes index = readBytes(dir / "bmst.bin");
    ASSERT_EQ(index.size(), 4u);
    const int files = storeformat::decodeIndex(index.data()).fileCount;
    EXPECT_GT(files, 4);
    for (int f = 0; f < files; ++f) EXPECT_TRUE(fs::exists(dir / storeformat::dataFileName(f)));

    auto store = load();
    EXPECT_TRUE(alerts.empty());
    ASSERT_EQ(store->imageCount(), int(pictures.size()));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        expectSamePicture(store->image(int(i)), pictures[i], int(i));
}

TEST_F(StoreRoundTrip, IdenticalMasksAreStoredOnceAndShared) {
    const Bytes mask = pattern(4, 2, 1, 40);
    Bytes otherMask = mask;
    // A single bit in the last of the eight bytes differs, so a comparison that looked at the
    // shape or the first bytes alone would wrongly share this mask.
    otherMask[7] ^= 1;
    StoreWriter writer;
    writer.addMasked(4, 2, pattern(4, 2, 3, 0), mask);
    writer.addPalette(4, 2, pattern(4, 2, 1, 0), mask);
    writer.addMasked(4, 2, pattern(4, 2, 3, 9), otherMask);
    writer.addMasked(2, 4, pattern(2, 4, 3, 0), mask);  // same bytes, other shape
    writer.addMasked(4, 2, pattern(4, 2, 3, 1), mask);
    EXPECT_EQ(writer.recordCount(), 5 + 3);
    ASSERT_TRUE(writer.write(dir));

    auto store = load();
    ASSERT_EQ(store->imageCount(), 5);
    EXPECT_EQ(store->image(0)->mask, store->image(1)->mask);
    EXPECT_EQ(store->image(0)->mask, store->image(4)->mask);
    EXPECT_NE(store->image(0)->mask, store->image(2)->mask);
    // Images 0 and 3 have the same eight mask bytes, so this compares the buffers' identity, not
    // their contents. A 4 x 2 mask cannot serve a 2 x 4 picture even when the bytes agree.
    EXPECT_NE(store->image(0)->mask, store->image(3)->mask);
    EXPECT_EQ(head(store->image(2)->mask, 8), otherMask);
    EXPECT_EQ(head(store->image(3)->mask, 8), mask);
}

TEST_F(StoreRoundTrip, SameCallsGiveSameBytes) {
    // SetUp creates dir but not the folders a and b in it, so write has to create its target
    // folder for this to pass.
    const auto writeAll = [](const fs::path& folder) {
        StoreWriter writer;
        for (const Picture& p : everyType()) addPicture(writer, p);
        return writer.write(folder, 64);
    };
    ASSERT_TRUE(writeAll(dir / "a"));
    ASSERT_TRUE(writeAll(dir / "b"));
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir / "a")) {
        ++files;
        // readBytes gives no bytes for a file it cannot open, so a data file missing from b shows
        // up as a difference too.
        EXPECT_EQ(readBytes(entry.path()), readBytes(dir / "b" / entry.path().filename()))
            << entry.path().filename();
    }
    // The index and the table of headers make two files; a third means that picture data was
    // compared as well.
    EXPECT_GT(files, 2u);
}

TEST_F(StoreRoundTrip, RewritingRemovesDataFilesOfALargerStore) {
    StoreWriter many;
    for (const Picture& p : everyType()) addPicture(many, p);
    ASSERT_TRUE(many.write(dir, 40));
    // Makes sure the first store really left higher-numbered data files behind; without them the
    // count after the rewrite would prove nothing.
    ASSERT_TRUE(fs::exists(dir / "bmdt3.bin"));
    StoreWriter one;
    one.addOpaque(1, 1, Bytes{1, 2, 3});
    ASSERT_TRUE(one.write(dir));
    // The index, one data file and the table of headers.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
    EXPECT_TRUE(fs::exists(dir / "bmhd.bin"));
    EXPECT_EQ(load()->imageCount(), 1);
}

TEST_F(StoreRoundTrip, RecordsKeepEvenLengthWithPadByte) {
    StoreWriter writer;
    writer.addShadow(3, 3, pattern(3, 3, 1, 0));  // 9 bytes
    writer.addOpaque(1, 1, pattern(1, 1, 3, 0));  // 3 bytes
    ASSERT_TRUE(writer.write(dir));
    // The shadow takes a 10-byte header and 9 bytes plus a pad, the opaque picture a 10-byte
    // header and 3 bytes plus a pad: 20 + 14 = 34.
    EXPECT_EQ(readBytes(dir / "bmdt0.bin").size(), std::size_t(10 + 10 + 10 + 4));
    EXPECT_EQ(readBytes(dir / "bmst.bin"), indexBytes(1, 2));
}

TEST_F(StoreRoundTrip, InMemoryImagesAreStoredByTheirType) {
    StoreWriter writer;
    auto masked = newImage(3, 2, 0, DrawMode::Masked);
    auto keyed = newImage(2, 2, 0x010203, DrawMode::Keyed);
    auto shadow = newImage(2, 1, 0, DrawMode::Shadow);
    const Bytes colour = pattern(3, 2, 3, 11);
    const Bytes mask = pattern(3, 2, 1, 12);
    std::copy(colour.begin(), colour.end(), masked->pixels->data());
    std::copy(mask.begin(), mask.end(), masked->mask->data());
    // Byte 0 is left as newImage made it, and the comparison at the end expects it to be 0.
    shadow->mask->data()[1] = 200;
    EXPECT_EQ(writer.addImage(*masked), 0);
    EXPECT_EQ(writer.addImage(*keyed), 1);
    EXPECT_EQ(writer.addImage(*shadow), 2);
    auto brighten = newImage(2, 2, 0, DrawMode::Brighten);
    EXPECT_EQ(writer.addImage(*brighten), -1);  // no such record type
    auto maskless = newImage(2, 2, 0, DrawMode::Palette);
    EXPECT_EQ(writer.addImage(*maskless), -1);  // a palette picture needs its mask
    ASSERT_TRUE(writer.write(dir));

    auto store = load();
    // The two refused images left nothing in the store, so the three accepted ones keep the
    // numbers 0 to 2.
    ASSERT_EQ(store->imageCount(), 3);
    EXPECT_EQ(head(store->image(0)->pixels, colour.size()), colour);
    EXPECT_EQ(head(store->image(0)->mask, mask.size()), mask);
    EXPECT_EQ(store->image(1)->colourKey, 0x010203u);
    EXPECT_EQ(head(store->image(2)->mask, 2), (Bytes{0, 200}));
}

TEST(StoreWriterLimits, RefusesWhatTheLoaderCouldNotHold) {
    StoreWriter writer;
    // 120,000 bytes are enough for 40000 x 1 pixels at 3 bytes each, so the first three refusals
    // come from the sizes and not from a lack of data.
    const Bytes big(3 * 40000, 0);
    EXPECT_EQ(writer.addOpaque(0, 1, big), -1);
    EXPECT_EQ(writer.addOpaque(1, 0, big), -1);
    EXPECT_EQ(writer.addOpaque(40000, 1, big), -1);      // wider than an image can be
    EXPECT_EQ(writer.addOpaque(4, 4, Bytes(47)), -1);   // one byte short
    // The colour data is complete at 2 x 2 x 3 = 12 bytes, but the mask has 3 bytes of 4; one bad
    // part refuses the whole picture.
    EXPECT_EQ(writer.addMasked(2, 2, Bytes(12), Bytes(3)), -1);
    EXPECT_EQ(writer.recordCount(), 0);  // a refused picture leaves no mask behind
    // 32767 is the largest signed 16-bit value and still fits. Getting number 0 shows that the
    // refusals above used up no numbers.
    EXPECT_EQ(writer.addOpaque(32767, 1, Bytes(3 * 32767)), 0);
}

TEST(StoreWriterLimits, StopsAtTheLastRecordNumber) {
    StoreWriter writer;
    const Bytes pixel{1, 2, 3};
    // An opaque picture is one record, so picture and record numbers run together here, from 0 to
    // 65534. The index keeps the record count in 16 bits, and one more record would wrap it to 0.
    for (int i = 0; i < 0xFFFF; ++i) ASSERT_EQ(writer.addOpaque(1, 1, pixel), i);
    EXPECT_EQ(writer.addOpaque(1, 1, pixel), -1);
    EXPECT_EQ(writer.recordCount(), 0xFFFF);
}

}  // namespace
