/*
 * Builds canonical Huffman tables and the shortcuts for reading them. build assigns codes in order
 * of length and spreads the short ones over lookup_. buildCoefficientLookup derives run-and-value
 * entries from that table, so it must run after it is filled, while decodeLong handles codes
 * longer than LookupBits.
 */
#include "res/JpegHuffman.h"

#include <cstring>

namespace jpeg {

bool HuffmanTable::build(const uint8_t counts[16], const uint8_t* symbols, int symbolCount) {
    defined_ = false;
    if (symbolCount > 256) return false;
    std::memset(lookup_, 0, sizeof lookup_);
    std::memset(symbols_, 0, sizeof symbols_);
    std::memcpy(symbols_, symbols, size_t(symbolCount));
    int32_t code = 0;
    int index = 0;
    for (int length = 1; length <= 16; ++length) {
        const int count = counts[length - 1];
        // Added to a code, this gives its symbol index. With two codes of length 2 and one of
        // length 3, the last is 100: 2 - 4 = -2, and code 4 finds symbol 2.
        valueOffset_[length] = index - code;
        for (int i = 0; i < count; ++i, ++index, ++code) {
            if (code >= (1 << length)) return false;
            if (length <= LookupBits) {
                const int shift = LookupBits - length;
                for (int fill = 0; fill < (1 << shift); ++fill)
                    lookup_[(code << shift) | fill] = uint16_t(length << 8 | symbols_[index]);
            }
        }
        maxCode_[length] = count ? code - 1 : -1;
        code <<= 1;
    }
    buildCoefficientLookup();
    defined_ = true;
    return true;
}

void HuffmanTable::buildCoefficientLookup() {
    for (int bits = 0; bits < (1 << LookupBits); ++bits) {
        Coefficient& entry = coefficients_[bits];
        entry = {0, 0, 0};
        const int codeLength = lookup_[bits] >> 8;
        const int symbol = lookup_[bits] & 0xFF;
        const int size = symbol & 15;
        // An entry is filled only if code and value bits both fit in the lookup; otherwise its
        // length stays 0.
        if (codeLength == 0 || size == 0 || codeLength + size > LookupBits) continue;
        const int raw = (bits >> (LookupBits - codeLength - size)) & ((1 << size) - 1);
        const int value = raw < (1 << (size - 1)) ? raw - (1 << size) + 1 : raw;
        entry = {int16_t(value), uint8_t(symbol >> 4), uint8_t(codeLength + size)};
    }
}

uint8_t HuffmanTable::decodeLong(Input& input) const {
    for (int length = LookupBits + 1; length <= 16; ++length) {
        const int32_t code = int32_t(input.peekBits(length));
        if (maxCode_[length] >= 0 && code <= maxCode_[length]) {
            input.skipBits(length);
            return symbols_[(code + valueOffset_[length]) & 0xFF];
        }
    }
    // No code matched. Symbol 0 means end of block in an AC table.
    input.skipBits(16);
    return 0;
}

}  // namespace jpeg
