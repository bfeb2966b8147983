#pragma once
// The score rules and what a match does to the indicator. The game screen
// decides when each runs and shows the results (sounds, the +500 pop-up, the
// score display); a robot looking ahead runs them on its copies.
#include <cstdint>

#include "game/rules/IndicatorValue.h"

// The per-level indicator numbers.
struct IndicatorLevel {
    int32_t pos = 0;     // starting value
    int32_t inc = 0;     // refill for a group of four
    int32_t dec = 0;     // loss per period
    int32_t mult = 0;    // extra refill per triangle beyond four
    int32_t period = 0;  // frames (Arcade) or turns (Strategy) per loss
};

inline constexpr int32_t kFullIndicatorPoints = 500;

// A removed group of n triangles: points and refill. True when the indicator
// reached its top: +500 and it starts over from its level start.
bool scoreGroup(int32_t& score, int n, IndicatorValue& indicator, int32_t indicatorBase, const IndicatorLevel& level);
// `count` colours left the board at once.
void scoreColourBonus(int32_t& score, int count);
// On completing a level: the indicator's percentage of the level bonus.
void scoreLevelBonus(int32_t& score, const IndicatorValue& indicator, int32_t indicatorBonus);
