// The proportional font picture (image 0) must carry metrics the text renderer
// can trust: every printable code has a glyph inside the picture, and the
// glyphs do not overlap.
#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <vector>

#include "art/FontMetrics.h"
#include "art/ImageSet.h"

using namespace assetgen::art;

namespace {

// Paints the font once for the whole suite, into a set whose other pictures are unused. The tests
// only read the shared set, so their order does not matter.
class ProportionalFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        images_ = std::make_unique<ImageSet>(kImageCount, ArtImage::unused());
        paintProportionalFont(*images_);
    }
    static void TearDownTestSuite() {
        images_.reset();
    }
    static const ArtImage& font() { return (*images_)[0]; }
    static std::unique_ptr<ImageSet> images_;
};

std::unique_ptr<ImageSet> ProportionalFontTest::images_;

TEST_F(ProportionalFontTest, PictureHoldsTheMetricsRowAndOneLine) {
    const ArtImage& image = font();
    ASSERT_EQ(image.type, DrawType::Masked);
    // The metrics are read from the start of the mask, its top row, so the picture must be wide
    // enough to hold them before they are decoded.
    ASSERT_GE(image.width, kFontMetricsBytes);
    const FontMetrics m = readFontMetrics(image.mask);
    const int lineHeight = m.heightA + m.heightB;
    EXPECT_GE(lineHeight, 20);
    EXPECT_LE(lineHeight, 22);
    EXPECT_EQ(image.height, 1 + lineHeight);
    EXPECT_EQ(image.pixels.size(), size_t(image.width) * image.height * 3);
    EXPECT_EQ(image.mask.size(), size_t(image.width) * image.height);
}

TEST_F(ProportionalFontTest, EveryPrintableCodeHasAnInkedGlyphInsideThePicture) {
    const ArtImage& image = font();
    const FontMetrics m = readFontMetrics(image.mask);
    const int lineHeight = m.heightA + m.heightB;
    // Starts at 33 because the space, code 32, has no ink to look for.
    for (int code = 33; code <= kLastFontCode; ++code) {
        SCOPED_TRACE(code);
        const GlyphEntry& g = m.glyphs[code - kFirstFontCode];
        ASSERT_GT(g.width, 0);
        // srcX counts columns from 1. With srcX 5 and width 3 the glyph covers columns 4 to 6,
        // both ends included.
        ASSERT_GE(g.srcX, 1);
        const int first = g.srcX - 1;
        const int last = g.srcX - 2 + g.width;
        ASSERT_LT(last, image.width);
        // Only the sum of the three parts has to be positive, as that is how far the pen moves.
        EXPECT_GT(g.before + g.width + g.after, 0) << "the pen must move on";
        int inked = 0;
        // Row 0 holds metrics, which would be mistaken for ink. Low mask values are the opaque
        // ones, so a pixel below 128 is more than half inked.
        for (int y = 1; y <= lineHeight; ++y)
            for (int x = first; x <= last; ++x) inked += image.mask[size_t(y) * image.width + x] < 128;
        EXPECT_GT(inked, 0);
    }
}

TEST_F(ProportionalFontTest, GlyphColumnsDoNotOverlap) {
    const FontMetrics m = readFontMetrics(font().mask);
    std::vector<std::pair<int, int>> spans;
    for (int code = 33; code <= kLastFontCode; ++code) {
        const GlyphEntry& g = m.glyphs[code - kFirstFontCode];
        spans.emplace_back(g.srcX - 1, g.srcX - 2 + g.width);
    }
    // Once sorted by first column, only neighbours need comparing. The ends are inclusive, so 4-6
    // followed by 7-9 passes and 4-6 followed by 6-8 fails.
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) EXPECT_GT(spans[i].first, spans[i - 1].second);
}

TEST_F(ProportionalFontTest, DescendersReachTheBottomRowsOfTheLine) {
    // heightB must make room for descenders: "g" has ink in the lowest rows.
    const ArtImage& image = font();
    const FontMetrics m = readFontMetrics(image.mask);
    const GlyphEntry& g = m.glyphs['g' - kFirstFontCode];
    const int lastRow = image.height - 1;
    int inkLow = 0;
    // Looks at the lowest four rows. The limit of 200 is looser than the 128 used for whole
    // glyphs, so a thin, soft descender still counts.
    for (int y = lastRow - 3; y <= lastRow; ++y)
        for (int x = g.srcX - 1; x <= g.srcX - 2 + g.width; ++x) inkLow += image.mask[size_t(y) * image.width + x] < 200;
    EXPECT_GT(inkLow, 0) << "the descender of g reaches the lower rows";
}

}  // namespace
