/*
 * Rotates a cell's colours through a copy, so none is overwritten before it is read.
 */
#include "game/rules/RuleTurn.h"

void turnColours(int8_t colours[kRulePositions], int direction) {
    int8_t old[kRulePositions];
    for (int p = 0; p < kRulePositions; ++p) old[p] = colours[p];
    // Clockwise, colours 1 2 3 4 become 4 1 2 3; otherwise 2 3 4 1.
    const int from = direction == kClockwise ? 3 : 1;
    for (int p = 0; p < kRulePositions; ++p) colours[p] = old[(p + from) % kRulePositions];
}

void turnCell(RuleBoard& board, int row, int column, int direction) {
    board.checkArea.reset();
    board.checkArea.setSingle(row, column);
    turnColours(board.at(row, column).colour, direction);
}
