/*
 * Carries out the running XOR in one pass, reading each source byte before writing its
 * destination, so both may be the same block.
 */
#include "config/Scramble.h"

bool xorScramble(const uint8_t* source, uint8_t* destination, size_t length, uint8_t startValue) {
    if (source == nullptr) return false;
    if (destination == nullptr) destination = const_cast<uint8_t*>(source);
    uint8_t key = startValue;
    for (size_t i = 0; i < length; ++i) {
        destination[i] = uint8_t(source[i] ^ key);
        ++key;  // wraps 255 -> 0 by the width of uint8_t
    }
    return true;
}
