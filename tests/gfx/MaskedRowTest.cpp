#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GfxTestSupport.h"
#include "gfx/Blit.h"
#include "gfx/MaskedRow.h"

namespace {

// The masked rule exactly as it is defined, one channel at a time.
uint8_t ruleOf(uint8_t d, uint8_t s, uint8_t m) {
    if (m == 255) return d;
    return static_cast<uint8_t>(s + (((d - s) * m) >> 8));
}

uint32_t next(uint32_t& seed) { return (seed = seed * 1103515245u + 12345u) >> 16; }

// Every destination, source and mask value: one row per (mask, source) pair
// with the destination running over 0..255.
TEST(MaskedRow, EveryChannelValueAndMaskGivesTheRule) {
    std::vector<uint8_t> dst(256 * 3), src(256 * 3), mask(256);
    for (int m = 0; m < 256; ++m) {
        std::fill(mask.begin(), mask.end(), static_cast<uint8_t>(m));
        for (int s = 0; s < 256; ++s) {
            for (int d = 0; d < 256; ++d) {
                dst[d * 3] = dst[d * 3 + 1] = dst[d * 3 + 2] = static_cast<uint8_t>(d);
                src[d * 3] = static_cast<uint8_t>(s);
                src[d * 3 + 1] = static_cast<uint8_t>(255 - s);
                src[d * 3 + 2] = static_cast<uint8_t>(s ^ 0x5A);
            }
            blendMaskedRow(dst.data(), src.data(), mask.data(), 256);
            for (int d = 0; d < 256; ++d) {
                for (int c = 0; c < 3; ++c) {
                    const uint8_t want = ruleOf(static_cast<uint8_t>(d), src[d * 3 + c], static_cast<uint8_t>(m));
                    if (dst[d * 3 + c] != want)
                        FAIL() << "d " << d << " s " << int(src[d * 3 + c]) << " m " << m << ": " << int(dst[d * 3 + c])
                               << " instead of " << int(want);
                }
            }
        }
    }
}

// The same in rows of one block and less, which a soft edge or a clipped
// sliver of a picture gives: every destination and mask value with every
// source value (a third of them in the shorter rows, to keep the test quick).
TEST(MaskedRow, EveryChannelValueAndMaskGivesTheRuleInShortRows) {
    struct Rows {
        int count;
        int sourceStep;
    };
    for (const Rows& rows : {Rows{16, 1}, Rows{3, 3}}) {
        const int count = rows.count;
        const size_t bytes = static_cast<size_t>(count) * 3;
        std::vector<uint8_t> dst(bytes), src(bytes), mask(static_cast<size_t>(count)), want(bytes);
        for (int m = 0; m < 256; ++m) {
            std::fill(mask.begin(), mask.end(), uint8_t(m));
            for (int s = 0; s < 256; s += rows.sourceStep) {
                for (int from = 0; from < 256; from += count) {
                    for (int i = 0; i < count; ++i) {
                        const uint8_t d = uint8_t(from + i);
                        dst[size_t(i) * 3] = dst[size_t(i) * 3 + 1] = dst[size_t(i) * 3 + 2] = d;
                        src[size_t(i) * 3] = uint8_t(s);
                        src[size_t(i) * 3 + 1] = uint8_t(255 - s);
                        src[size_t(i) * 3 + 2] = uint8_t(s ^ 0x5A);
                    }
                    for (size_t k = 0; k < dst.size(); ++k) want[k] = ruleOf(dst[k], src[k], uint8_t(m));
                    blendMaskedRow(dst.data(), src.data(), mask.data(), count);
                    if (dst != want) FAIL() << count << " pixels, m " << m << " s " << s << " from d " << from;
                }
            }
        }
    }
}

// Row lengths around the internal chunk size, random pixels and masks, and
// nothing written before or after the row.
TEST(MaskedRow, AnyRowLengthTouchesExactlyItsPixels) {
    uint32_t seed = 7;
    for (int count : {0, 1, 2, 15, 16, 17, 255, 256, 257, 511, 512, 513, 800, 801}) {
        std::vector<uint8_t> dst(size_t(count + 2) * 3), src(size_t(count) * 3 + 3), mask(size_t(count) + 1);
        for (auto& v : dst) v = static_cast<uint8_t>(next(seed));
        for (auto& v : src) v = static_cast<uint8_t>(next(seed));
        for (auto& v : mask) {
            const uint32_t r = next(seed) % 4;
            v = r == 0 ? 0 : r == 1 ? 255 : static_cast<uint8_t>(next(seed));
        }
        std::vector<uint8_t> want = dst;
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < 3; ++c) want[3 + i * 3 + c] = ruleOf(dst[3 + i * 3 + c], src[i * 3 + c], mask[i]);
        blendMaskedRow(dst.data() + 3, src.data(), mask.data(), count);
        EXPECT_EQ(dst, want) << "row of " << count;
    }
}

