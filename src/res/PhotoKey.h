#pragma once
// The running XOR key of the photo files. The game reads them through
// DataStream; the asset generator and pivolta-tool write them with the same
// functions, so both sides can never drift apart.
#include <cstddef>
#include <cstdint>

// Key for stored byte 0, derived from that stored byte itself. The mapping
// stored -> stored ^ photoStartKey(stored) is one-to-one, so every first plain
// byte has exactly one stored form.
uint8_t photoStartKey(uint8_t firstStored);

// Key of the next byte from the key of this one (a full cycle of all 256 values).
uint8_t photoNextKey(uint8_t key);

// plain -> stored. out may equal in.
void scramblePhoto(const uint8_t* in, uint8_t* out, size_t size);

// stored -> plain, the same transformation DataStream applies while reading. out may equal in.
void unscramblePhoto(const uint8_t* in, uint8_t* out, size_t size);
