/*
 * Checks how a font is read from a picture, how it measures text and how it draws in its different
 * ways. A small picture holds three glyphs of known offset, width, gap and mask value, so each
 * expected width and pixel can be computed by hand. In the mask 0 is full ink and 255 is none.
 * Plain drawing blends into the target, faded drawing also weighs the ink by an opacity, and
 * drawing into a masked image stores colour and coverage separately. A font must be initialised
 * successfully before it measures or draws anything.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "gfx/Surface.h"
#include "ui/Font.h"

using namespace uitest;

namespace {
// Each colour byte is 200, the background value in the blending sums below.
constexpr uint32_t grey = 0xC8C8C8;

// Line height 10; "a" advances 5 (full ink), "b" 6 (half coverage), "c" has a
// negative offset.
class FontFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Offset, ink width and gap add up to the advance: 1 + 3 + 1 = 5 for a, 0 + 4 + 2 = 6 for
        // b, and -2 + 3 + 1 = 2 for c.
        picture.addGlyph('a', 1, 3, 1, 0);
        picture.addGlyph('b', 0, 4, 2, 128);
        picture.addGlyph('c', -2, 3, 1, 0);
        ASSERT_TRUE(font.init(picture.image(), 7));
    }
    FontPicture picture{6, 4};
    Font font;
};
}  // namespace

TEST_F(FontFixture, ReadsMetricsFromTheFirstMaskRow) {
    EXPECT_EQ(font.heightA(), 6);
    EXPECT_EQ(font.heightB(), 4);
    EXPECT_EQ(font.getLineHeight(), 10);
    EXPECT_TRUE(font.initWithHalfLineSpace(picture.image()));
    // Half the line height of 10 replaces the space width of 7 from SetUp.
    EXPECT_EQ(font.spaceWidth(), 5);
}

TEST_F(FontFixture, MeasuresGlyphAdvancesSpacesAndSkipsOtherCodes) {
    EXPECT_EQ(font.measure(""), 0);
    EXPECT_EQ(font.measure(nullptr), 0);
    EXPECT_EQ(font.measure("a b"), 5 + 7 + 6);
    // The tab and the two codes above 127 add no width, leaving 5 + 6. Such codes can be negative
    // as plain chars.
    EXPECT_EQ(font.measure("a\tb\x80\xff"), 11);
    EXPECT_EQ(font.measurePrefix("ab", 0), 0);
    EXPECT_EQ(font.measurePrefix("ab", -3), 0);
    EXPECT_EQ(font.measurePrefix("aba", 2), 11);
    // A count beyond the end stops at the end of the text.
    EXPECT_EQ(font.measurePrefix("aba", 50), font.measure("aba"));
}

TEST_F(FontFixture, DrawsOnlyWhenTheWholeLineFitsBelowY) {
    auto target = solidImage(40, 30, grey);
    font.draw(*target, 0, 30 - 10, "a", 0x000000);  // y = height - lineHeight
    EXPECT_EQ(countNot(*target, grey), 3 * 10);

    auto lower = solidImage(40, 30, grey);
    // From row 21 the line would need row 30, which is outside, so nothing is drawn, not even the
    // part that fits.
    font.draw(*lower, 0, 21, "a", 0x000000);
    font.draw(*lower, -1, 0, "a", 0x000000);
    font.draw(*lower, 40, 0, "a", 0x000000);
    font.draw(*lower, 0, -1, "a", 0x000000);
    EXPECT_EQ(countNot(*lower, grey), 0);
}

TEST_F(FontFixture, FullInkTakesTheColourAndPartialCoverageBlendsWithArithmeticShift) {
    auto target = solidImage(40, 12, grey);
    font.draw(*target, 0, 0, "ab", 0x102030);
    EXPECT_EQ(pixelAt(*target, 0, 0), grey);        // before the first column
    EXPECT_EQ(pixelAt(*target, 1, 5), 0x102030u);   // ink
    EXPECT_EQ(pixelAt(*target, 4, 5), grey);        // the gap after "a"
    // b: each byte k + (((d - k) * 128) >> 8) with d = 200.
    EXPECT_EQ(pixelAt(*target, 5, 9), uint32_t(108 << 16 | 116 << 8 | 124));

    auto dark = solidImage(40, 12, 0x000000);
    font.draw(*dark, 0, 0, "ab", 0xFFFFFF);
    // 255 + ((-255 * 128) >> 8) rounds toward minus infinity: 127, not 128.
    EXPECT_EQ(pixelAt(*dark, 5, 0), 0x7F7F7Fu);
}

TEST_F(FontFixture, CutsGlyphColumnsAtTheImageEdges) {
    auto target = solidImage(12, 10, grey);
    font.draw(*target, 9, 0, "a", 0x000000);  // columns 10, 11, 12: the last is outside
    EXPECT_EQ(countNot(*target, grey), 2 * 10);
    EXPECT_EQ(pixelAt(*target, 11, 9), 0u);

    auto left = solidImage(12, 10, grey);
    // The start at 0 is inside the image, so the text is drawn although the offset takes two ink
    // columns off the left edge. Only column 0 remains, ten pixels high.
    font.draw(*left, 0, 0, "c", 0x000000);  // columns -2, -1, 0
    EXPECT_EQ(countNot(*left, grey), 10);
    EXPECT_EQ(pixelAt(*left, 0, 0), 0u);
}

TEST_F(FontFixture, FadedDrawingWeighsInkByOpacityAndLeavesTheMask) {
    auto target = solidImage(20, 10, grey, DrawMode::Masked, 77);
    font.drawFaded(*target, 0, 0, "a", 0x000000, 100);
    // 200 + ((-200 * 255 * 100) >> 16) = 122
    EXPECT_EQ(pixelAt(*target, 1, 0), 0x7A7A7Au);
    EXPECT_EQ(pixelAt(*target, 0, 0), grey);
    EXPECT_EQ(maskAt(*target, 1, 0), 77);
}

TEST_F(FontFixture, DrawIntoWritesColourAndCoverageIntoBothPlanes) {
    auto target = solidImage(20, 10, 0x000000, DrawMode::Masked, 255);
    font.drawInto(*target, 0, 0, "ab", 0x00FF00);
    EXPECT_EQ(pixelAt(*target, 1, 3), 0x00FF00u);
    EXPECT_EQ(maskAt(*target, 1, 3), 0);
    EXPECT_EQ(pixelAt(*target, 5, 3), 0x00FF00u);
    // The half-covered b gets the full colour, and its coverage goes into the mask only; nothing
    // is blended with the black background.
    EXPECT_EQ(maskAt(*target, 5, 3), 128);
    EXPECT_EQ(pixelAt(*target, 4, 3), 0u);  // background of the glyph row stays
    EXPECT_EQ(maskAt(*target, 4, 3), 255);
}

TEST_F(FontFixture, DrawsIntoTheBackBufferOnlyWhileItIsLocked) {
    auto surface = Surface::create(30, 20);
    surface->lock();
    surface->fill(grey);
    surface->unlock();
    // The surface is unlocked here, so this call must leave it grey; the same call after lock
    // draws the glyph.
    font.draw(*surface, 0, 0, "a", 0x000000);
    EXPECT_EQ(pixelAt(*surface, 1, 0), grey);
    surface->lock();
    font.draw(*surface, 0, 0, "a", 0x000000);
    surface->unlock();
    EXPECT_EQ(pixelAt(*surface, 1, 0), 0u);
    EXPECT_EQ(pixelAt(*surface, 1, 10), grey);
}

TEST_F(FontFixture, DrawPrefixStopsAfterCountCharacters) {
    auto target = solidImage(30, 10, grey);
    font.drawPrefix(*target, 0, 0, "ab", 1, 0x000000);
    EXPECT_EQ(countNot(*target, grey), 30);
    font.drawPrefix(*target, 0, 0, "ab", 0, 0xFFFFFF);
    // The pixel is still black from the first call, so the white text with a count of 0 drew
    // nothing.
    EXPECT_EQ(pixelAt(*target, 1, 0), 0u);
}

TEST(FontInit, RefusesPicturesThatCannotHoldTheMetricsOrTheLine) {
    Font font;
    EXPECT_FALSE(font.init(nullptr, 3));
    auto narrow = solidImage(771, 30, 0, DrawMode::Masked, 0);
    EXPECT_FALSE(font.init(narrow.get(), 3));
    auto maskless = solidImage(800, 30, 0);
    EXPECT_FALSE(font.init(maskless.get(), 3));

    FontPicture tall(20, 20);  // claims 40 rows
    Image& picture = tall.mutableImage();
    // The metrics ask for 20 + 20 rows, but the picture now has only 30, so the line would reach
    // past its end.
    picture.height = 30;
    EXPECT_FALSE(font.init(&picture, 3));
    // After the refusals the font stays empty: even the space measures 0, and drawing changes no
    // pixel.
    EXPECT_EQ(font.measure("a b"), 0);
    auto target = solidImage(20, 20, grey);
    font.draw(*target, 0, 0, "a", 0);
    EXPECT_EQ(countNot(*target, grey), 0);
}