// Rows wholly soft (no pixel clear or hidden) are one blended run: every
// length from one pixel to past two steps of the vector loops, with the
// bytes around the row left alone.
TEST(MaskedRow, SoftRunsOfEveryLengthBlendExactlyTheirPixels) {
    uint32_t seed = 5;
    uint32_t palette[255];
    for (auto& colour : palette) colour = next(seed) << 8 ^ next(seed);
    for (int count = 1; count <= 90; ++count) {
        std::vector<uint8_t> dst(size_t(count + 2) * 3), src(size_t(count) * 3);
        std::vector<uint8_t> indices(static_cast<size_t>(count)), mask(static_cast<size_t>(count));
        for (auto& v : dst) v = uint8_t(next(seed));
        for (auto& v : src) v = uint8_t(next(seed));
        for (auto& v : indices) v = uint8_t(next(seed));
        for (auto& v : mask) v = uint8_t(1 + next(seed) % 254);
        std::vector<uint8_t> wantMasked = dst, wantPalette = dst;
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < 3; ++c) {
                const size_t k = 3 + size_t(i) * 3 + size_t(c);
                wantMasked[k] = ruleOf(dst[k], src[k - 3], mask[size_t(i)]);
                const uint32_t colour = palette[indices[size_t(i)] < 255 ? indices[size_t(i)] : 254];
                wantPalette[k] = ruleOf(dst[k], uint8_t(colour >> (8 * c)), mask[size_t(i)]);
            }
        std::vector<uint8_t> masked = dst, tinted = dst;
        blendMaskedRow(masked.data() + 3, src.data(), mask.data(), count);
        blendPaletteRow(tinted.data() + 3, indices.data(), mask.data(), palette, count);
        ASSERT_EQ(masked, wantMasked) << "row of " << count;
        ASSERT_EQ(tinted, wantPalette) << "row of " << count;
    }
}

// The rows' palette form: indices over the whole byte range (255 reads the
// ramp's last entry), masks mostly clear or opaque with random ones between.
TEST(MaskedRow, PaletteRowGivesTheRuleOnThePaletteColour) {
    uint32_t seed = 11;
    uint32_t palette[255];
    for (auto& colour : palette) colour = next(seed) << 8 ^ next(seed);
    for (int count : {0, 1, 255, 256, 257, 800}) {
        std::vector<uint8_t> dst(size_t(count + 2) * 3), indices(size_t(count) + 1), mask(size_t(count) + 1);
        for (auto& v : dst) v = static_cast<uint8_t>(next(seed));
        for (auto& v : indices) v = static_cast<uint8_t>(next(seed));
        for (auto& v : mask) {
            const uint32_t r = next(seed) % 4;
            v = r == 0 ? 0 : r == 1 ? 255 : static_cast<uint8_t>(next(seed));
        }
        if (count > 0) indices[0] = 255;
        std::vector<uint8_t> want = dst;
        for (int i = 0; i < count; ++i) {
            const uint32_t colour = palette[indices[i] < 255 ? indices[i] : 254];
            for (int c = 0; c < 3; ++c)
                want[3 + i * 3 + c] = ruleOf(dst[3 + i * 3 + c], uint8_t(colour >> (8 * c)), mask[i]);
        }
        blendPaletteRow(dst.data() + 3, indices.data(), mask.data(), palette, count);
        EXPECT_EQ(dst, want) << "row of " << count;
    }
}

