#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "GfxTestSupport.h"
#include "gfx/Blit.h"
#include "gfx/MaskRuns.h"
#include "gfx/MaskedRow.h"

namespace {

uint32_t next(uint32_t& seed) { return (seed = seed * 1103515245u + 12345u) >> 16; }

std::string describe(std::span<const MaskRun> runs) {
    std::string text;
    for (const MaskRun& r : runs)
        text += std::to_string(r.start) + "+" + std::to_string(r.count) + (r.opaque ? "o " : "b ");
    return text;
}

std::string describe(const RowShape& shape) {
    if (!shape.plain) return "";
    return std::string(shape.softLeft ? "~" : "") + std::to_string(shape.left) + ".." + std::to_string(shape.right) +
           (shape.softRight ? "~" : "");
}

// The runs of a row, and the stretch of a row that is opaque but for at
// most one soft pixel at each end.
TEST(MaskRuns, RowsListTheStretchesThatShow) {
    struct Case {
        std::vector<uint8_t> mask;
        std::string runs;
        std::string shape;
    };
    const Case cases[] = {
        {{255, 255, 255}, "", ""},
        {{0, 0, 0}, "0+3o ", "0..2"},
        {{255, 0, 0, 7, 255}, "1+2o 3+1b ", "1..3~"},
        {{255, 128, 0, 0, 0, 128, 255}, "1+1b 2+3o 5+1b ", "~1..5~"},
        {{9, 0}, "0+1b 1+1o ", "~0..1"},
        {{1, 254, 0, 255, 0}, "0+2b 2+1o 4+1o ", ""},
        {{0, 255, 0}, "0+1o 2+1o ", ""},
        {{5, 255}, "0+1b ", ""},
        {{5, 0, 5, 0}, "0+1b 1+1o 2+1b 3+1o ", ""},
        {{0, 5, 0}, "0+1o 1+1b 2+1o ", ""},
    };
    for (const Case& c : cases) {
        const int width = int(c.mask.size());
        auto runs = MaskRuns::build(c.mask.data(), width, 1);
        ASSERT_NE(runs, nullptr);
        EXPECT_EQ(describe(runs->row(0)), c.runs) << "row of " << width;
        EXPECT_EQ(describe(runs->shape(0)), c.shape) << c.runs;
    }
}

TEST(MaskRuns, EachRowHasItsOwnRuns) {
    const uint8_t mask[] = {0, 255, 255, 255, 255, 9, 255, 255, 255};
    auto runs = MaskRuns::build(mask, 3, 3);
    ASSERT_NE(runs, nullptr);
    EXPECT_EQ(describe(runs->row(0)), "0+1o ");
    EXPECT_EQ(describe(runs->row(1)), "2+1b ");
    EXPECT_EQ(describe(runs->row(2)), "");
}

// A piece as the board draws it: a triangle with one soft pixel at each edge
// of a row, hidden around it, sometimes with random soft pixels inside.
void paintPiece(Image& image, uint32_t& seed, bool speckled) {
    const int w = image.width, h = image.height;
    for (int y = 0; y < h; ++y) {
        const int half = (y * w) / (2 * h);
        const int left = w / 2 - half, right = w / 2 + half;
        for (int x = 0; x < w; ++x) {
            gfxtest::setIndex(image, x, y, uint8_t(next(seed)));
            uint8_t m = x < left || x > right ? 255 : x == left || x == right ? uint8_t(1 + next(seed) % 254) : 0;
            if (speckled && next(seed) % 7 == 0) m = uint8_t(next(seed));
            gfxtest::setMask(image, x, y, m);
        }
    }
}

// The palette blitter draws through the runs of the picture's mask, from a
// tinted copy when there is one; the row rule over every pixel is the
// reference. Random pieces, places partly off the target, and clips.
TEST(MaskRuns, PaletteBlitThroughRunsLooksAsTheRowRule) {
    uint32_t palette[255];
    uint32_t seed = 777;
    for (auto& colour : palette) colour = next(seed) << 8 ^ next(seed);
    const auto below = [&seed](int n) { return int(next(seed) % uint32_t(n)); };
    const int tw = 120, th = 70;
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + below(round % 3 == 0 ? 600 : 90), h = 1 + below(60);
        auto image = newImage(w, h, 0, DrawMode::Palette);
        image->mask = PixelBuffer::create(maskBufferSize(w, h));
        paintPiece(*image, seed, round % 2 == 1);
        auto fast = gfxtest::filledSurface(tw, th, 0);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                uint8_t* p = fast->bits() + y * fast->pitch() + x * 3;
                for (int c = 0; c < 3; ++c) p[c] = uint8_t(next(seed));
            }
        auto slow = gfxtest::filledSurface(tw, th, 0);
        for (int y = 0; y < th; ++y)
            std::memcpy(slow->bits() + y * slow->pitch(), fast->bits() + y * fast->pitch(), std::size_t(tw) * 3);
        const int px = below(tw + 40) - 30, py = below(th + 30) - 20;
        const auto [clip, clipped] = gfxtest::randomClip(px, py, w, h, below);
        // Every other pair of rounds draws from a tinted copy.
        const bool tinted = round % 4 >= 2;
        if (tinted) {
            ASSERT_TRUE(tintPicture(*image, palette));
        }
        // Twice: the runs are built at the first draw and kept for the second.
        for (int pass = 0; pass < 2; ++pass) {
            fast->lock();
            blitPalette(*fast, *image, px, py, clipped ? &clip : nullptr, palette);
            fast->unlock();
        }
        // The reference: the row rule over the same columns, after the same
        // cuts to the target.
        const int left = std::max({int(clip.left), 0, px}), right = std::min({int(clip.right), tw - 1, px + w - 1});
        const int top = std::max({int(clip.top), 0, py}), bottom = std::min({int(clip.bottom), th - 1, py + h - 1});
        if (left <= right && top <= bottom) {
            ASSERT_NE(image->maskRuns, nullptr) << "drawn through the runs";
        }
        for (int pass = 0; pass < 2; ++pass)
            for (int y = top; y <= bottom && left <= right; ++y) {
                const std::size_t offset = std::size_t(y - py) * std::size_t(w) + std::size_t(left - px);
                blendPaletteRow(slow->bits() + y * slow->pitch() + left * 3, pixelData(*image) + offset,
                                maskData(*image) + offset, palette, right - left + 1);
            }
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x)
                ASSERT_EQ(gfxtest::pixelAt(*fast, x, y), gfxtest::pixelAt(*slow, x, y))
                    << (tinted ? "tinted " : "") << "round " << round << " (" << w << "x" << h << " at " << px << ","
                    << py << ") pixel " << x << "," << y;
    }
}

