/*
 * Checks the time bar, the scoring rules and the countdown of the level bonus, with small worked
 * numbers and with values at the ends of the int32_t range. A TimeIndicator is set up with a base,
 * a starting value, a decrement and a period. Scoring a group adds to the score and refills the
 * bar, the level bonus reads how full the bar is, and the countdown empties it while the shown
 * bonus grows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/Score.h"

namespace {

constexpr int32_t kBase = 10;  // the indicator holds 0..1000

TEST(TimeIndicator, SegmentsAndColoursFollowTheValue) {
    struct Case {
        int32_t value;
        int lit;
        TimeIndicator::Colour colour;
    };
    // The full 1000 is spread over 50 segments, 20 to each, rounded down: 559 lights 27 and 560
    // lights 28. The pairs 269/270 and 559/560 sit on the colour changes; at 270 the colour
    // changes though the segment count stays 13.
    const Case cases[] = {
        {559, 27, TimeIndicator::Yellow}, {560, 28, TimeIndicator::Green}, {269, 13, TimeIndicator::Red},
        {270, 13, TimeIndicator::Yellow}, {1000, 50, TimeIndicator::Green}, {0, 0, TimeIndicator::Red},
        {19, 0, TimeIndicator::Red}, {20, 1, TimeIndicator::Red},
    };
    TimeIndicator indicator;
    for (const Case& c : cases) {
        indicator.setUp(kBase, c.value, 0, 1);
        indicator.redraw();
        EXPECT_EQ(indicator.litSegments(), c.lit) << c.value;
        EXPECT_EQ(indicator.colour(), c.colour) << c.value;
        EXPECT_EQ(indicator.isLow(), c.colour == TimeIndicator::Red);
        int shown = 0;
        for (int i = 0; i < TimeIndicator::kSegments; ++i) {
            shown += indicator.segmentsTop[i].visible;
            EXPECT_EQ(indicator.segmentsTop[i].visible, indicator.segmentsBottom[i].visible);
        }
        EXPECT_EQ(shown, c.lit);
        // With nothing lit the index would be -1.
        if (c.lit > 0) {
            EXPECT_TRUE(indicator.segmentsTop[c.lit - 1].visible);
        }
    }
}

TEST(TimeIndicator, EveryPeriodCostsTheDecrement) {
    TimeIndicator indicator;
    indicator.setUp(kBase, 500, 50, 3);
    // With a period of 3 the first two ticks are free; the third takes 50 and the sixth takes 50
    // again.
    const int32_t expected[] = {500, 500, 450, 450, 450, 400};
    for (int32_t value : expected) {
        indicator.tick();
        EXPECT_EQ(indicator.value(), value);
    }
    indicator.setUp(kBase, 30, 50, 1);
    indicator.tick();
    EXPECT_EQ(indicator.value(), 0);  // never below empty
    indicator.add(5000);
    EXPECT_EQ(indicator.value(), 1000);
    // The returned number is the value left after subtracting, not the amount taken.
    EXPECT_EQ(indicator.subtract(1500), 0);
}

// The period and its countdown are unsigned 16-bit numbers: the countdown
// wraps from 0 to 65535 and a period step comes only when it reaches 0. A
// period of 0 (a level without "Time") thus costs something once in 65536
// ticks, and a long period of 40000 once in 40000 ticks, never every tick.
TEST(TimeIndicator, LongAndZeroPeriodsCountAsUnsigned) {
    struct Case {
        int32_t period;
        int ticksPerLoss;
    };
    // Only the low 16 bits of the period count: -1 acts as 65535 and 65539 as 3. The values 32767
    // and 32768 lie on both sides of the signed 16-bit limit.
    for (const Case& c : {Case{0, 65536}, Case{32768, 32768}, Case{40000, 40000}, Case{65535, 65535},
                          Case{-1, 65535}, Case{65536 + 3, 3}, Case{32767, 32767}}) {
        TimeIndicator indicator;
        indicator.setUp(kBase, 900, 7, c.period);
        // The second round shows that the countdown starts again with the full period: 900 falls
        // to 893, then to 886.
        for (int round = 1; round <= 2; ++round) {
            for (int i = 1; i < c.ticksPerLoss; ++i) indicator.tick();
            EXPECT_EQ(indicator.value(), 900 - 7 * (round - 1)) << "period " << c.period << ", round " << round;
            indicator.tick();
            EXPECT_EQ(indicator.value(), 900 - 7 * round) << "period " << c.period << ", round " << round;
        }
    }
}

TEST(TimeIndicator, HugeNumbersSaturateInsteadOfOverflowing) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    TimeIndicator indicator;
    // A hundred times this base does not fit, so the maximum stops at kMax and the bar counts as
    // full.
    indicator.setUp(kMax, kMax, kMin, 1);
    EXPECT_EQ(indicator.maximum(), kMax);
    EXPECT_FALSE(indicator.isLow());
    indicator.tick();  // a decrement of kMin would add
    EXPECT_EQ(indicator.value(), kMax);
    indicator.add(kMax);
    EXPECT_EQ(indicator.value(), kMax);
    // Subtracting kMin means adding 2^31, which must also stop at the maximum.
    EXPECT_EQ(indicator.subtract(kMin), kMax);
    indicator.setUp(kBase, 500, 0, 1);
    indicator.add(kMin);
    EXPECT_EQ(indicator.value(), 0) << "never below empty";
    EXPECT_EQ(indicator.subtract(kMax), 0);
}

TEST(TimeIndicator, ABaseOfZeroDividesByNothing) {
    TimeIndicator indicator;
    indicator.setUp(0, 50, 1, 1);
    indicator.redraw();
    // A base of 0 gives a maximum of 100, so each segment stands for 2 and a value of 50 lights
    // 25.
    EXPECT_EQ(indicator.maximum(), 100);
    EXPECT_EQ(indicator.litSegments(), 25);
}

TEST(Score, GroupsScoreMoreThanLinearlyAndRefillTheBar) {
    // The bar starts at 300. A group of four refills 40 and each further triangle adds 15, so six
    // give 40 + 2 * 15 = 70.
    const IndicatorLevel level{300, 40, 5, 15, 3};
    struct Case {
        int size;
        int32_t points;
        int32_t refill;
    };
    for (const Case& c : {Case{4, 10, 40}, Case{5, 15, 55}, Case{6, 21, 70}}) {
        TimeIndicator indicator;
        indicator.setUp(kBase, 300, level.dec, level.period);
        Score score;
        // False means the bar was not filled by this group.
        EXPECT_FALSE(score.scoreGroup(c.size, indicator, kBase, level));
        EXPECT_EQ(score.value, c.points);
        EXPECT_EQ(indicator.value(), 300 + c.refill);
    }
}

TEST(Score, AFullIndicatorGivesFiveHundredAndStartsOver) {
    const IndicatorLevel level{300, 40, 5, 15, 3};
    for (int32_t before : {960, 999}) {  // exactly full, and clamped at full
        TimeIndicator indicator;
        indicator.setUp(kBase, before, level.dec, level.period);
        Score score;
        EXPECT_TRUE(score.scoreGroup(4, indicator, kBase, level));
        // The group's 10 points plus 500 for filling the bar.
        EXPECT_EQ(score.value, 510);
        EXPECT_EQ(indicator.value(), 300);
    }
    TimeIndicator indicator;
    // One short of full: 959 + 40 = 999, so there is no bonus and no new start.
    indicator.setUp(kBase, 959, level.dec, level.period);
    Score score;
    EXPECT_FALSE(score.scoreGroup(4, indicator, kBase, level));
    EXPECT_EQ(indicator.value(), 999);
}

TEST(Score, LeavingColoursMultiplyTheScore) {
    Score score;
    score.value = 300;
    score.colourBonus(1);
    EXPECT_EQ(score.value, 600);
    score.value = 300;
    score.colourBonus(2);
    EXPECT_EQ(score.value, 1200);
}

TEST(Score, LevelBonusIsTheIndicatorsShareOfTheBonus) {
    TimeIndicator indicator;
    Score score;
    indicator.setUp(kBase, 1000, 0, 1);
    score.levelBonus(indicator, 1000);
    EXPECT_EQ(score.value, 1000);
    indicator.setUp(kBase, 559, 0, 1);
    score.levelBonus(indicator, 1000);
    // The bonus is added to the score: 550 on top of the 1000 from the first call.
    EXPECT_EQ(score.value, 1550);  // 55 percent, whole divisions
}

// A score doubles every time a colour leaves the board; whatever happens it
// stops at the largest number instead of wrapping round to a negative one.
TEST(Score, EveryRuleSaturatesInsteadOfOverflowing) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const IndicatorLevel level{300, 40, 5, 15, 3};
    const IndicatorLevel hugeRefill{300, kMax, 5, kMax, 3};
    struct Case {
        const char* name;
        int32_t before;
        std::function<void(Score&, TimeIndicator&)> rule;
        int32_t after;
    };
    // Each starting score is close enough to a limit that the exact result would pass it. Doubling
    // kMax / 2 + 1 gives 2^31, one too many, while the huge group alone is worth about five
    // thousand million points.
    const Case cases[] = {
        {"double", kMax / 2 + 1, [](Score& s, TimeIndicator&) { s.colourBonus(1); }, kMax},
        {"double again", kMax, [](Score& s, TimeIndicator&) { s.colourBonus(1); }, kMax},
        {"three colours", kMax / 5, [](Score& s, TimeIndicator&) { s.colourBonus(3); }, kMax},
        {"negative doubled", kMin / 2 - 1, [](Score& s, TimeIndicator&) { s.colourBonus(1); }, kMin},
        {"group", kMax - 5, [&](Score& s, TimeIndicator& i) { s.scoreGroup(4, i, kBase, level); }, kMax},
        {"huge refill", kMax - 100, [&](Score& s, TimeIndicator& i) { s.scoreGroup(5, i, kBase, hugeRefill); },
         kMax},
        {"huge group", 0, [&](Score& s, TimeIndicator& i) { s.scoreGroup(100000, i, kBase, level); }, kMax},
        {"level bonus", kMax - 10, [](Score& s, TimeIndicator& i) { s.levelBonus(i, kMax); }, kMax},
    };
    for (const Case& c : cases) {
        TimeIndicator indicator;
        // At 960 a group of four fills the bar, so the group rows also go through the 500 point
        // bonus.
        indicator.setUp(kBase, 960, level.dec, level.period);
        Score score;
        score.value = c.before;
        c.rule(score, indicator);
        EXPECT_EQ(score.value, c.after) << c.name;
    }
}

TEST(Score, BonusCountdownOfAHugeBonusCountsWithoutOverflow) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    TimeIndicator indicator;
    indicator.setUp(kBase, 1000, 0, 1);
    BonusCountdown countdown;
    countdown.start();
    int32_t last = 0;
    // A hundred frames drain all 50 segments at two frames each.
    for (int frame = 0; frame < 100; ++frame) {
        countdown.step(indicator, kMax);
        EXPECT_GE(countdown.shown(), last) << "the shown bonus only grows";
        last = countdown.shown();
    }
    // Each segment's share is rounded down to 42949672, so the total is 2147483600, 47 below kMax.
    // The product needs 64 bits.
    EXPECT_EQ(countdown.shown(), 50 * ((int64_t(kMax) * 100 / 50) / 100));
}

TEST(Score, BonusCountdownDrainsOneSegmentEveryTwoFrames) {
    TimeIndicator indicator;
    indicator.setUp(kBase, 1000, 0, 1);
    BonusCountdown countdown;
    countdown.start();
    int frames = 0, counted = 0;
    BonusCountdown::Step step = BonusCountdown::Waiting;
    while (step != BonusCountdown::Finished && frames < 1000) {
        step = countdown.step(indicator, 1000);
        ++frames;
        // The step that returns Finished also drains a segment, so it counts as the fiftieth.
        if (step != BonusCountdown::Waiting) {
            ++counted;
            EXPECT_EQ(countdown.shown(), 20 * counted);
        }
    }
    EXPECT_EQ(counted, 50);
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(countdown.shown(), 1000);
    EXPECT_EQ(indicator.value(), 0);
    // Finished is reported once; later steps answer Waiting, so a caller cannot end the level
    // twice by stepping on.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(countdown.step(indicator, 1000), BonusCountdown::Waiting);
}

}  // namespace
