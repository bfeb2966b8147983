#include <gtest/gtest.h>

#include "game/Score.h"

namespace {

constexpr int32_t kBase = 10;  // the indicator holds 0..1000

TEST(TimeIndicator, SegmentsAndColoursFollowTheValue) {
    struct Case {
        int32_t value;
        int lit;
        TimeIndicator::Colour colour;
    };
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
        if (c.lit > 0) {
            EXPECT_TRUE(indicator.segmentsTop[c.lit - 1].visible);
        }
    }
}

TEST(TimeIndicator, EveryPeriodCostsTheDecrement) {
    TimeIndicator indicator;
    indicator.setUp(kBase, 500, 50, 3);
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
    EXPECT_EQ(indicator.subtract(1500), 0);
}

TEST(TimeIndicator, ABaseOfZeroDividesByNothing) {
    TimeIndicator indicator;
    indicator.setUp(0, 50, 1, 1);
    indicator.redraw();
    EXPECT_EQ(indicator.maximum(), 100);
    EXPECT_EQ(indicator.litSegments(), 25);
}

TEST(Score, GroupsScoreMoreThanLinearlyAndRefillTheBar) {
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
        EXPECT_EQ(score.value, 510);
        EXPECT_EQ(indicator.value(), 300);
    }
    TimeIndicator indicator;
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
    EXPECT_EQ(score.value, 1550);  // 55 percent, whole divisions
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
        if (step != BonusCountdown::Waiting) {
            ++counted;
            EXPECT_EQ(countdown.shown(), 20 * counted);
        }
    }
    EXPECT_EQ(counted, 50);
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(countdown.shown(), 1000);
    EXPECT_EQ(indicator.value(), 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(countdown.step(indicator, 1000), BonusCountdown::Waiting);
}

}  // namespace
