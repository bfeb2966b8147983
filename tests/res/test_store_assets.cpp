// The generated picture set: every image number the game draws exists with
// the draw type and, where the game depends on it, the exact size it needs.
// Sizes the game places freely are only checked for their type.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gfx/DrawMode.h"
#include "res/BitmapStore.h"

namespace {

// Checks the bitmap store built from the generated data folder against expectations kept in
// tables. The fixture loads the store once for the suite and the tests only read it, so they can
// run in any order. One table gives draw type and size per image number, one lists groups that
// must agree in size, and one lists pictures that must match a board triangle. The remaining tests
// look at the image count, the font picture and the palette indices. When the folder has no
// bmst.bin, the tests are skipped.
constexpr int kAny = 0;  // size not fixed

// Both ends are included, so a single picture has first equal to last. Width and height are fixed
// independently: 166 to 167 must be 121 wide but may have any height above zero.
struct AssetRange {
    int first;
    int last;
    uint8_t type;
    int width;   // kAny or the exact width
    int height;  // kAny or the exact height
    const char* what;
};

// The draw modes as uint8_t, the type of AssetRange::type. kPalette also selects the pictures the
// ramp test looks at.
constexpr uint8_t kOpaque = DrawMode::Opaque;
constexpr uint8_t kMasked = DrawMode::Masked;
constexpr uint8_t kPalette = DrawMode::Palette;
constexpr uint8_t kShadow = DrawMode::Shadow;

// The rows ascend without overlapping, so no number meets two conflicting expectations. A number
// without a row, such as 168, 172 or 173, gets no type or size check from this table. Rows
// labelled unused still ask for a 1 x 1 shadow picture in their slot.
const std::vector<AssetRange>& assetTable() {
    static const std::vector<AssetRange> table = {
        {0, 0, kMasked, kAny, kAny, "proportional font"},
        {1, 21, kShadow, 1, 1, "unused"},
        {22, 57, kMasked, kAny, kAny, "glyph-image font A-Z, 0-9"},
        {58, 61, kMasked, kAny, kAny, "About hidden pictures"},
        {62, 62, kOpaque, 500, 600, "board backdrop"},
        {63, 63, kOpaque, 300, 600, "side panel background"},
        {64, 64, kMasked, 800, 600, "screen frame"},
        {65, 66, kMasked, 734, 20, "title bar"},
        {67, 74, kMasked, 22, 20, "title-bar buttons"},
        {75, 76, kMasked, kAny, kAny, "check box"},
        {77, 78, kShadow, 1, 1, "unused"},
        {79, 80, kMasked, kAny, kAny, "volume radio"},
        {81, 82, kShadow, 1, 1, "unused"},
        {83, 86, kMasked, kAny, kAny, "direction toggles"},
        {87, 111, kMasked, kAny, kAny, "HINT button"},
        {112, 136, kMasked, kAny, kAny, "deco1"},
        {137, 161, kMasked, kAny, kAny, "MENU button"},
        {162, 162, kOpaque, 800, 600, "opening picture"},
        {163, 163, kMasked, 80, 80, "empty cell, size class 0"},
        {164, 164, kMasked, 50, 50, "empty cell, size class 1"},
        {165, 165, kMasked, 40, 40, "empty cell, size class 2"},
        {166, 167, kMasked, 121, kAny, "pause-menu entries"},
        {169, 171, kMasked, 121, kAny, "pause-menu entries"},
        {174, 175, kMasked, 121, kAny, "pause-menu entries"},
        {176, 177, kMasked, kAny, kAny, "deco2"},
        {178, 181, kShadow, 1, 1, "unused"},
        {182, 183, kMasked, kAny, kAny, "side-panel drop, chain link"},
        {184, 184, kShadow, 1, 1, "unused"},
        {185, 185, kMasked, 300, 341, "pause-menu panel"},
        {186, 189, kMasked, kAny, kAny, "pause-menu edges, plate-button caps"},
        {190, 192, kShadow, 1, 1, "unused"},
        {193, 201, kOpaque, kAny, kAny, "captions CANCEL, RESET, CONTINUE"},
        {202, 204, kShadow, 1, 1, "unused"},
        {205, 213, kOpaque, kAny, kAny, "captions FINISH, OK, PLAY"},
        {214, 219, kShadow, 1, 1, "unused"},
        {220, 222, kOpaque, kAny, kAny, "caption CLOSE"},
        {223, 225, kShadow, 1, 1, "unused"},
        {226, 234, kOpaque, kAny, kAny, "captions STRATEGY, ARCADE, RETRY"},
        {235, 246, kMasked, kAny, kAny, "arrows and page buttons"},
        {247, 250, kShadow, 1, 1, "unused"},
        {251, 251, kOpaque, 491, 600, "dialog panel background"},
        {252, 252, kMasked, 491, kAny, "dialog bottom edge"},
        {253, 253, kMasked, kAny, kAny, "dialog right edge"},
        {254, 256, kShadow, 1, 1, "unused"},
        {257, 257, kOpaque, kAny, kAny, "name entry box"},
        {258, 258, kShadow, 1, 1, "unused"},
        {259, 259, kOpaque, kAny, kAny, "caret"},
        {260, 261, kMasked, kAny, kAny, "dialog titles"},
        {262, 262, kShadow, 1, 1, "unused"},
        {263, 264, kMasked, kAny, kAny, "dialog titles"},
        {265, 266, kShadow, 1, 1, "unused"},
        {267, 270, kMasked, kAny, kAny, "dialog titles"},
        {271, 271, kShadow, 1, 1, "unused"},
        {272, 487, kPalette, kAny, kAny, "triangle bodies and turning frames"},
        {488, 499, kPalette, kAny, kAny, "bodies under a layer"},
        {500, 559, kMasked, kAny, kAny, "layer pieces and catchlight glints"},
        {560, 583, kPalette, kAny, kAny, "fragment shards"},
        {584, 584, kMasked, kAny, kAny, "hint rail 0"},
        {585, 585, kShadow, 1, 1, "never drawn"},
        {586, 586, kMasked, kAny, kAny, "hint rail 1"},
        {587, 587, kShadow, 1, 1, "never drawn"},
        {588, 588, kMasked, kAny, kAny, "hint rail 2"},
        {589, 589, kShadow, 1, 1, "never drawn"},
        {590, 590, kMasked, 105, kAny, "hint arm hand"},
        {591, 594, kMasked, 93, kAny, "hint arm segments"},
        {595, 595, kMasked, kAny, kAny, "About picture"},
        {596, 597, kOpaque, 160, 195, "mode pictures"},
        {598, 608, kShadow, 1, 1, "unused"},
        {609, 628, kMasked, kAny, kAny, "blind strips"},
        {629, 629, kShadow, kAny, kAny, "indicator segment, top row"},
        {630, 630, kPalette, kAny, kAny, "indicator segment, bottom row"},
        {631, 631, kMasked, 80, 80, "hover marker, size class 0"},
        {632, 632, kMasked, 50, 50, "hover marker, size class 1"},
        {633, 633, kMasked, 40, 40, "hover marker, size class 2"},
        {634, 634, kMasked, 160, 195, "mode picture hover glow"},
        {635, 635, kPalette, 20, 10, "preview triangle top"},
        {636, 636, kPalette, 10, 20, "preview triangle right"},
        {637, 637, kPalette, 20, 10, "preview triangle bottom"},
        {638, 638, kPalette, 10, 20, "preview triangle left"},
        {639, 639, kPalette, 20, 10, "framed preview triangle top"},
        {640, 640, kPalette, 10, 20, "framed preview triangle right"},
        {641, 641, kPalette, 20, 10, "framed preview triangle bottom"},
        {642, 642, kPalette, 10, 20, "framed preview triangle left"},
        {643, 643, kMasked, 20, 10, "preview frame top"},
        {644, 644, kMasked, 10, 20, "preview frame right"},
        {645, 645, kMasked, 20, 10, "preview frame bottom"},
        {646, 646, kMasked, 10, 20, "preview frame left"},
        {647, 647, kMasked, 20, 10, "preview ring top"},
        {648, 648, kMasked, 10, 20, "preview ring right"},
        {649, 649, kMasked, 20, 10, "preview ring bottom"},
        {650, 650, kMasked, 10, 20, "preview ring left"},
        {651, 651, kMasked, 20, 20, "preview cell square"},
        {652, 652, kMasked, kAny, kAny, "mode dialog banner"},
        {653, 658, kOpaque, kAny, kAny, "game complete and tip pictures"},
        {659, 661, kMasked, kAny, kAny, "game-over messages"},
        {662, 708, kMasked, kAny, kAny, "dialog label font"},
    };
    return table;
}

// Images that must all have one size: animation frames drawn in one place,
// and the three pictures of each caption button.
struct SameSizeGroup {
    // The picture whose size the others, up to and including last, are compared with.
    int first;
    int last;
    const char* what;
};

// Each group demands equal sizes without naming one, because the asset table leaves both sides of
// these pictures at kAny. The three animations have 25 frames each (87 to 111 is 25 numbers), the
// captions three pictures each.
const std::vector<SameSizeGroup>& sameSizeGroups() {
    static const std::vector<SameSizeGroup> groups = {
        {87, 111, "HINT button"},   {112, 136, "deco1"},          {137, 161, "MENU button"},
        {193, 195, "CANCEL"},       {196, 198, "RESET"},          {199, 201, "CONTINUE"},
        {205, 207, "FINISH"},       {208, 210, "OK"},             {211, 213, "PLAY"},
        {220, 222, "CLOSE"},        {226, 228, "STRATEGY"},       {229, 231, "ARCADE"},
        {232, 234, "RETRY"},
    };
    return groups;
}

// Cell side and half side of the three board size classes.
constexpr int kCellSide[3] = {80, 50, 40};
// Each entry is half of the kCellSide entry at the same index, 80 to 40, 50 to 25 and 40 to 20, so
// the two arrays must change together.
constexpr int kHalfSide[3] = {40, 25, 20};

// Top and bottom triangles are S x H, right and left H x S.
int triangleWidth(int sizeClass, int position) {
    // Positions run top, right, bottom, left from 0, so the even ones lie along the full cell
    // side. In size class 1, position 0 is 50 x 25 and position 1 is 25 x 50.
    return position % 2 == 0 ? kCellSide[sizeClass] : kHalfSide[sizeClass];
}
int triangleHeight(int sizeClass, int position) {
    return position % 2 == 0 ? kHalfSide[sizeClass] : kCellSide[sizeClass];
}

// Pictures laid over a triangle of position p: sized as the plain body.
struct TriangleSizedGroup {
    int first;      // picture of position 0
    // The run starting at first is counted too: {504, 3, 0} covers the twelve pictures 504 to 515,
    // while a 1 covers just four.
    int repeats;    // how many runs of four positions follow
    int sizeClass;
    const char* what;
};

// For the plain bodies only the first four pictures of each size class are listed, 272 to 275 for
// class 0, so the turning frames after them are not held to a size here. The layer pictures 500 to
// 559 are covered without a gap.
const std::vector<TriangleSizedGroup>& triangleSizedGroups() {
    static const std::vector<TriangleSizedGroup> groups = {
        {272, 1, 0, "plain body"},   {344, 1, 1, "plain body"},   {416, 1, 2, "plain body"},
        {488, 1, 0, "body under a layer"}, {492, 1, 1, "body under a layer"},
        {496, 1, 2, "body under a layer"},
        {500, 1, 0, "gold frame"},   {516, 1, 1, "gold frame"},   {532, 1, 2, "gold frame"},
        {504, 3, 0, "catchlight"},   {520, 3, 1, "catchlight"},   {536, 3, 2, "catchlight"},
        {548, 1, 0, "silver ring"},  {552, 1, 1, "silver ring"},  {556, 1, 2, "silver ring"},
    };
    return groups;
}

class GeneratedStore : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path folder = std::filesystem::path(PIVOLTA_TEST_DATA) / "800x600";
        // Returning here leaves store_ null, which SetUp turns into a skip for each test instead
        // of a failure.
        if (!std::filesystem::exists(folder / "bmst.bin")) return;
        // The alert texts are collected rather than shown, and the first test requires that there
        // are none. The lambda needs no capture because alerts_ is static.
        store_ = loadBitmapStore(folder.c_str(), 10, [](const std::string& text, const std::string&) {
            alerts_.push_back(text);
        });
    }
    static void TearDownTestSuite() { store_.reset(); }
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests can use store_ without
        // checking it again.
        if (store_ == nullptr) GTEST_SKIP() << "no generated data folder yet";
    }

    // Static because googletest makes a new fixture object for every test, while the loaded store
    // has to last for the whole suite.
    static std::unique_ptr<BitmapStore> store_;
    static std::vector<std::string> alerts_;
};

