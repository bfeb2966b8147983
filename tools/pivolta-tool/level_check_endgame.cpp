#include "level_check_endgame.h"

#include <algorithm>
#include <iterator>

#include "game/rules/RuleTurn.h"

namespace levelcheck {
namespace {

// Every search here plays its turns on a copy of the board it starts from.
TrialOutcome tryOn(RuleBoard& copy, const RuleBoard& from, const Turn& turn, Random& random, int levelColours) {
    copy = from;
    return playTurn(copy, turn, random, levelColours);
}

bool holdsLayer(const RuleCell& cell) {
    if (!cell.active) return false;
    for (int8_t l : cell.layers)
        if (l > 0) return true;
    return false;
}

}  // namespace

// The layered cells and their four neighbours: where the colours for the
// last peels come from. The other cells within kStirReach of a layered one
// go in farther_, for a stir when nothing nearer can move.
void EndgameSearch::collectTurns(const RuleBoard& board) {
    turns_.clear();
    farther_.clear();
    for (auto& row : near_) std::fill(std::begin(row), std::end(row), false);
    bool within[RuleBoard::kMaxSide][RuleBoard::kMaxSide] = {};
    int layered = 0;
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c) {
            if (!holdsLayer(board.at(r, c))) continue;
            if (++layered > kEndgameLayeredCells) {
                turns_.clear();
                return;
            }
            constexpr int kSteps[][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& step : kSteps) {
                const int row = r + step[0];
                const int column = c + step[1];
                if (board.isPlayed(row, column)) near_[row][column] = true;
            }
            for (int row = r - kStirReach; row <= r + kStirReach; ++row)
                for (int column = c - kStirReach; column <= c + kStirReach; ++column)
                    if (board.isPlayed(row, column)) within[row][column] = true;
        }
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c) {
            if (!worthTurning(board, r, c)) continue;
            std::vector<Turn>& list = near_[r][c] ? turns_ : farther_;
            if (near_[r][c] || within[r][c])
                for (int d : {1, 0}) list.push_back({r, c, d});
        }
}

std::optional<Turn> EndgameSearch::find(const RuleBoard& board, Random& random, int levelColours) {
    collectTurns(board);
    if (turns_.empty()) return std::nullopt;
    if (const auto plan = setUps_.find(board))
        if (const auto first = firstStep(board, *plan, random, levelColours)) return first;
    if (const auto pair = bestPair(board, random, levelColours)) return pair;
    if (const auto unlock = unlocks_.find(board, random, levelColours)) return unlock;
    return stir(board, random, levelColours);
}

// Cells round the layers whose colours cannot be turned into a group get
// new ones only when triangles leave them: what is above falls in. When no
// turn there removes anything (a cell holding triangles on both sides takes
// nothing through its top, and its colours may fit nowhere), a turn that
// lines up a removal there for the next one is as good a start, and else a
// removal a little farther off that reaches into those cells.
std::optional<Turn> EndgameSearch::stir(const RuleBoard& board, Random& random, int levelColours) {
    std::optional<Turn> best;
    int mostChanged = 0;
    // The turned cell's own colours move too: any removal makes it a stir.
    removalStir(board, turns_, random, levelColours, mostChanged, best);
    if (best) return best;
    for (const Turn& turn : turns_) lineUpStir(board, turn, random, levelColours, mostChanged, best);
    if (best) return best;
    // A cell this far off is no neighbour of a layered one: whatever changes
    // round the layers was removed, fell or was dealt.
    removalStir(board, farther_, random, levelColours, mostChanged, best);
    return best;
}

// The turn of `turns` that removes something and changes most triangles
// round the layers, if it beats `mostChanged`.
void EndgameSearch::removalStir(const RuleBoard& board, const std::vector<Turn>& turns, Random& random,
                                int levelColours, int& mostChanged, std::optional<Turn>& best) {
    for (const Turn& turn : turns) {
        const TrialOutcome o = tryOn(first_, board, turn, random, levelColours);
        if (o.trianglesRemoved == 0) continue;
        const int changed = changedNear(first_, board);
        if (changed > mostChanged && !stuckAfter(first_, o)) {
            best = turn;
            mostChanged = changed;
        }
    }
}

// `turn`, then the turn round the layers whose removals change most
// triangles there (against the same two turns without a match).
void EndgameSearch::lineUpStir(const RuleBoard& board, const Turn& turn, Random& random, int levelColours,
                               int& mostChanged, std::optional<Turn>& best) {
    const TrialOutcome one = tryOn(first_, board, turn, random, levelColours);
    if (stuckAfter(first_, one)) return;
    for (const Turn& second : turns_) {
        if (!worthTurning(first_, second.row, second.column)) continue;
        const TrialOutcome two = tryOn(second_, first_, second, random, levelColours);
        if (two.trianglesRemoved == 0) continue;
        turned_ = board;
        turnCell(turned_, turn.row, turn.column, turn.direction);
        turnCell(turned_, second.row, second.column, second.direction);
        const int changed = changedNear(second_, turned_);
        if (changed > mostChanged && !stuckAfter(second_, two)) {
            best = turn;
            mostChanged = changed;
        }
    }
}

// Triangles round the layers that differ between the two boards.
int EndgameSearch::changedNear(const RuleBoard& after, const RuleBoard& before) const {
    int changed = 0;
    for (int r = 0; r < after.size; ++r)
        for (int c = 0; c < after.size; ++c)
            if (near_[r][c])
                for (int p = 0; p < kRulePositions; ++p)
                    changed += after.at(r, c).colour[p] != before.at(r, c).colour[p];
    return changed;
}

// The plan's turns can come in any order; one that matches elsewhere on the
// way would shake the cells the plan counts on, so a step that peels comes
// first, then one that removes nothing, and never one that leaves no move.
std::optional<Turn> EndgameSearch::firstStep(const RuleBoard& board, const SetUp& plan, Random& random,
                                             int levelColours) {
    std::optional<Turn> fallback;
    for (const Turn& step : plan.steps) {
        const TrialOutcome o = tryOn(first_, board, step, random, levelColours);
        if (o.cleared || o.layersPeeled > 0) return step;
        if (stuckAfter(first_, o)) continue;
        if (o.trianglesRemoved == 0) return step;
        if (!fallback) fallback = step;
    }
    return fallback;
}

std::optional<Turn> EndgameSearch::bestPair(const RuleBoard& board, Random& random, int levelColours) {
    std::optional<Turn> best;
    int bestPeeled = 0;
    for (const Turn& first : turns_) {
        const TrialOutcome one = tryOn(first_, board, first, random, levelColours);
        if (stuckAfter(first_, one)) continue;
        if (one.cleared || one.layersPeeled > bestPeeled) {
            if (one.cleared) return first;
            best = first;
            bestPeeled = one.layersPeeled;
        }
        for (const Turn& second : turns_) {
            if (!worthTurning(first_, second.row, second.column)) continue;
            const TrialOutcome two = tryOn(second_, first_, second, random, levelColours);
            const int peeled = one.layersPeeled + two.layersPeeled;
            if (two.cleared) return first;
            if (peeled > bestPeeled && !stuckAfter(second_, two)) {
                best = first;
                bestPeeled = peeled;
            }
        }
    }
    return best;
}

}  // namespace levelcheck
