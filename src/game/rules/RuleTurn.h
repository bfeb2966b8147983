#pragma once
// A quarter turn of a cell: its colours move one place round, its layers stay.
#include "game/rules/RuleBoard.h"

inline constexpr int kClockwise = 1;
inline constexpr int kAnticlockwise = 0;

void turnColours(int8_t colours[kRulePositions], int direction);

// Turns the cell and points the next match search at it, as a click does once
// the turning picture has played. The cell must be active and played.
void turnCell(RuleBoard& board, int row, int column, int direction);