std::unique_ptr<BitmapStore> GeneratedStore::store_;
std::vector<std::string> GeneratedStore::alerts_;

TEST_F(GeneratedStore, LoadsWholeWithEveryImageNumber) {
    EXPECT_TRUE(alerts_.empty()) << (alerts_.empty() ? "" : alerts_.front());
    // The asset table ends at number 708, so 709 pictures are the least that cover it; more are
    // accepted.
    EXPECT_GE(store_->imageCount(), 709);
}

TEST_F(GeneratedStore, EveryImageNumberHasItsTypeAndSize) {
    for (const AssetRange& range : assetTable()) {
        for (int index = range.first; index <= range.last; ++index) {
            SCOPED_TRACE(std::to_string(index) + " " + range.what);
            // An assertion rather than an expectation: it ends the test before image() is asked
            // for a number beyond the count.
            ASSERT_LT(index, store_->imageCount());
            const Image* image = store_->image(index);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->type, range.type);
            // For sides left at kAny this is the only demand on the size, so an empty picture
            // still fails.
            EXPECT_GT(image->width, 0);
            EXPECT_GT(image->height, 0);
            if (range.width != kAny) {
                EXPECT_EQ(image->width, range.width);
            }
            if (range.height != kAny) {
                EXPECT_EQ(image->height, range.height);
            }
        }
    }
}

