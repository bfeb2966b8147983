/*
 * Runs the score rules on the indicator's bar and, after a level, drains the bar while a caption
 * value counts up.
 */
#include "game/Score.h"

#include "game/ScoreArithmetic.h"

bool Score::scoreGroup(int n, TimeIndicator& indicator, int32_t indicatorBase, const IndicatorLevel& level) {
    const bool full = ::scoreGroup(value, n, indicator.bar(), indicatorBase, level);
    indicator.redraw();
    return full;
}

void Score::colourBonus(int count) { scoreColourBonus(value, count); }

void Score::levelBonus(const TimeIndicator& indicator, int32_t indicatorBonus) {
    scoreLevelBonus(value, indicator.bar(), indicatorBonus);
}

BonusCountdown::Step BonusCountdown::step(TimeIndicator& indicator, int32_t indicatorBonus) {
    countdown_ -= 1;
    if (countdown_ >= 1) return Waiting;
    // From 2, one call waits and the next gets here, so a segment drains every second call.
    countdown_ = 2;
    indicator.subtract(indicator.maximum() / TimeIndicator::kSegments);
    indicator.redraw();
    // A bonus of 1000 adds 1000 * 100 / 50 / 100 = 20 a step; the 64-bit product cannot overflow.
    shown_ = saturatedAdd(shown_, (int64_t(indicatorBonus) * 100 / TimeIndicator::kSegments) / 100);
    if (indicator.value() != 0) return Counted;
    countdown_ = 1000000;  // stops the count-down
    return Finished;
}
