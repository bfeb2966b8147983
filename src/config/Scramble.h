#pragma once
// The configuration file and every save file hide their bytes behind the same
// running XOR: byte i is XORed with k(i), where k(0) is a starting value and
// k(i+1) = k(i) + 1 (mod 256). Applying it twice gives the original bytes back,
// so one routine both scrambles and descrambles.
#include <cstddef>
#include <cstdint>

// destination byte i = source byte i XOR k(i). A null destination works in
// place; a null source does nothing and returns false.
bool xorScramble(const uint8_t* source, uint8_t* destination, size_t length, uint8_t startValue);
