#include "res/JpegIdct.h"

namespace jpeg {
namespace {

constexpr int ConstBits = 13;
constexpr int Pass1Bits = 2;

constexpr int64_t Fix_0_298631336 = 2446;
constexpr int64_t Fix_0_390180644 = 3196;
constexpr int64_t Fix_0_541196100 = 4433;
constexpr int64_t Fix_0_765366865 = 6270;
constexpr int64_t Fix_0_899976223 = 7373;
constexpr int64_t Fix_1_175875602 = 9633;
constexpr int64_t Fix_1_501321110 = 12299;
constexpr int64_t Fix_1_847759065 = 15137;
constexpr int64_t Fix_1_961570560 = 16069;
constexpr int64_t Fix_2_053119869 = 16819;
constexpr int64_t Fix_2_562915447 = 20995;
constexpr int64_t Fix_3_072711026 = 25172;

// Rounded arithmetic shift. Corrupt streams can make any value, so all
// intermediate sums are 64-bit and narrowed only where the workspace keeps them.
constexpr int64_t descale(int64_t x, int n) { return (x + (int64_t(1) << (n - 1))) >> n; }

uint8_t toSample(int64_t x) {
    const int64_t v = descale(x, ConstBits + Pass1Bits + 3) + 128;
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// One 1-D pass over 8 values v0..v7 (already dequantised / from the workspace);
// outputs o[0..7] before the final descale.
struct Butterfly {
    int64_t out[8];
    Butterfly(int64_t v0, int64_t v1, int64_t v2, int64_t v3, int64_t v4, int64_t v5, int64_t v6,
              int64_t v7) {
        // Even part.
        int64_t z1 = (v2 + v6) * Fix_0_541196100;
        const int64_t tmp2e = z1 - v6 * Fix_1_847759065;
        const int64_t tmp3e = z1 + v2 * Fix_0_765366865;
        const int64_t tmp0e = (v0 + v4) * (int64_t(1) << ConstBits);
        const int64_t tmp1e = (v0 - v4) * (int64_t(1) << ConstBits);
        const int64_t tmp10 = tmp0e + tmp3e, tmp13 = tmp0e - tmp3e;
        const int64_t tmp11 = tmp1e + tmp2e, tmp12 = tmp1e - tmp2e;
        // Odd part.
        int64_t tmp0 = v7, tmp1 = v5, tmp2 = v3, tmp3 = v1;
        z1 = tmp0 + tmp3;
        int64_t z2 = tmp1 + tmp2, z3 = tmp0 + tmp2, z4 = tmp1 + tmp3;
        const int64_t z5 = (z3 + z4) * Fix_1_175875602;
        tmp0 *= Fix_0_298631336;
        tmp1 *= Fix_2_053119869;
        tmp2 *= Fix_3_072711026;
        tmp3 *= Fix_1_501321110;
        z1 *= -Fix_0_899976223;
        z2 *= -Fix_2_562915447;
        z3 = z3 * -Fix_1_961570560 + z5;
        z4 = z4 * -Fix_0_390180644 + z5;
        tmp0 += z1 + z3;
        tmp1 += z2 + z4;
        tmp2 += z2 + z3;
        tmp3 += z1 + z4;
        out[0] = tmp10 + tmp3;
        out[7] = tmp10 - tmp3;
        out[1] = tmp11 + tmp2;
        out[6] = tmp11 - tmp2;
        out[2] = tmp12 + tmp1;
        out[5] = tmp12 - tmp1;
        out[3] = tmp13 + tmp0;
        out[4] = tmp13 - tmp0;
    }
};

}  // namespace

void inverseDct(const int16_t* in, const uint16_t* quant, uint8_t* out, int stride) {
    int32_t work[64];
    for (int column = 0; column < 8; ++column) {
        const int16_t* c = in + column;
        const uint16_t* q = quant + column;
        int32_t* w = work + column;
        if (!(c[8] | c[16] | c[24] | c[32] | c[40] | c[48] | c[56])) {
            const auto dc = int32_t(int64_t(c[0]) * q[0] * (1 << Pass1Bits));
            for (int row = 0; row < 8; ++row) w[row * 8] = dc;
            continue;
        }
        const Butterfly b(int64_t(c[0]) * q[0], int64_t(c[8]) * q[8], int64_t(c[16]) * q[16],
                          int64_t(c[24]) * q[24], int64_t(c[32]) * q[32], int64_t(c[40]) * q[40],
                          int64_t(c[48]) * q[48], int64_t(c[56]) * q[56]);
        for (int row = 0; row < 8; ++row) w[row * 8] = int32_t(descale(b.out[row], ConstBits - Pass1Bits));
    }
    for (int row = 0; row < 8; ++row, out += stride) {
        const int32_t* w = work + row * 8;
        if (!(w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7])) {
            const int64_t v = descale(w[0], Pass1Bits + 3) + 128;
            const auto sample = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
            for (int i = 0; i < 8; ++i) out[i] = sample;
            continue;
        }
        const Butterfly b(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
        for (int i = 0; i < 8; ++i) out[i] = toSample(b.out[i]);
    }
}

void inverseDctDcOnly(int16_t dc, uint16_t quant, uint8_t* out, int stride) {
    const auto w = int32_t(int64_t(dc) * quant * (1 << Pass1Bits));
    const int64_t v = descale(w, Pass1Bits + 3) + 128;
    const auto sample = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
    for (int row = 0; row < 8; ++row, out += stride)
        for (int i = 0; i < 8; ++i) out[i] = sample;
}

}  // namespace jpeg
