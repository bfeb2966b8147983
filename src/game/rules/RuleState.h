#pragma once
// Everything the rules of one level in play decide, as one value: the board,
// the indicator and the score. Copying it copies a game's whole rule state.
#include <cstdint>

#include "game/rules/IndicatorValue.h"
#include "game/rules/RuleBoard.h"

struct RuleState {
    RuleBoard board;
    IndicatorValue indicator;
    int32_t score = 0;
};
