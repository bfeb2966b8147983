#include "gfx/MaskedRow.h"

namespace {

// Pixels per pass over the expanded mask: bounds the stack buffer.
constexpr int chunkPixels = 256;

// The processors the game runs on differ; the loader picks the widest clone
// this one supports (the loops are the same, only the vector width differs).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PV_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define PV_VECTOR_CLONES
#endif

// The rule on n pixels (n <= chunkPixels). The mask is first spread to one
// byte per channel, so the blend is one loop over bytes. (d - s) * m is split
// into d * m and s * m, both below 65536, so each lane needs only 16 bits:
// with A = d * m and B = s * m,
//   floor((A - B) / 256) = (A >> 8) - (B >> 8) - (low byte of A < low byte of B),
// the last term being the borrow of the low bytes.
PV_VECTOR_CLONES
void blendChunk(uint8_t* dst, const uint8_t* src, const uint8_t* mask, int n) {
    uint8_t masks[chunkPixels * 3];
    for (int i = 0; i < n; ++i) {
        masks[3 * i] = mask[i];
        masks[3 * i + 1] = mask[i];
        masks[3 * i + 2] = mask[i];
    }
    const int count = 3 * n;
    for (int k = 0; k < count; ++k) {
        const uint16_t m = masks[k];
        const uint16_t a = uint16_t(dst[k] * m);
        const uint16_t b = uint16_t(src[k] * m);
        const uint8_t borrow = (a & 0xFF) < (b & 0xFF) ? 1 : 0;
        const uint8_t blended = uint8_t(src[k] + (a >> 8) - (b >> 8) - borrow);
        dst[k] = m == 255 ? dst[k] : blended;
    }
}

}  // namespace

void blendMaskedRow(uint8_t* dst, const uint8_t* src, const uint8_t* mask, int count) {
    while (count > 0) {
        const int n = count < chunkPixels ? count : chunkPixels;
        blendChunk(dst, src, mask, n);
        dst += 3 * n;
        src += 3 * n;
        mask += n;
        count -= n;
    }
}
