/*
 * Copies the played square between the board's cells and the rules' plain copy. Size and active
 * flags go out but are not read back, so a state must return to a board with the same extent and
 * holes.
 */
#include "game/Board.h"

void Board::copyRuleState(RuleBoard& rules) const {
    rules.size = size_;
    for (int r = 0; r < RuleBoard::kMaxSide; ++r)
        for (int c = 0; c < RuleBoard::kMaxSide; ++c) {
            RuleCell& to = rules.cells[r][c];
            if (!isPlayed(r, c)) {
                // Resetting the unplayed cells keeps a reused RuleBoard from carrying over
                // contents of a larger board.
                to = RuleCell{};
                continue;
            }
            const Cell& from = cellAt(r, c);
            to.active = from.active;
            for (int p = 0; p < kPositions; ++p) {
                to.colour[p] = from.triangles[p].colour;
                to.layers[p] = from.triangles[p].layers;
                to.mark[p] = from.mark[p];
            }
        }
    rules.colours = colours;
    rules.checkArea = checkArea;
}

RuleBoard Board::ruleState() const {
    RuleBoard rules;
    copyRuleState(rules);
    return rules;
}

// Writes no sprite, so the screen shows the old content until the cells are refreshed.
void Board::takeRuleState(const RuleBoard& rules) {
    for (int r = 0; r < size_; ++r)
        for (int c = 0; c < size_; ++c) {
            Cell& to = cellAt(r, c);
            const RuleCell& from = rules.cells[r][c];
            for (int p = 0; p < kPositions; ++p) {
                to.triangles[p].colour = from.colour[p];
                to.triangles[p].layers = from.layers[p];
                to.mark[p] = from.mark[p];
            }
        }
    colours = rules.colours;
    checkArea = rules.checkArea;
}
