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

void ColourConverter::prepare(const uint8_t* cb, const uint8_t* cr, int count, const ChromaTerms& terms) const {
    for (int i = 0; i < count; ++i) {
        terms.red[i] = LimitOffset + crRed_[cr[i]];
        terms.green[i] = LimitOffset + ((cbGreen_[cb[i]] + crGreen_[cr[i]]) >> 16);
        terms.blue[i] = LimitOffset + cbBlue_[cb[i]];
    }
}

void ColourConverter::convertLine(const uint8_t* luma, const ChromaTerms& terms, int width, int hFactor,
                                  uint8_t* out) const {
    const uint8_t* limit = limit_;
    if (hFactor == 1) {
        for (int x = 0; x < width; ++x, out += 4) {
            const int y = luma[x];
            out[0] = limit[y + terms.red[x]];
            out[1] = limit[y + terms.green[x]];
            out[2] = limit[y + terms.blue[x]];
        }
        return;
    }
    for (int x = 0; x < width; ++x, out += 4) {
        const int y = luma[x], c = x >> 1;
        out[0] = limit[y + terms.red[c]];
        out[1] = limit[y + terms.green[c]];
        out[2] = limit[y + terms.blue[c]];
    }
}

}  // namespace jpeg
