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

// blitMasked, which draws through the row loop, against a pixel-by-pixel
// model over random pictures, positions partly off the target and clips.
TEST(MaskedRow, BlitMaskedMatchesThePixelRuleWithPlacementAndClips) {
    uint32_t seed = 4242;
    const auto below = [&seed](int n) { return int(next(seed) % uint32_t(n)); };
    for (int round = 0; round < 200; ++round) {
        const int w = 1 + below(300), h = 1 + below(12);
        auto image = newImage(w, h, 0, DrawMode::Masked);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                gfxtest::setPixel(*image, x, y, next(seed) << 8 ^ next(seed));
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
        Rect clip{int16_t(px), int16_t(py), int16_t(px + w - 1), int16_t(py + h - 1)};
        const bool clipped = below(2) == 1;
        if (clipped) {
            clip.left = int16_t(px + below(w));
            clip.top = int16_t(py + below(h));
            clip.right = int16_t(clip.left + below(px + w - clip.left));
            clip.bottom = int16_t(clip.top + below(py + h - clip.top));
        }
        surface->lock();
        blitMasked(*surface, *image, px, py, clipped ? &clip : nullptr);
        surface->unlock();
        for (int y = std::max<int>(clip.top, 0); y <= std::min<int>(clip.bottom, th - 1); ++y)
            for (int x = std::max<int>(clip.left, 0); x <= std::min<int>(clip.right, tw - 1); ++x) {
                const uint8_t* s = pixelData(*image) + ((y - py) * w + (x - px)) * 3;
                const uint8_t m = maskData(*image)[(y - py) * w + (x - px)];
                uint8_t* d = model->bits() + y * model->pitch() + x * 3;
                for (int c = 0; c < 3; ++c) d[c] = ruleOf(d[c], s[c], m);
            }
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x)
                ASSERT_EQ(gfxtest::pixelAt(*surface, x, y), gfxtest::pixelAt(*model, x, y))
                    << "round " << round << " at " << x << "," << y;
    }
}

}  // namespace
