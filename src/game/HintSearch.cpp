/*
 * Passes the board's rule state to the hint rules and converts the cells they return into the
 * game's own index type.
 */
#include "game/HintSearch.h"

#include "game/rules/RuleHint.h"

namespace {

// An empty result stays empty, so "no cell found" reaches the caller unchanged.
std::optional<CellIndex> onBoard(const std::optional<RuleCellIndex>& cell) {
    if (!cell) return std::nullopt;
    return CellIndex{cell->row, cell->column};
}

}  // namespace

int longestRun(const Cell& cell, int colour) {
    RuleCell rules;
    rules.active = cell.active;
    for (int p = 0; p < kPositions; ++p) rules.colour[p] = cell.triangles[p].colour;
    // The RuleCell argument selects the rules' overload, so this is not a recursive call.
    return longestRun(rules, colour);
}

bool isPromising(const Board& board, int row, int column, int position) {
    return isPromising(board.ruleState(), row, column, position);
}

std::optional<CellIndex> firstPromisingFrom(const Board& board, int row, int column) {
    return onBoard(firstPromisingFrom(board.ruleState(), row, column));
}

std::optional<CellIndex> findHintCell(const Board& board, Random& random) {
    return onBoard(findHintCell(board.ruleState(), random));
}
