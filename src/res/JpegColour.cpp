#include "res/JpegColour.h"

namespace jpeg {

namespace {

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PV_JPEG_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define PV_JPEG_VECTOR_CLONES
#endif

inline uint32_t clampSample(int32_t v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); }

// A whole pixel per store, the 4th byte 0 as the line buffer already holds, so
// the compiler can turn the loop into vector code (the limit table could not be).
inline void storePixel(uint8_t* out, int32_t y, int32_t red, int32_t green, int32_t blue) {
    const uint32_t r = clampSample(y + red), g = clampSample(y + green), b = clampSample(y + blue);
    out[0] = uint8_t(r);
    out[1] = uint8_t(g);
    out[2] = uint8_t(b);
    out[3] = 0;
}

PV_JPEG_VECTOR_CLONES
void convertFull(const uint8_t* luma, const int32_t* red, const int32_t* green, const int32_t* blue, int width,
                 uint8_t* out) {
    for (int x = 0; x < width; ++x) storePixel(out + 4 * x, luma[x], red[x], green[x], blue[x]);
}

PV_JPEG_VECTOR_CLONES
void convertHalf(const uint8_t* luma, const int32_t* red, const int32_t* green, const int32_t* blue, int pairs,
                 uint8_t* out) {
    for (int c = 0; c < pairs; ++c) {
        storePixel(out + 8 * c, luma[2 * c], red[c], green[c], blue[c]);
        storePixel(out + 8 * c + 4, luma[2 * c + 1], red[c], green[c], blue[c]);
    }
}

}  // namespace

// The table formulas themselves, so the loop vectorises; x = 2c - 256 keeps
// every product inside 32 bits.
PV_JPEG_VECTOR_CLONES
void ColourConverter::prepare(const uint8_t* cb, const uint8_t* cr, int count, const ChromaTerms& terms) const {
    for (int i = 0; i < count; ++i) {
        const int32_t xb = 2 * int32_t(cb[i]) - 256, xr = 2 * int32_t(cr[i]) - 256;
        terms.red[i] = (xr * 45941 + 32768) >> 16;
        terms.green[i] = (xb * -11277 + 32768 + xr * -23401) >> 16;
        terms.blue[i] = (xb * 58065 + 32768) >> 16;
    }
}

void ColourConverter::convertLine(const uint8_t* luma, const ChromaTerms& terms, int width, int hFactor,
                                  uint8_t* out) const {
    if (hFactor == 1) {
        convertFull(luma, terms.red, terms.green, terms.blue, width, out);
        return;
    }
    const int pairs = width / 2;
    convertHalf(luma, terms.red, terms.green, terms.blue, pairs, out);
    if (width & 1)
        storePixel(out + 8 * pairs, luma[2 * pairs], terms.red[pairs], terms.green[pairs], terms.blue[pairs]);
}

}  // namespace jpeg