// Rows whose mask hides long stretches (at either end, in the middle, or
// all of it) and shows long opaque ones, as the game's shapes on their
// hidden backgrounds do: the hidden pixels stay as they were and the rest
// follow the rule, whatever the lengths of the stretches.
TEST(MaskedRow, HiddenAndOpaqueStretchesAnywhereInTheRow) {
    uint32_t seed = 3;
    uint32_t palette[255];
    for (auto& colour : palette) colour = next(seed) << 8 ^ next(seed);
    for (int count : {1, 15, 16, 17, 33, 64, 100, 300}) {
        for (int round = 0; round < 40; ++round) {
            std::vector<uint8_t> mask(size_t(count), 255);
            const int from = int(next(seed) % uint32_t(count + 1));
            const int to = from + int(next(seed) % uint32_t(count - from + 1));
            // The shown part: wholly opaque, random, or opaque stretches
            // between soft ones, like a shape with anti-aliased edges.
            for (int i = from; i < to; ++i) {
                const uint8_t soft = uint8_t(next(seed) % 3 == 0 ? 255 : next(seed));
                mask[size_t(i)] = round % 3 == 0 ? 0 : round % 3 == 1 ? soft : (i / 21) % 2 ? 0 : soft;
            }
            std::vector<uint8_t> dst(size_t(count) * 3), src(size_t(count) * 3), indices(static_cast<size_t>(count));
            for (auto& v : dst) v = uint8_t(next(seed));
            for (auto& v : src) v = uint8_t(next(seed));
            for (auto& v : indices) v = uint8_t(next(seed));
            std::vector<uint8_t> wantMasked = dst, wantPalette = dst;
            for (int i = 0; i < count; ++i)
                for (int c = 0; c < 3; ++c) {
                    const size_t k = size_t(i) * 3 + size_t(c);
                    wantMasked[k] = ruleOf(dst[k], src[k], mask[size_t(i)]);
                    const uint32_t colour = palette[indices[size_t(i)] < 255 ? indices[size_t(i)] : 254];
                    wantPalette[k] = ruleOf(dst[k], uint8_t(colour >> (8 * c)), mask[size_t(i)]);
                }
            std::vector<uint8_t> masked = dst, tinted = dst;
            blendMaskedRow(masked.data(), src.data(), mask.data(), count);
            blendPaletteRow(tinted.data(), indices.data(), mask.data(), palette, count);
            ASSERT_EQ(masked, wantMasked) << count << " pixels, shown " << from << ".." << to;
            ASSERT_EQ(tinted, wantPalette) << count << " pixels, shown " << from << ".." << to;
        }
    }
}

// blitMasked and blitPalette, which draw through the row loops, against a
// pixel-by-pixel model over random pictures, positions partly off the target
// and clips.
TEST(MaskedRow, BlittersMatchThePixelRuleWithPlacementAndClips) {
    uint32_t palette[255];
    uint32_t seed = 4242;
    for (auto& colour : palette) colour = next(seed) << 8 ^ next(seed);
    const auto below = [&seed](int n) { return int(next(seed) % uint32_t(n)); };
    for (const uint8_t type : {DrawMode::Masked, DrawMode::Palette})
        for (int round = 0; round < 150; ++round) {
            const int w = 1 + below(300), h = 1 + below(12);
            auto image = newImage(w, h, 0, type);
            if (!image->mask) image->mask = PixelBuffer::create(maskBufferSize(w, h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (type == DrawMode::Palette) {
                        gfxtest::setIndex(*image, x, y, uint8_t(below(256)));
                    } else {
                        gfxtest::setPixel(*image, x, y, next(seed) << 8 ^ next(seed));
                    }
                    const int r = below(3);
                    gfxtest::setMask(*image, x, y, r == 0 ? 0 : r == 1 ? 255 : uint8_t(below(256)));
                }
            const int tw = 280, th = 20;
            auto surface = gfxtest::filledSurface(tw, th, 0);
            auto model = gfxtest::filledSurface(tw, th, 0);
            for (int y = 0; y < th; ++y)
                for (int x = 0; x < tw; ++x) {
                    const uint32_t colour = next(seed) << 8 ^ next(seed);
                    uint8_t* a = surface->bits() + y * surface->pitch() + x * 3;
                    uint8_t* b = model->bits() + y * model->pitch() + x * 3;
                    for (int c = 0; c < 3; ++c) a[c] = b[c] = uint8_t(colour >> (8 * c));
                }
            const int px = below(tw + 60) - 40, py = below(th + 16) - 8;
            const auto [clip, clipped] = gfxtest::randomClip(px, py, w, h, below);
            surface->lock();
            if (type == DrawMode::Palette) {
                blitPalette(*surface, *image, px, py, clipped ? &clip : nullptr, palette);
            } else {
                blitMasked(*surface, *image, px, py, clipped ? &clip : nullptr);
            }
            surface->unlock();
            for (int y = std::max<int>(clip.top, 0); y <= std::min<int>(clip.bottom, th - 1); ++y)
                for (int x = std::max<int>(clip.left, 0); x <= std::min<int>(clip.right, tw - 1); ++x) {
                    const int i = (y - py) * w + (x - px);
                    uint32_t colour = 0;
                    if (type == DrawMode::Palette) {
                        const uint8_t index = pixelData(*image)[i];
                        colour = palette[index < 255 ? index : 254];
                    } else {
                        colour = gfxtest::pixelAt(*image, x - px, y - py);
                    }
                    const uint8_t m = maskData(*image)[i];
                    uint8_t* d = model->bits() + y * model->pitch() + x * 3;
                    for (int c = 0; c < 3; ++c) d[c] = ruleOf(d[c], uint8_t(colour >> (8 * c)), m);
                }
            for (int y = 0; y < th; ++y)
                for (int x = 0; x < tw; ++x)
                    ASSERT_EQ(gfxtest::pixelAt(*surface, x, y), gfxtest::pixelAt(*model, x, y))
                        << "type " << int(type) << " round " << round << " at " << x << "," << y;
        }
}

}  // namespace