TEST_F(GeneratedStore, AnimationFramesAndCaptionStatesShareOneSize) {
    for (const SameSizeGroup& group : sameSizeGroups()) {
        // Looking at last is enough, since it is the highest number of the group. The asset table
        // test already fails for the number that is absent, so the group is passed over here.
        if (group.last >= store_->imageCount()) continue;  // reported above
        const Image* first = store_->image(group.first);
        for (int index = group.first + 1; index <= group.last; ++index) {
            SCOPED_TRACE(std::to_string(index) + " " + group.what);
            EXPECT_EQ(store_->image(index)->width, first->width);
            EXPECT_EQ(store_->image(index)->height, first->height);
        }
    }
}

TEST_F(GeneratedStore, TrianglePiecesHaveTheirPositionsSize) {
    for (const TriangleSizedGroup& group : triangleSizedGroups()) {
        for (int run = 0; run < group.repeats; ++run) {
            for (int position = 0; position < 4; ++position) {
                // Pictures lie in runs of four, one per position. For {504, 3, 0}, run 2 and
                // position 3 give 504 + 8 + 3 = 515, a left triangle expected to be 40 x 80.
                const int index = group.first + run * 4 + position;
                SCOPED_TRACE(std::to_string(index) + " " + group.what);
                ASSERT_LT(index, store_->imageCount());
                EXPECT_EQ(store_->image(index)->width, triangleWidth(group.sizeClass, position));
                EXPECT_EQ(store_->image(index)->height, triangleHeight(group.sizeClass, position));
            }
        }
    }
}

