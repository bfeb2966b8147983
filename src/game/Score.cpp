#include "game/Score.h"

#include "game/ScoreArithmetic.h"

bool Score::scoreGroup(int n, TimeIndicator& indicator, int32_t indicatorBase, const IndicatorLevel& level) {
    value = saturatedAdd(value, int64_t(n) * (int64_t(n) + 1) / 2);
    indicator.add(saturated(int64_t(level.mult) * (int64_t(n) - 4) + level.inc));
    indicator.redraw();
    if (!indicator.isFull()) return false;
    value = saturatedAdd(value, kFullIndicatorPoints);
    indicator.setUp(indicatorBase, level.pos, level.dec, level.period);
    indicator.redraw();
    return true;
}

void Score::colourBonus(int count) {
    if (count > 0) value = saturated(int64_t(value) * 2 * count);
}

void Score::levelBonus(const TimeIndicator& indicator, int32_t indicatorBonus) {
    value = saturatedAdd(value, int64_t(indicator.value() / indicator.base()) * indicatorBonus / 100);
}

BonusCountdown::Step BonusCountdown::step(TimeIndicator& indicator, int32_t indicatorBonus) {
    countdown_ -= 1;
    if (countdown_ >= 1) return Waiting;
    countdown_ = 2;
    indicator.subtract(indicator.maximum() / TimeIndicator::kSegments);
    indicator.redraw();
    shown_ = saturatedAdd(shown_, (int64_t(indicatorBonus) * 100 / TimeIndicator::kSegments) / 100);
    if (indicator.value() != 0) return Counted;
    countdown_ = 1000000;  // stops the count-down
    return Finished;
}
