#pragma once
// JFIF YCbCr -> RGB with the integer arithmetic of the common reference decoders,
// chroma replicated over the luma pixels it covers (no smoothing). The chroma
// terms of a row are worked out once and shared by the luma lines it covers.
#include <cstdint>

namespace jpeg {

struct ChromaTerms {
    int32_t* red;    // added to Y for red
    int32_t* green;  // added to Y for green
    int32_t* blue;   // added to Y for blue
};

class ColourConverter {
public:
    ColourConverter() = default;

    // The three terms of count chroma samples.
    void prepare(const uint8_t* cb, const uint8_t* cr, int count, const ChromaTerms& terms) const;

    // One output line of width pixels as red, green, blue and an untouched 4th byte.
    // hFactor: luma pixels per chroma sample (1 or 2).
    void convertLine(const uint8_t* luma, const ChromaTerms& terms, int width, int hFactor, uint8_t* out) const;
};

}  // namespace jpeg
