#pragma once
// One Huffman table of a JPEG stream: a 9-bit look-up for the short codes
// that make up nearly all of the data, and the canonical limits for the rest.
#include "res/JpegInput.h"

#include <cstdint>

namespace jpeg {

class HuffmanTable {
public:
    static constexpr int LookupBits = 9;

    // counts[l] = number of codes of length l + 1. Answers false when the
    // lengths describe more codes than fit, so no code can index outside symbols.
    bool build(const uint8_t counts[16], const uint8_t* symbols, int symbolCount);
    bool defined() const { return defined_; }
    void clear() { defined_ = false; }

    // For AC tables: when the next code and its extra bits fit in LookupBits,
    // the whole coefficient at once. length 0 means "take the slow path".
    struct Coefficient {
        int16_t value;
        uint8_t run;
        uint8_t length;  // code plus value bits
    };
    Coefficient peekCoefficient(const Input& input) const { return coefficients_[input.peekBits(LookupBits)]; }

    // The next symbol; a code that is not in the table (corrupt data) reads as symbol 0.
    // Needs at least 16 bits in the input's bit buffer.
    uint8_t decode(Input& input) const {
        const uint16_t entry = lookup_[input.peekBits(LookupBits)];
        if (entry >> 8) {
            input.skipBits(entry >> 8);
            return uint8_t(entry);
        }
        return decodeLong(input);
    }

private:
    uint8_t decodeLong(Input& input) const;
    void buildCoefficientLookup();

    bool defined_ = false;
    uint16_t lookup_[1 << LookupBits] = {};
    Coefficient coefficients_[1 << LookupBits] = {};  // length << 8 | symbol; length 0: longer code
    int32_t maxCode_[17] = {};               // largest code of each length, -1 when none
    int32_t valueOffset_[17] = {};
    uint8_t symbols_[256] = {};
};

}  // namespace jpeg
