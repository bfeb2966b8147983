/*
 * Pins the exact integer results of the fixed-point type, its square roots and the sine table.
 * Values are compared mostly as raw numbers, in units of 1/256, so that a changed rounding
 * direction shows up even when the error is a single unit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gfx/Fixed.h"
#include "gfx/SineTable.h"

namespace {

Fixed raw(int32_t v) { return Fixed::fromRaw(v); }

TEST(Fixed, ConversionsRoundAsDocumented) {
    struct Case {
        int32_t raw, toInt, roundToInt, fraction;
    };
    // toInt rounds down, roundToInt rounds to nearest with halves going up, and fraction is the
    // distance above toInt. So raw -257 gives -2 and 255, because -2 * 256 + 255 = -257, while
    // -128, minus one half, rounds to 0 and -129 to -1.
    const Case cases[] = {
        {0, 0, 0, 0},          {256, 1, 1, 0},        {383, 1, 1, 127},    {384, 1, 2, 128},
        {-1, -1, 0, 255},      {-64, -1, 0, 192},     {-128, -1, 0, 128},  {-129, -1, -1, 127},
        {-256, -1, -1, 0},     {-257, -2, -1, 255},   {2688, 10, 11, 128},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(raw(c.raw).toInt(), c.toInt) << c.raw;
        EXPECT_EQ(raw(c.raw).roundToInt(), c.roundToInt) << c.raw;
        EXPECT_EQ(raw(c.raw).fraction(), c.fraction) << c.raw;
    }
    EXPECT_EQ(Fixed::fromInt(-3).raw, -768);
}

TEST(Fixed, ArithmeticKeepsEightFractionBits) {
    EXPECT_EQ((raw(384) * raw(640)).raw, 960);   // 1.5 * 2.5 = 3.75
    EXPECT_EQ((raw(-384) * raw(640)).raw, -960);
    EXPECT_EQ((raw(1) * raw(1)).raw, 0);         // below the precision
    EXPECT_EQ((raw(-1) * raw(1)).raw, -1);       // the shift rounds down
    EXPECT_EQ((Fixed::fromInt(7) / Fixed::fromInt(2)).raw, 896);
    EXPECT_EQ((Fixed::fromInt(1) / Fixed::fromInt(3)).raw, 85);
    EXPECT_EQ((Fixed::fromInt(-1) / Fixed::fromInt(3)).raw, -85);  // toward zero
    EXPECT_EQ((raw(-5) + raw(3) - raw(1)).raw, -3);
    EXPECT_EQ((-raw(5)).raw, -5);
    EXPECT_LT(raw(-1), raw(0));
}

// The raw product of 200 * 200 is 51200 * 51200 = 2621440000, above the signed 32-bit maximum,
// until the shift by 8 brings it back into range.
TEST(Fixed, ResultsInRangeAreExactEvenWhenTheProductIsNot) {
    // 200 * 200 and 30000 / 2 overflow a 32-bit intermediate but fit as results.
    EXPECT_EQ((Fixed::fromInt(200) * Fixed::fromInt(200)).toInt(), 40000);
    EXPECT_EQ((Fixed::fromInt(30000) / Fixed::fromInt(2)).toInt(), 15000);
}

TEST(Fixed, DivisionByZeroAnswersZero) {
    EXPECT_EQ((Fixed::fromInt(5) / Fixed{}).raw, 0);
}

TEST(Fixed, SquareRootsFollowTheirNewtonSteps) {
    EXPECT_EQ(sqrtFixed(Fixed::fromInt(4)).raw, 512);
    EXPECT_EQ(sqrtFixed(Fixed::fromInt(2)).raw, 362);
    EXPECT_EQ(sqrtFixed(Fixed::fromInt(100)).raw, 2560);
    EXPECT_EQ(sqrtFixed(raw(16)).raw, 64);  // 1/16 through 1 / sqrt(16)
    EXPECT_EQ(sqrtFixed(Fixed{}).raw, 0);
    EXPECT_EQ(sqrtFixed(raw(-5)).raw, 0);
    EXPECT_EQ(sqrtWhole(Fixed::fromInt(10000)).raw, 100 * 256);
    EXPECT_EQ(sqrtWhole(Fixed::fromInt(1000000)).raw, 1000 * 256);
    EXPECT_EQ(sqrtWhole(Fixed::fromInt(2)).raw, 256);  // whole numbers truncate
    EXPECT_EQ(sqrtWhole(raw(16)).raw, 64);
    EXPECT_EQ(sqrtWhole(raw(-1)).raw, 0);
}

// Raw 64 to 127 is 0.25 up to just under 0.5, which rounds to the whole number 0. Smaller values
// need not give 0: raw 16 answers 64 in the test above.
TEST(Fixed, WholeRootOfValuesRoundingToZeroIsZero) {
    for (int32_t v = 64; v < 128; ++v) EXPECT_EQ(sqrtWhole(raw(v)).raw, 0) << v;
}

TEST(Fixed, SquareRootsStayCloseOverAWideRange) {
    for (int n = 1; n <= 30000; n += 7) {
        const Fixed root = sqrtFixed(Fixed::fromInt(n));
        const double expected = std::sqrt(static_cast<double>(n)) * 256.0;
        // The allowance is one percent plus two raw units; the constant part matters for small
        // roots, where one percent of 256 is under three units.
        EXPECT_NEAR(root.raw, expected, expected * 0.01 + 2) << n;
    }
}

TEST(SineTable, HoldsTruncatedSinesWithTheTwoTunedEntries) {
    const int start[] = {0, 4, 8, 13, 17, 22, 26, 31, 35, 40};
    for (int d = 0; d < 10; ++d) EXPECT_EQ(sine(d).raw, start[d]) << d;
    struct Case {
        int degrees, value;
    };
    // Angles past a full turn wrap, so 450 answers as 90. The negative angles listed answer as
    // their positive counterparts: -90 gives 256 like 90, and -390 gives 128 like 30.
    const Case cases[] = {{90, 256},  {270, -256}, {450, 256}, {-90, 256}, {30, 128},  {330, -127},
                          {150, 127}, {210, -128}, {359, -4},  {-30, 128}, {-390, 128}, {720, 0}};
    for (const Case& c : cases) EXPECT_EQ(sine(c.degrees).raw, c.value) << c.degrees;
}

}  // namespace
