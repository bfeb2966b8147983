#pragma once
// JFIF YCbCr -> RGB with the integer tables of the common reference decoders,
// chroma replicated over the luma pixels it covers (no smoothing).
#include <cstdint>

namespace jpeg {

class ColourConverter {
public:
    ColourConverter();

    // One output line of width pixels as red, green, blue and an untouched 4th byte.
    // luma: the line's Y samples; cb, cr: its chroma row; hFactor: luma pixels per chroma sample (1 or 2).
    void convertLine(const uint8_t* luma, const uint8_t* cb, const uint8_t* cr, int width, int hFactor,
                     uint8_t* out) const;

private:
    void convertPixel(int y, int cb, int cr, uint8_t* out) const {
        out[0] = limit_[LimitOffset + y + crRed_[cr]];
        out[1] = limit_[LimitOffset + y + ((cbGreen_[cb] + crGreen_[cr]) >> 16)];
        out[2] = limit_[LimitOffset + y + cbBlue_[cb]];
    }

    static constexpr int LimitOffset = 256;
    int32_t crRed_[256];
    int32_t cbBlue_[256];
    int32_t crGreen_[256];
    int32_t cbGreen_[256];
    uint8_t limit_[768];  // clamps -256 ... 511 to 0 ... 255
};

}  // namespace jpeg
