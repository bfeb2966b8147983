// The colour conversion works the JFIF terms out arithmetically and clamps
// without a table so its loops vectorise. It must give exactly what the
// reference decoders' table form gives: every chroma pair, every luma value,
// both chroma spreads and odd widths.
#include "res/JpegColour.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The table form, written out as the reference decoders define it.
struct Reference {
    int32_t red[256], blue[256], crGreen[256], cbGreen[256];
    Reference() {
        for (int c = 0; c < 256; ++c) {
            const int32_t x = 2 * c - 256;
            red[c] = (x * 45941 + 32768) >> 16;
            blue[c] = (x * 58065 + 32768) >> 16;
            crGreen[c] = x * -23401;
            cbGreen[c] = x * -11277 + 32768;
        }
    }
    static uint8_t clamp(int v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }
    void pixel(int y, int cb, int cr, uint8_t* out) const {
        out[0] = clamp(y + red[cr]);
        out[1] = clamp(y + ((cbGreen[cb] + crGreen[cr]) >> 16));
        out[2] = clamp(y + blue[cb]);
        out[3] = 0;
    }
};

TEST(JpegColour, EveryLumaAndChromaTripleMatchesTheTableForm) {
    const Reference reference;
    const jpeg::ColourConverter converter;
    struct Spread {
        int hFactor;
        int width;
    };
    constexpr Spread spreads[] = {{1, 256}, {2, 256}, {2, 255}, {1, 1}, {2, 1}, {2, 3}};
    std::vector<uint8_t> cb(256), cr(256), luma(256);
    std::vector<int32_t> red(256), green(256), blue(256);
    const jpeg::ChromaTerms terms{red.data(), green.data(), blue.data()};
    for (const Spread& spread : spreads) {
        for (int crValue = 0; crValue < 256; ++crValue) {
            for (int i = 0; i < 256; ++i) {
                cb[size_t(i)] = uint8_t(i);
                cr[size_t(i)] = uint8_t(crValue);
                luma[size_t(i)] = uint8_t((i * 97 + crValue * 31) & 255);
            }
            converter.prepare(cb.data(), cr.data(), 256, terms);
            std::vector<uint8_t> line(size_t(spread.width) * 4, 0), expected(line.size(), 0);
            converter.convertLine(luma.data(), terms, spread.width, spread.hFactor, line.data());
            for (int x = 0; x < spread.width; ++x) {
                const int c = x / spread.hFactor;
                reference.pixel(luma[size_t(x)], cb[size_t(c)], cr[size_t(c)], expected.data() + 4 * x);
            }
            ASSERT_EQ(line, expected) << "cr " << crValue << " spread " << spread.hFactor << "x" << spread.width;
        }
    }
}

}  // namespace
