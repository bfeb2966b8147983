#include "res/JpegIdct.h"

#include <cstdlib>
#include <cstring>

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

// Rounded arithmetic shift.
template <typename T>
constexpr T descale(T x, int n) {
    return (x + (T(1) << (n - 1))) >> n;
}

template <typename T>
uint8_t toSample(T x) {
    const T v = descale<T>(x, ConstBits + Pass1Bits + 3) + 128;
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// One 1-D pass over 8 values v0..v7; out[0..7] before the final descale.
template <typename T>
struct Butterfly {
    T out[8];
    Butterfly(T v0, T v1, T v2, T v3, T v4, T v5, T v6, T v7) {
        // Even part.
        T z1 = (v2 + v6) * T(Fix_0_541196100);
        const T tmp2e = z1 - v6 * T(Fix_1_847759065);
        const T tmp3e = z1 + v2 * T(Fix_0_765366865);
        const T tmp0e = (v0 + v4) * (T(1) << ConstBits);
        const T tmp1e = (v0 - v4) * (T(1) << ConstBits);
        const T tmp10 = tmp0e + tmp3e, tmp13 = tmp0e - tmp3e;
        const T tmp11 = tmp1e + tmp2e, tmp12 = tmp1e - tmp2e;
        // Odd part.
        T tmp0 = v7, tmp1 = v5, tmp2 = v3, tmp3 = v1;
        z1 = tmp0 + tmp3;
        T z2 = tmp1 + tmp2, z3 = tmp0 + tmp2, z4 = tmp1 + tmp3;
        const T z5 = (z3 + z4) * T(Fix_1_175875602);
        tmp0 *= T(Fix_0_298631336);
        tmp1 *= T(Fix_2_053119869);
        tmp2 *= T(Fix_3_072711026);
        tmp3 *= T(Fix_1_501321110);
        z1 *= -T(Fix_0_899976223);
        z2 *= -T(Fix_2_562915447);
        z3 = z3 * -T(Fix_1_961570560) + z5;
        z4 = z4 * -T(Fix_0_390180644) + z5;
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

// Both passes in arithmetic of type T. 32-bit is exact whenever the block's
// dequantised coefficients add up (in absolute value) to at most NarrowSumLimit:
// the largest weight any input has in any intermediate sum is below 2^15, so
// pass 1 stays below 2^28 and pass 2 (whose row inputs then sum to at most
// 2^16) below 2^31. Corrupt streams can exceed that and take the 64-bit path.
template <typename T>
void idctPasses(const int16_t* in, const uint16_t* quant, uint8_t* out, int stride) {
    int32_t work[64];
    for (int column = 0; column < 8; ++column) {
        const int16_t* c = in + column;
        const uint16_t* q = quant + column;
        int32_t* w = work + column;
        if (!(c[8] | c[16] | c[24] | c[32] | c[40] | c[48] | c[56])) {
            const auto dc = int32_t(T(c[0]) * T(q[0]) * (1 << Pass1Bits));
            for (int row = 0; row < 8; ++row) w[row * 8] = dc;
            continue;
        }
        // |16-bit coefficient x 16-bit quantiser| < 2^31, so even T = int32_t holds every product.
        const Butterfly<T> b(T(c[0]) * T(q[0]), T(c[8]) * T(q[8]), T(c[16]) * T(q[16]), T(c[24]) * T(q[24]),
                             T(c[32]) * T(q[32]), T(c[40]) * T(q[40]), T(c[48]) * T(q[48]), T(c[56]) * T(q[56]));
        for (int row = 0; row < 8; ++row) w[row * 8] = int32_t(descale<T>(b.out[row], ConstBits - Pass1Bits));
    }
    for (int row = 0; row < 8; ++row, out += stride) {
        const int32_t* w = work + row * 8;
        if (!(w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7])) {
            const int64_t v = descale<int64_t>(w[0], Pass1Bits + 3) + 128;
            const auto sample = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
            for (int i = 0; i < 8; ++i) out[i] = sample;
            continue;
        }
        const Butterfly<T> b(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
        for (int i = 0; i < 8; ++i) out[i] = toSample<T>(b.out[i]);
    }
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PV_IDCT_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define PV_IDCT_VECTOR_CLONES
#endif

// The butterfly on eight independent 1-D transforms at once: lane l of every
// array is one transform, so the loop is plain lane-wise arithmetic the
// compiler turns into vector code. in[k][l] is input k of transform l,
// out[k][l] its output k before the final descale.
using Lanes = int32_t[8][8];

inline void butterflyLanes(const Lanes& in, Lanes& out) {
    for (int l = 0; l < 8; ++l) {
        const Butterfly<int32_t> b(in[0][l], in[1][l], in[2][l], in[3][l], in[4][l], in[5][l], in[6][l], in[7][l]);
        for (int k = 0; k < 8; ++k) out[k][l] = b.out[k];
    }
}

// One step of the 8 x 8 byte transpose: words i and i + distance (i in the
// lower half of each group of 2 x distance) swap the off-diagonal blocks.
inline void swapBlocks(uint64_t words[8], int distance, int bits, uint64_t mask) {
    for (int i = 0; i < 8; ++i) {
        if (i & distance) continue;
        const uint64_t t = ((words[i] >> bits) ^ words[i + distance]) & mask;
        words[i] ^= t << bits;
        words[i + distance] ^= t;
    }
}

// The 32-bit transform without the zero shortcuts: the same sums as
// idctPasses<int32_t> (a zero column or row gives exactly what its shortcut
// gives), done for all columns and then all rows together.
PV_IDCT_VECTOR_CLONES
void idctNarrowLanes(const int16_t* in, const uint16_t* quant, uint8_t* out, int stride) {
    Lanes a, b;
    // Pass 1, lanes = columns: a[k][column] = coefficient of row k, dequantised.
    for (int i = 0; i < 64; ++i) a[i >> 3][i & 7] = int32_t(in[i]) * int32_t(quant[i]);
    butterflyLanes(a, b);
    // b[row][column]; pass 2 wants lanes = rows: a[column][row].
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            a[column][row] = descale<int32_t>(b[row][column], ConstBits - Pass1Bits);
    butterflyLanes(a, b);
    // b[column][row] before the final descale.
    uint8_t samples[8][8];
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 8; ++row) {
            const int32_t v = descale<int32_t>(b[column][row], ConstBits + Pass1Bits + 3) + 128;
            samples[column][row] = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
        }
    // Each column's eight samples as one word (byte r = row r), transposed in
    // three swaps of ever smaller blocks: then word r is row r.
    uint64_t words[8];
    std::memcpy(words, samples, sizeof words);
    swapBlocks(words, 4, 32, 0x00000000FFFFFFFFull);
    swapBlocks(words, 2, 16, 0x0000FFFF0000FFFFull);
    swapBlocks(words, 1, 8, 0x00FF00FF00FF00FFull);
    for (int row = 0; row < 8; ++row, out += stride) std::memcpy(out, &words[row], 8);
}

}  // namespace

int64_t dequantisedSum(const int16_t* in, const uint16_t* quant) {
    int64_t sum = 0;
    for (int i = 0; i < 64; ++i) sum += std::abs(int64_t(in[i]) * quant[i]);
    return sum;
}

void inverseDct(const int16_t* in, const uint16_t* quant, uint8_t* out, int stride) {
    inverseDct(in, quant, dequantisedSum(in, quant), out, stride);
}

void inverseDct(const int16_t* in, const uint16_t* quant, int64_t sum, uint8_t* out, int stride) {
    if (sum <= NarrowSumLimit) idctNarrowLanes(in, quant, out, stride);
    else idctPasses<int64_t>(in, quant, out, stride);
}

void inverseDctWide(const int16_t* in, const uint16_t* quant, uint8_t* out, int stride) {
    idctPasses<int64_t>(in, quant, out, stride);
}

void inverseDctDcOnly(int16_t dc, uint16_t quant, uint8_t* out, int stride) {
    const auto w = int32_t(int64_t(dc) * quant * (1 << Pass1Bits));
    const int64_t v = descale<int64_t>(w, Pass1Bits + 3) + 128;
    const auto sample = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
    for (int row = 0; row < 8; ++row, out += stride)
        for (int i = 0; i < 8; ++i) out[i] = sample;
}

}  // namespace jpeg
