#include "res/JpegColour.h"

namespace jpeg {

ColourConverter::ColourConverter() {
    for (int c = 0; c < 256; ++c) {
        const int32_t x = 2 * c - 256;
        crRed_[c] = (x * 45941 + 32768) >> 16;
        cbBlue_[c] = (x * 58065 + 32768) >> 16;
        crGreen_[c] = x * -23401;
        cbGreen_[c] = x * -11277 + 32768;
    }
    for (int i = 0; i < 768; ++i) {
        const int v = i - LimitOffset;
        limit_[i] = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
    }
}

void ColourConverter::convertLine(const uint8_t* luma, const uint8_t* cb, const uint8_t* cr, int width,
                                  int hFactor, uint8_t* out) const {
    if (hFactor == 1) {
        for (int x = 0; x < width; ++x, out += 4) convertPixel(luma[x], cb[x], cr[x], out);
        return;
    }
    int x = 0;
    for (; x + 1 < width; x += 2, out += 8) {
        const int b = cb[x >> 1], r = cr[x >> 1];
        convertPixel(luma[x], b, r, out);
        convertPixel(luma[x + 1], b, r, out + 4);
    }
    if (x < width) convertPixel(luma[x], cb[x >> 1], cr[x >> 1], out);
}

}  // namespace jpeg