// Row 0 of the font's mask holds its metrics: 4 bytes of heights and 96
// four-byte glyph entries.
TEST_F(GeneratedStore, ProportionalFontHasRoomForItsMetricsRow) {
    const Image* font = store_->image(0);
    ASSERT_NE(font, nullptr);
    EXPECT_GE(font->width, 772);
    // Row 0 is taken by the metrics, so at least one more row has to exist below it.
    EXPECT_GE(font->height, 2);
}

// Palette pictures are drawn through a 255-entry ramp: index 255 would read
// past it.
TEST_F(GeneratedStore, PalettePicturesUseOnlyRampIndices) {
    for (int index = 0; index < store_->imageCount(); ++index) {
        const Image* image = store_->image(index);
        if (image->type != kPalette) continue;
        // One index byte per pixel with no padding between rows, so the area is also the number of
        // bytes to look at in both buffers.
        const std::size_t area = std::size_t(image->width) * std::size_t(image->height);
        const uint8_t* indices = pixelData(*image);
        ASSERT_NE(indices, nullptr) << index;
        std::size_t outOfRamp = 0;
        // An index of 255 counts only where the mask is not 255 as well; under a mask of 255 it is
        // allowed. Counting first gives one failure per picture instead of one per pixel.
        for (std::size_t i = 0; i < area; ++i)
            if (indices[i] == 255 && maskData(*image)[i] != 255) ++outOfRamp;
        EXPECT_EQ(outOfRamp, 0u) << "image " << index;
    }
}

}  // namespace
