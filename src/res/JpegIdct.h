#pragma once
// The integer 8x8 inverse DCT (the slow-but-accurate Loeffler-Ligtenberg-
// Moschytz form with 13-bit constants, 2 extra bits between the passes), so the
// game shows photos bit for bit as the common reference decoders do.
#include <cstdint>

namespace jpeg {

// Blocks whose dequantised coefficients add up (in absolute value) to at most
// this are transformed in 32-bit arithmetic, exactly; larger ones in 64-bit.
constexpr int64_t NarrowSumLimit = 8192;

// coefficients in natural order, quant the matching quantisation entries.
// Writes 8 rows of 8 samples, stride bytes apart.
void inverseDct(const int16_t coefficients[64], const uint16_t quant[64], uint8_t* out, int stride);

// The same when the caller already knows the sum of |coefficient x quant| over the block.
void inverseDct(const int16_t coefficients[64], const uint16_t quant[64], int64_t dequantisedSum, uint8_t* out,
                int stride);

// The same, always in 64-bit arithmetic (inverseDct picks 32 bits when that is exact).
void inverseDctWide(const int16_t coefficients[64], const uint16_t quant[64], uint8_t* out, int stride);

// The same for a block whose only non-zero coefficient is the DC term.
void inverseDctDcOnly(int16_t dc, uint16_t quant, uint8_t* out, int stride);

}  // namespace jpeg
