/*
 * Turns removed groups, vanished colours and a finished level into points, updating the caller's
 * score in place and holding it within 32 bits.
 */
#include "game/rules/RuleScore.h"

bool scoreGroup(int32_t& score, int n, IndicatorValue& indicator, int32_t indicatorBase, const IndicatorLevel& level) {
    // A triangular number: 4 triangles earn 10 points, 5 earn 15.
    score = saturatedAdd(score, int64_t(n) * (int64_t(n) + 1) / 2);
    indicator.add(saturated(int64_t(level.mult) * (int64_t(n) - 4) + level.inc));
    if (!indicator.isFull()) return false;
    score = saturatedAdd(score, kFullIndicatorPoints);
    indicator.setUp(indicatorBase, level.pos, level.dec, level.period);
    return true;
}

void scoreColourBonus(int32_t& score, int count) {
    // With count 2, a score of 100 becomes 400.
    if (count > 0) score = saturated(int64_t(score) * 2 * count);
}

void scoreLevelBonus(int32_t& score, const IndicatorValue& indicator, int32_t indicatorBonus) {
    score = saturatedAdd(score, int64_t(indicator.value() / indicator.base()) * indicatorBonus / 100);
}
