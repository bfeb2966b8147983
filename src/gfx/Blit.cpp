#include "gfx/Blit.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "gfx/Image.h"
#include "gfx/MaskRuns.h"
#include "gfx/MaskedRow.h"
#include "gfx/Surface.h"

static_assert(std::endian::native == std::endian::little,
              "colour-key comparison reads pixels as little-endian words");

namespace {

// A ramp has 255 entries (0..254); a damaged picture may still hold index 255.
inline uint8_t rampIndex(uint8_t index) { return index < 255 ? index : 254; }

// Where pixels are written: the locked back buffer or an image's own pixels.
struct Target {
    uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t pitch = 0;
};

// The part of the source that lands on the target, after placement and clipping.
struct Span {
    int dx, dy, w, h, sx, sy;
};

Target targetOf(Surface& surface) {
    return Target{surface.lockedBits(), surface.width, surface.height, static_cast<std::ptrdiff_t>(surface.pitch())};
}

Target targetOf(Image& image) {
    const std::size_t needed = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                               static_cast<std::size_t>(image.height > 0 ? image.height : 0) * 3;
    if (!image.pixels || image.pixels->size() < needed) return Target{};
    return Target{image.pixels->data(), image.width, image.height, static_cast<std::ptrdiff_t>(image.width) * 3};
}

// Cuts [start, start + length) of the target axis to [0, limit); the source
// start moves along with the target start.
bool clipAxis(int& start, int& length, int& sourceStart, int limit) {
    if (start > limit) return false;
    if (start < 0) {
        sourceStart -= start;
        if (start + length < 0) return false;
        length += start;
        start = 0;
    }
    // Also after a cut on the left: a picture wider than the target must not
    // run past its right edge.
    if (start + length > limit) length = limit - start;
    return length > 0;
}

// Keeps the reads inside the source: a clip reaching beyond the picture (which
// callers should never pass) draws only the part the picture has.
bool clipToSource(int& start, int& length, int& sourceStart, int sourceLimit) {
    if (sourceStart < 0) {
        start -= sourceStart;
        length += sourceStart;
        sourceStart = 0;
    }
    if (sourceStart + length > sourceLimit) length = sourceLimit - sourceStart;
    return length > 0;
}

// smooth: the sub-pixel forms read one pixel right of and below each step, so
// they cover one column and row less of the source.
bool place(const Target& target, const Image& src, int x, int y, const Rect* clip, bool smooth, Span& span) {
    if (target.bits == nullptr || src.width <= 0 || src.height <= 0) return false;
    const int shrink = smooth ? 1 : 0;
    if (clip != nullptr) {
        span = Span{clip->left, clip->top, clip->right - clip->left + 1, clip->bottom - clip->top + 1,
                    clip->left - x, clip->top - y};
    } else {
        span = Span{x, y, src.width - shrink, src.height - shrink, 0, 0};
    }
    if (span.dx > target.width || span.dy > target.height) return false;
    return clipAxis(span.dx, span.w, span.sx, target.width) && clipAxis(span.dy, span.h, span.sy, target.height) &&
           clipToSource(span.dx, span.w, span.sx, src.width - shrink) &&
           clipToSource(span.dy, span.h, span.sy, src.height - shrink);
}

std::size_t area(const Image& image) {
    return static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

// A buffer smaller than its picture (a mask of another size, a short record)
// makes the picture undrawable instead of letting the loops read past it.
const uint8_t* colourPixels(const Image& image, std::size_t extra = 0) {
    if (!image.pixels || image.pixels->size() < area(image) * 3 + extra) return nullptr;
    return image.pixels->data();
}

const uint8_t* indexPixels(const Image& image) {
    if (!image.pixels || image.pixels->size() < area(image)) return nullptr;
    return image.pixels->data();
}

const uint8_t* maskPixels(const Image& image) {
    if (!image.mask || image.mask->size() < area(image)) return nullptr;
    return image.mask->data();
}

struct Channels {
    int c0, c1, c2;  // blue, green, red
};

Channels channelsOf(uint32_t colour) {
    return Channels{static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                    static_cast<int>((colour >> 16) & 0xFF)};
}

// Walks the span row by row. Rule gets the destination pixel, the source
// pixel (SrcBytes bytes each, none for mask-only rules) and the mask byte.
template <int SrcBytes, bool UseMask, typename Rule>
void eachPixel(const Target& t, const Span& s, const uint8_t* src, int srcWidth, const uint8_t* mask, Rule rule) {
    uint8_t* d = t.bits + s.dy * t.pitch + s.dx * 3;
    const uint8_t* p = src + (static_cast<std::ptrdiff_t>(s.sy) * srcWidth + s.sx) * SrcBytes;
    const uint8_t* m = UseMask ? mask + static_cast<std::ptrdiff_t>(s.sy) * srcWidth + s.sx : nullptr;
    const std::ptrdiff_t dSkip = t.pitch - s.w * 3;
    const std::ptrdiff_t pSkip = static_cast<std::ptrdiff_t>(srcWidth - s.w) * SrcBytes;
    const std::ptrdiff_t mSkip = srcWidth - s.w;
    for (int j = 0; j < s.h; ++j) {
        for (int i = 0; i < s.w; ++i) {
            if constexpr (UseMask) {
                rule(d, p, *m);
                ++m;
            } else {
                rule(d, p, 0);
            }
            d += 3;
            p += SrcBytes;
        }
        d += dSkip;
        p += pSkip;
        if constexpr (UseMask) m += mSkip;
    }
}

inline uint8_t low8(int v) { return static_cast<uint8_t>(v); }

// Bilinear sample of four neighbours; the weights sum to 65536.
struct Weights {
    int w00, w10, w01, w11;
    int sample(int q00, int q10, int q01, int q11) const { return (w00 * q00 + w10 * q10 + w01 * q01 + w11 * q11) >> 16; }
};

Weights weightsFor(int fx, int fy) {
    fx &= 0xFF;
    fy &= 0xFF;
    return Weights{fx * fy, (256 - fx) * fy, fx * (256 - fy), (256 - fx) * (256 - fy)};
}

// Sub-pixel walk: Rule gets the destination pixel, the sampled mask and the
// source pixel pointer with its row length in bytes (for sampling colours).
template <bool UseColour, typename Rule>
void eachSample(const Target& t, const Span& s, const uint8_t* src, int srcWidth, const uint8_t* mask,
                const Weights& wt, Rule rule) {
    uint8_t* d = t.bits + s.dy * t.pitch + s.dx * 3;
    const uint8_t* m = mask + static_cast<std::ptrdiff_t>(s.sy) * srcWidth + s.sx;
    const uint8_t* p = UseColour ? src + (static_cast<std::ptrdiff_t>(s.sy) * srcWidth + s.sx) * 3 : nullptr;
    const std::ptrdiff_t dSkip = t.pitch - s.w * 3;
    const std::ptrdiff_t mSkip = srcWidth - s.w;
    const std::ptrdiff_t pSkip = static_cast<std::ptrdiff_t>(srcWidth - s.w) * 3;
    const std::ptrdiff_t pRow = static_cast<std::ptrdiff_t>(srcWidth) * 3;
    for (int j = 0; j < s.h; ++j) {
        for (int i = 0; i < s.w; ++i) {
            const int sampled = wt.sample(m[0], m[1], m[srcWidth], m[srcWidth + 1]);
            rule(d, sampled, p, pRow);
            d += 3;
            ++m;
            if constexpr (UseColour) p += 3;
        }
        d += dSkip;
        m += mSkip;
        if constexpr (UseColour) p += pSkip;
    }
}


// Samples one colour channel c of the four source pixels around p.
inline int sampleChannel(const Weights& wt, const uint8_t* p, std::ptrdiff_t row, int c) {
    return wt.sample(p[c], p[3 + c], p[row + c], p[row + 3 + c]);
}

void blitOpaqueTo(const Target& t, const Image& src, int x, int y, const Rect* clip) {
    const uint8_t* pixels = colourPixels(src);
    Span s;
    if (pixels == nullptr || !place(t, src, x, y, clip, false, s)) return;
    uint8_t* d = t.bits + s.dy * t.pitch + s.dx * 3;
    const std::ptrdiff_t srcRow = static_cast<std::ptrdiff_t>(src.width) * 3;
    const uint8_t* p = pixels + s.sy * srcRow + s.sx * 3;
    const std::size_t bytes = static_cast<std::size_t>(s.w) * 3;
    for (int j = 0; j < s.h; ++j, d += t.pitch, p += srcRow) std::memcpy(d, p, bytes);
}

void blitMaskedTo(const Target& t, const Image& src, int x, int y, const Rect* clip) {
    const uint8_t* pixels = colourPixels(src);
    const uint8_t* mask = maskPixels(src);
    Span s;
    if (pixels == nullptr || mask == nullptr || !place(t, src, x, y, clip, false, s)) return;
    // The most used rule of the game goes row by row through a loop the
    // compiler can vectorise (gfx/MaskedRow.h), with the same result.
    uint8_t* d = t.bits + s.dy * t.pitch + s.dx * 3;
    const uint8_t* p = pixels + (static_cast<std::ptrdiff_t>(s.sy) * src.width + s.sx) * 3;
    const uint8_t* m = mask + static_cast<std::ptrdiff_t>(s.sy) * src.width + s.sx;
    for (int j = 0; j < s.h; ++j, d += t.pitch, p += src.width * 3, m += src.width) blendMaskedRow(d, p, m, s.w);
}

}  // namespace

void blitOpaque(Surface& dst, const Image& src, int x, int y, const Rect* clip) {
    blitOpaqueTo(targetOf(dst), src, x, y, clip);
}

void blitOpaque(Image& dst, const Image& src, int x, int y, const Rect* clip) {
    blitOpaqueTo(targetOf(dst), src, x, y, clip);
}

void blitMasked(Surface& dst, const Image& src, int x, int y, const Rect* clip) {
    blitMaskedTo(targetOf(dst), src, x, y, clip);
}

void blitMasked(Image& dst, const Image& src, int x, int y, const Rect* clip) {
    blitMaskedTo(targetOf(dst), src, x, y, clip);
}

void blitKeyed(Surface& dst, const Image& src, int x, int y, const Rect* clip) {
    const Target t = targetOf(dst);
    // The spare bytes after the last pixel make its 32-bit read safe.
    const uint8_t* pixels = colourPixels(src, 1);
    Span s;
    if (pixels == nullptr || !place(t, src, x, y, clip, false, s)) return;
    // A key with bits above the colour never matches, as no pixel has them.
    const uint32_t key = src.colourKey;
    eachPixel<3, false>(t, s, pixels, src.width, nullptr, [key](uint8_t* d, const uint8_t* p, int) {
        uint32_t word;
        std::memcpy(&word, p, sizeof word);
        if ((word & 0xFFFFFF) == key) return;
        d[0] = p[0];
        d[1] = p[1];
        d[2] = p[2];
    });
}

void blitMaskedFade(Surface& dst, const Image& src, int x, int y, const Rect* clip, uint8_t opacity) {
    const Target t = targetOf(dst);
    const uint8_t* pixels = colourPixels(src);
    const uint8_t* mask = maskPixels(src);
    Span s;
    if (pixels == nullptr || mask == nullptr || !place(t, src, x, y, clip, false, s)) return;
    const int a = opacity;
    eachPixel<3, true>(t, s, pixels, src.width, mask, [a](uint8_t* d, const uint8_t* p, int m) {
        if (m == 255) return;
        const int f = (255 - m) * a;
        d[0] = low8(d[0] + (((p[0] - d[0]) * f) >> 16));
        d[1] = low8(d[1] + (((p[1] - d[1]) * f) >> 16));
        d[2] = low8(d[2] + (((p[2] - d[2]) * f) >> 16));
    });
}

void blitPaletteFade(Surface& dst, const Image& src, int x, int y, const Rect* clip, const uint32_t* palette,
                     uint8_t opacity) {
    const Target t = targetOf(dst);
    const uint8_t* indices = indexPixels(src);
    const uint8_t* mask = maskPixels(src);
    Span s;
    if (palette == nullptr || indices == nullptr || mask == nullptr || !place(t, src, x, y, clip, false, s)) return;
    const int a = opacity;
    eachPixel<1, true>(t, s, indices, src.width, mask, [a, palette](uint8_t* d, const uint8_t* p, int m) {
        if (m == 255) return;
        const Channels c = channelsOf(palette[rampIndex(*p)]);
        const int f = (255 - m) * a;
        d[0] = low8(d[0] + (((c.c0 - d[0]) * f) >> 16));
        d[1] = low8(d[1] + (((c.c1 - d[1]) * f) >> 16));
        d[2] = low8(d[2] + (((c.c2 - d[2]) * f) >> 16));
    });
}

void blitPalette(Surface& dst, const Image& src, int x, int y, const Rect* clip, const uint32_t* palette) {
    const Target t = targetOf(dst);
    const uint8_t* indices = indexPixels(src);
    const uint8_t* mask = maskPixels(src);
    Span s;
    if (palette == nullptr || indices == nullptr || mask == nullptr || !place(t, src, x, y, clip, false, s)) return;
    uint8_t* d = t.bits + s.dy * t.pitch + s.dx * 3;
    // The board's tinted pieces: through the runs of their mask, kept with
    // the picture, so only the pixels that show are touched and only the
    // soft ones blended.
    if (const MaskRuns* runs = maskRunsOf(src)) {
        // With a tinted copy in this palette the colours are ready.
        if (const uint8_t* colours = runs->tintFor(palette)) {
            blendMaskedRuns(d, t.pitch, colours, mask, *runs, src.width, s.sy, s.h, s.sx, s.sx + s.w);
            return;
        }
        const std::ptrdiff_t row = src.width;
        const uint8_t* m = mask + s.sy * row;
        const uint8_t* p = indices + s.sy * row;
        for (int j = 0; j < s.h; ++j, d += t.pitch, p += row, m += row)
            blendPaletteRuns(d, p, m, palette, runs->row(s.sy + j), s.sx, s.sx + s.w);
        return;
    }
    // Without them (no memory), row by row through the vectorised rule.
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(s.sy) * src.width + s.sx;
    const uint8_t* p = indices + offset;
    const uint8_t* m = mask + offset;
    for (int j = 0; j < s.h; ++j, d += t.pitch, p += src.width, m += src.width) blendPaletteRow(d, p, m, palette, s.w);
}

void blitBrighten(Surface& dst, const Image& src, int x, int y, const Rect* clip) {
    const Target t = targetOf(dst);
    const uint8_t* mask = maskPixels(src);
    Span s;
    if (mask == nullptr || !place(t, src, x, y, clip, false, s)) return;
    eachPixel<0, true>(t, s, mask, src.width, mask, [](uint8_t* d, const uint8_t*, int m) {
        if (m == 0) return;
        d[0] = low8(d[0] + (((255 - d[0]) * m) >> 8));
        d[1] = low8(d[1] + (((255 - d[1]) * m) >> 8));
        d[2] = low8(d[2] + (((255 - d[2]) * m) >> 8));
    });
}

void blitShadow(Surface& dst, const Image& src, int x, int y, const Rect* clip) {
    const Target t = targetOf(dst);
    const uint8_t* mask = maskPixels(src);
    Span s;
    if (mask == nullptr || !place(t, src, x, y, clip, false, s)) return;
    eachPixel<0, true>(t, s, mask, src.width, mask, [](uint8_t* d, const uint8_t*, int m) {
        if (m == 255) return;
        d[0] = low8((d[0] * m) >> 8);
        d[1] = low8((d[1] * m) >> 8);
        d[2] = low8((d[2] * m) >> 8);
    });
}

void blitMaskedSmooth(Surface& dst, const Image& src, int x, int y, const Rect* clip, int fx, int fy) {
    const Target t = targetOf(dst);
    const uint8_t* pixels = colourPixels(src);
    const uint8_t* mask = maskPixels(src);
    Span s;
    if (pixels == nullptr || mask == nullptr || !place(t, src, x, y, clip, true, s)) return;
    const Weights wt = weightsFor(fx, fy);
    eachSample<true>(t, s, pixels, src.width, mask, wt,
                     [&wt](uint8_t* d, int m, const uint8_t* p, std::ptrdiff_t row) {
                         if (m >= 255) return;
                         for (int c = 0; c < 3; ++c) {
                             const int sc = sampleChannel(wt, p, row, c);
                             d[c] = low8(sc + (((d[c] - sc) * m) >> 8));
                         }
                     });
}

void blitMaskedFadeSmooth(Surface& dst, const Image& src, int x, int y, const Rect* clip, int fx, int fy,
                          uint8_t opacity) {
    const Target t = targetOf(dst);
    const uint8_t* pixels = colourPixels(src);
    const uint8_t* mask = maskPixels(src);
    Span s;
    if (pixels == nullptr || mask == nullptr || !place(t, src, x, y, clip, true, s)) return;
    const Weights wt = weightsFor(fx, fy);
    const int a = opacity;
    eachSample<true>(t, s, pixels, src.width, mask, wt,
                     [&wt, a](uint8_t* d, int m, const uint8_t* p, std::ptrdiff_t row) {
                         if (m >= 255) return;
                         const int f = (255 - m) * a;
                         for (int c = 0; c < 3; ++c) {
                             const int sc = sampleChannel(wt, p, row, c);
                             d[c] = low8(d[c] + (((sc - d[c]) * f) >> 16));
                         }
                     });
}

void blitBrightenSmooth(Surface& dst, const Image& src, int x, int y, const Rect* clip, int fx, int fy,
                        uint8_t opacity) {
    const Target t = targetOf(dst);
    const uint8_t* mask = maskPixels(src);
    Span s;
    if (mask == nullptr || !place(t, src, x, y, clip, true, s)) return;
    const Weights wt = weightsFor(fx, fy);
    const int a = opacity;
    eachSample<false>(t, s, nullptr, src.width, mask, wt, [a](uint8_t* d, int m, const uint8_t*, std::ptrdiff_t) {
        if (m == 0) return;
        const int f = m * a;
        d[0] = low8(d[0] + (((255 - d[0]) * f) >> 16));
        d[1] = low8(d[1] + (((255 - d[1]) * f) >> 16));
        d[2] = low8(d[2] + (((255 - d[2]) * f) >> 16));
    });
}

void blitShadowSmooth(Surface& dst, const Image& src, int x, int y, const Rect* clip, int fx, int fy) {
    const Target t = targetOf(dst);
    const uint8_t* mask = maskPixels(src);
    Span s;
    if (mask == nullptr || !place(t, src, x, y, clip, true, s)) return;
    const Weights wt = weightsFor(fx, fy);
    eachSample<false>(t, s, nullptr, src.width, mask, wt, [](uint8_t* d, int m, const uint8_t*, std::ptrdiff_t) {
        if (m >= 255) return;
        d[0] = low8((d[0] * m) >> 8);
        d[1] = low8((d[1] * m) >> 8);
        d[2] = low8((d[2] * m) >> 8);
    });
}

void fillRect(Surface& dst, uint32_t colour, const Rect& rect) {
    uint8_t* bits = dst.lockedBits();
    if (bits == nullptr) return;
    int width = rect.right < dst.width ? rect.right - rect.left + 1 : dst.width - rect.left;
    int height = rect.bottom < dst.height ? rect.bottom - rect.top + 1 : dst.height - rect.top;
    int left = rect.left, top = rect.top;
    if (left < 0) {
        width += left;
        left = 0;
    }
    if (top < 0) {
        height += top;
        top = 0;
    }
    if (width <= 0 || height <= 0) return;
    const Channels c = channelsOf(colour);
    const std::ptrdiff_t pitch = dst.pitch();
    uint8_t* row = bits + top * pitch + left * 3;
    for (int j = 0; j < height; ++j, row += pitch) {
        uint8_t* p = row;
        for (int i = 0; i < width; ++i, p += 3) {
            p[0] = low8(c.c0);
            p[1] = low8(c.c1);
            p[2] = low8(c.c2);
        }
    }
}
