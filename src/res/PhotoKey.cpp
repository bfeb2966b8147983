/*
 * XORs photo bytes with a key that steps on for each byte and starts from the first stored byte,
 * which unscramblePhoto reads directly while scramblePhoto must search for it.
 */
#include "res/PhotoKey.h"

namespace {

uint8_t rotateLeft(uint8_t value, int bits) {
    return uint8_t((value << bits) | (value >> (8 - bits)));
}

// The one stored first byte whose start key turns it into the wanted plain byte.
uint8_t storedFirstByteFor(uint8_t plain) {
    // Stored 0 gives 0x5B, rotated to key 0xB6, so plain 0xB6 is stored as 0.
    for (int stored = 0; stored < 256; ++stored)
        if (uint8_t(stored ^ photoStartKey(uint8_t(stored))) == plain) return uint8_t(stored);
    return 0;  // unreachable: the mapping is one-to-one
}

}  // namespace

uint8_t photoStartKey(uint8_t firstStored) {
    return rotateLeft(uint8_t(firstStored * 55 + 0x5B), 1);
}

uint8_t photoNextKey(uint8_t key) {
    return rotateLeft(uint8_t(key * 29 + 0xC7), 3);
}

void scramblePhoto(const uint8_t* in, uint8_t* out, size_t size) {
    if (size == 0) return;
    out[0] = storedFirstByteFor(in[0]);
    // Seeded from the stored byte, not the plain one, since unscramblePhoto sees only that.
    uint8_t key = photoNextKey(photoStartKey(out[0]));
    for (size_t i = 1; i < size; ++i) {
        out[i] = in[i] ^ key;
        key = photoNextKey(key);
    }
}

void unscramblePhoto(const uint8_t* in, uint8_t* out, size_t size) {
    if (size == 0) return;
    // Taken before the loop, which overwrites in[0] when out equals in.
    uint8_t key = photoStartKey(in[0]);
    for (size_t i = 0; i < size; ++i) {
        out[i] = in[i] ^ key;
        key = photoNextKey(key);
    }
}
