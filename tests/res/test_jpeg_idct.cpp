// The inverse DCT takes a 32-bit path for ordinary blocks and a 64-bit path
// for blocks whose coefficients could overflow 32 bits. Both must give the
// same samples wherever the 32-bit path is chosen, including the worst
// sign patterns right at its limit.
#include "res/JpegIdct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <random>

namespace {

using Block = std::array<int16_t, 64>;
using Samples = std::array<uint8_t, 64>;

Samples run(void (*idct)(const int16_t*, const uint16_t*, uint8_t*, int), const Block& block,
            const std::array<uint16_t, 64>& quant) {
    Samples out{};
    idct(block.data(), quant.data(), out.data(), 8);
    return out;
}

// A block whose dequantised coefficients add up (in absolute value) to exactly `total`.
Block blockWithL1(std::mt19937& rng, int nonZero, int total, const std::array<uint16_t, 64>& quant) {
    Block block{};
    std::uniform_int_distribution<int> position(0, 63);
    int left = total;
    for (int i = 0; i < nonZero && left > 0; ++i) {
        const int at = i == 0 ? 0 : position(rng);
        const int share = i == nonZero - 1 ? left : int(rng() % unsigned(left + 1));
        const int value = share / quant[size_t(at)];
        block[size_t(at)] = int16_t((rng() & 1) ? value : -value);
        left -= value * quant[size_t(at)];
    }
    return block;
}

TEST(JpegIdct, NarrowAndWideArithmeticAgreeUpToTheNarrowLimit) {
    std::mt19937 rng(2024);
    std::array<uint16_t, 64> ones{};
    ones.fill(1);
    std::array<uint16_t, 64> mixed{};
    for (size_t i = 0; i < 64; ++i) mixed[i] = uint16_t(1 + (i * 7) % 23);
    for (const auto* quant : {&ones, &mixed}) {
        for (int trial = 0; trial < 4000; ++trial) {
            const Block block = blockWithL1(rng, 1 + trial % 64, 8192 - trial % 50, *quant);
            ASSERT_EQ(run(jpeg::inverseDct, block, *quant), run(jpeg::inverseDctWide, block, *quant)) << trial;
        }
    }
    // Worst cases: all the weight in one or two inputs of one column and one row, every sign pattern.
    for (int first = 0; first < 64; ++first) {
        for (int second = 0; second < 64; second += 9) {
            for (int signs = 0; signs < 4; ++signs) {
                Block block{};
                block[size_t(first)] = int16_t(signs & 1 ? -4096 : 4096);
                block[size_t(second)] = int16_t(block[size_t(second)] + (signs & 2 ? -4096 : 4096));
                ASSERT_EQ(run(jpeg::inverseDct, block, ones), run(jpeg::inverseDctWide, block, ones))
                    << first << " " << second << " " << signs;
            }
        }
    }
}

// The 32-bit path works on all columns, then all rows, at once, without the
// zero shortcuts of the plain one: every pattern of zero and non-zero columns
// and rows must still round the same, for photo-like and for saturating blocks.
TEST(JpegIdct, LaneTransformMatchesThePlainOneForEveryShapeOfBlock) {
    struct Shape {
        const char* name;
        int columns;   // non-zero inputs confined to the first `columns` columns
        int rows;      // ... and the first `rows` rows
        int density;   // one in `density` of those positions is non-zero
        int maxValue;  // |coefficient| before the sum limit scales it down
    };
    constexpr Shape shapes[] = {
        {"low corner", 2, 2, 1, 300},  {"first row", 8, 1, 1, 200},    {"first column", 1, 8, 1, 200},
        {"sparse", 8, 8, 9, 100},      {"dense", 8, 8, 1, 40},         {"dense small", 8, 8, 1, 3},
        {"one high", 8, 8, 64, 2000},  {"saturating", 4, 4, 1, 1000},
    };
    std::mt19937 rng(17);
    std::array<uint16_t, 64> quant{};
    for (size_t i = 0; i < 64; ++i) quant[i] = uint16_t(1 + (i * 5) % 11);
    for (const Shape& shape : shapes) {
        for (int trial = 0; trial < 2000; ++trial) {
            Block block{};
            int64_t sum = 0;
            for (int row = 0; row < shape.rows; ++row)
                for (int column = 0; column < shape.columns; ++column) {
                    if (int(rng() % unsigned(shape.density)) != 0) continue;
                    const auto at = size_t(row * 8 + column);
                    const int magnitude = int(rng() % unsigned(shape.maxValue + 1));
                    if (sum + int64_t(magnitude) * quant[at] > jpeg::NarrowSumLimit) continue;
                    block[at] = int16_t((rng() & 1) ? magnitude : -magnitude);
                    sum += int64_t(magnitude) * quant[at];
                }
            ASSERT_EQ(run(jpeg::inverseDct, block, quant), run(jpeg::inverseDctWide, block, quant))
                << shape.name << " " << trial;
        }
    }
}

TEST(JpegIdct, DcOnlyBlocksAreFlatAndRoundLikeTheFullTransform) {
    std::array<uint16_t, 64> quant{};
    quant.fill(3);
    for (int dc = -400; dc <= 400; dc += 7) {
        Block block{};
        block[0] = int16_t(dc);
        Samples flat{};
        jpeg::inverseDctDcOnly(block[0], quant[0], flat.data(), 8);
        EXPECT_EQ(flat, run(jpeg::inverseDct, block, quant)) << dc;
        const int expected = std::clamp(int(std::floor(dc * 3 / 8.0 + 0.5)) + 128, 0, 255);
        EXPECT_EQ(flat[0], expected) << dc;
    }
}

TEST(JpegIdct, HugeCorruptCoefficientsOnlyClamp) {
    Block block{};
    block.fill(32767);
    block[9] = -32768;
    std::array<uint16_t, 64> quant{};
    quant.fill(65535);
    const Samples out = run(jpeg::inverseDct, block, quant);  // would overflow 32 bits; must not crash
    EXPECT_EQ(out, run(jpeg::inverseDctWide, block, quant));
}

}  // namespace
