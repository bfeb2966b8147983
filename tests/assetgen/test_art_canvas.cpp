// Conversions from cairo's premultiplied pixels to the store's picture kinds.
#include <gtest/gtest.h>

#include "art/Canvas.h"

using namespace assetgen::art;

namespace {

// Pixel 0 opaque white, pixel 1 half-covered pure red, pixel 2 untouched.
void paintSamples(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Both rectangles lie on whole pixel edges, so antialiasing adds no partial coverage and the
    // only half-covered pixel is the one painted with alpha 0.5.
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
    cairo_rectangle(cr, 1, 0, 1, 1);
    cairo_fill(cr);
}

TEST(ArtCanvas, MaskedKeepsStraightColoursAndInvertsCoverage) {
    Canvas canvas(3, 1);
    paintSamples(canvas);
    const ArtImage image = canvas.toMasked();
    ASSERT_EQ(image.type, DrawType::Masked);
    ASSERT_EQ(image.pixels.size(), 9u);
    ASSERT_EQ(image.mask.size(), 3u);
    // The mask is 255 minus alpha: opaque gives 0, half coverage about 255 - 128 = 127, and an
    // untouched pixel 255.
    EXPECT_EQ(image.mask[0], 0);
    EXPECT_NEAR(image.mask[1], 127, 1);
    EXPECT_EQ(image.mask[2], 255);
    // Blue, green, red of white, then of the half-covered red, not darkened by its coverage.
    EXPECT_EQ(image.pixels[0], 255);
    EXPECT_EQ(image.pixels[2], 255);
    EXPECT_EQ(image.pixels[3], 0);
    EXPECT_EQ(image.pixels[4], 0);
    // Cairo holds this red premultiplied, as about 128. Dividing by the alpha brings it back to
    // full red, give or take one step of rounding.
    EXPECT_GE(image.pixels[5], 254);
}

TEST(ArtCanvas, PaletteIndicesNeverReachTheEndOfTheRamp) {
    Canvas canvas(3, 1);
    paintSamples(canvas);
    const ArtImage image = canvas.toPalette();
    ASSERT_EQ(image.type, DrawType::Palette);
    ASSERT_EQ(image.pixels.size(), 3u);
    EXPECT_EQ(image.pixels[0], 254) << "white is clamped into the 255-entry ramp";
    // Red's usual share of brightness is 0.299, and 0.299 * 255 is about 76. Half coverage must
    // not halve it, because coverage is kept in the mask alone.
    EXPECT_NEAR(image.pixels[1], 76, 2) << "brightness of pure red";
    EXPECT_EQ(image.mask, canvas.toShadow().mask);
}

TEST(ArtCanvas, OpaqueAndShadowCarryOnlyTheirOwnPlane) {
    Canvas canvas(3, 1);
    paintSamples(canvas);
    const ArtImage opaque = canvas.toOpaque();
    EXPECT_EQ(opaque.type, DrawType::Opaque);
    EXPECT_EQ(opaque.pixels.size(), 9u);
    EXPECT_TRUE(opaque.mask.empty());
    const ArtImage shadow = canvas.toShadow();
    EXPECT_EQ(shadow.type, DrawType::Shadow);
    EXPECT_TRUE(shadow.pixels.empty());
    EXPECT_EQ(shadow.mask.size(), 3u);
}

}  // namespace
