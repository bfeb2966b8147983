/*
 * Pins the generator's first results for one seed and ties below to next, including the zero case.
 */
#include <gtest/gtest.h>

#include "game/Random.h"

TEST(Random, SeedOneGivesTheKnownFirstResults) {
    Random random(1);
    EXPECT_EQ(random.next(), 16838);
    EXPECT_EQ(random.next(), 5758);
}

TEST(Random, BelowStaysInRangeAndDrawsOnce) {
    Random a(99), b(99);
    for (int n : {1, 2, 3, 4, 100, 65535}) {
        const int value = a.below(n);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, n);
        // A second draw inside below would put the generators out of step for later n.
        EXPECT_EQ(value, b.next() % n);
    }
}

TEST(Random, BelowZeroNeitherDividesNorDraws) {
    Random random(7);
    const uint32_t before = random.state();
    EXPECT_EQ(random.below(0), 0);
    EXPECT_EQ(random.state(), before);
}