// A picture given another mask buffer, or resized over its buffer, is drawn
// with the new mask, not the runs kept from the old one.
TEST(MaskRuns, NewMaskBufferOrSizeRebuildsTheRuns) {
    const uint32_t palette[255] = {0x102030};
    auto image = newImage(4, 2, 0, DrawMode::Palette);
    image->mask = PixelBuffer::create(maskBufferSize(4, 2));
    for (int x = 0; x < 4; ++x) gfxtest::setMask(*image, x, 0, 255), gfxtest::setMask(*image, x, 1, 255);
    auto surface = gfxtest::filledSurface(4, 2, 0xFFFFFF);
    const auto draw = [&] {
        surface->lock();
        blitPalette(*surface, *image, 0, 0, nullptr, palette);
        surface->unlock();
    };
    draw();
    EXPECT_EQ(gfxtest::countNot(*surface, 0xFFFFFF), 0);
    // Another buffer, all opaque.
    image->mask = PixelBuffer::create(maskBufferSize(4, 2));
    draw();
    EXPECT_EQ(gfxtest::countNot(*surface, 0x102030), 0);
    // Same buffer read at another size: a 2 x 2 picture whose second row was
    // the hidden part of the first.
    surface = gfxtest::filledSurface(4, 2, 0xFFFFFF);
    // (Bytes changed in place are not looked for: the kept runs go by hand.)
    for (int x = 0; x < 4; ++x) gfxtest::setMask(*image, x, 0, 255), gfxtest::setMask(*image, x, 1, 0);
    image->maskRuns.reset();
    draw();
    image->width = 2;
    image->height = 4;
    surface = gfxtest::filledSurface(4, 4, 0xFFFFFF);
    draw();
    EXPECT_EQ(gfxtest::pixelAt(*surface, 0, 1), 0xFFFFFFu);
    EXPECT_EQ(gfxtest::pixelAt(*surface, 0, 2), 0x102030u);
    EXPECT_EQ(gfxtest::pixelAt(*surface, 1, 3), 0x102030u);
}

// A tinted copy serves only its own palette; copies are bounded in number,
// counted in the image's drawing memory and dropped on request.
TEST(MaskRuns, TintedCopiesServeTheirOwnPaletteOnly) {
    uint32_t palettes[MaskRuns::kTints + 1][255];
    for (int p = 0; p <= MaskRuns::kTints; ++p)
        for (auto& colour : palettes[p]) colour = 0x010101u * uint32_t(p + 1);
    auto image = gfxtest::solidImage(3, 2, DrawMode::Palette, 0);
    image->mask = PixelBuffer::create(maskBufferSize(3, 2));
    gfxtest::setMask(*image, 2, 1, 255);
    gfxtest::setMask(*image, 1, 1, 100);
    const auto drawn = [&image](const uint32_t* palette) {
        auto surface = gfxtest::filledSurface(3, 2, 0);
        surface->lock();
        blitPalette(*surface, *image, 0, 0, nullptr, palette);
        surface->unlock();
        return gfxtest::pixelAt(*surface, 0, 0);
    };
    const std::size_t plain = (drawn(palettes[0]), drawingCacheBytes(*image));
    EXPECT_GT(plain, 0u);
    for (int p = 0; p < MaskRuns::kTints; ++p) ASSERT_TRUE(tintPicture(*image, palettes[p])) << p;
    EXPECT_TRUE(tintPicture(*image, palettes[0])) << "a palette already copied";
    EXPECT_FALSE(tintPicture(*image, palettes[MaskRuns::kTints])) << "every slot taken";
    // Five shown pixels of three bytes, plus a spare byte, per copy.
    EXPECT_EQ(drawingCacheBytes(*image), plain + std::size_t(MaskRuns::kTints) * 16);
    for (int p = 0; p <= MaskRuns::kTints; ++p) EXPECT_EQ(drawn(palettes[p]), 0x010101u * uint32_t(p + 1)) << p;
    dropTints(*image);
    EXPECT_EQ(drawingCacheBytes(*image), plain);
    EXPECT_EQ(drawn(palettes[3]), 0x040404u);
}

TEST(MaskRuns, OnlyPalettePicturesWithAMaskAreTinted) {
    const uint32_t palette[255] = {};
    auto masked = gfxtest::solidImage(2, 2, DrawMode::Masked, 0);
    auto bare = gfxtest::solidImage(2, 2, DrawMode::Palette, 0);
    bare->mask.reset();
    auto empty = newImage(0, 0, 0, DrawMode::Palette, nullptr, PixelBuffer::create(4));
    EXPECT_FALSE(tintPicture(*masked, palette));
    EXPECT_FALSE(tintPicture(*bare, palette));
    EXPECT_FALSE(tintPicture(*empty, palette));
}

}  // namespace
