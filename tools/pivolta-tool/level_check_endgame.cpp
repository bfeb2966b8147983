#include "level_check_endgame.h"

#include <algorithm>
#include <iterator>

namespace levelcheck {
namespace {

bool holdsLayer(const RuleCell& cell) {
    if (!cell.active) return false;
    for (int8_t l : cell.layers)
        if (l > 0) return true;
    return false;
}

}  // namespace

// The layered cells and their four neighbours: where the colours for the
// last peels come from.
void EndgameSearch::collectTurns(const RuleBoard& board) {
    turns_.clear();
    for (auto& row : near_) std::fill(std::begin(row), std::end(row), false);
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
        }
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c)
            if (near_[r][c] && worthTurning(board, r, c))
                for (int d : {1, 0}) turns_.push_back({r, c, d});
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
// new ones only when triangles leave them: what is above falls in.
std::optional<Turn> EndgameSearch::stir(const RuleBoard& board, Random& random, int levelColours) {
    std::optional<Turn> best;
    int mostChanged = 0;
    for (const Turn& turn : turns_) {
        first_ = board;
        const TrialOutcome o = playTurn(first_, turn, random, levelColours);
        if (o.trianglesRemoved == 0) continue;
        int changed = 0;
        for (int r = 0; r < board.size; ++r)
            for (int c = 0; c < board.size; ++c)
                if (near_[r][c])
                    for (int p = 0; p < kRulePositions; ++p)
                        changed += first_.at(r, c).colour[p] != board.at(r, c).colour[p];
        // The turned cell's own colours moved anyway: only a removal counts.
        if (changed > mostChanged && !stuckAfter(first_, o)) {
            best = turn;
            mostChanged = changed;
        }
    }
    return best;
}

// The plan's turns can come in any order; one that matches elsewhere on the
// way would shake the cells the plan counts on, so a step that peels comes
// first, then one that removes nothing, and never one that leaves no move.
std::optional<Turn> EndgameSearch::firstStep(const RuleBoard& board, const SetUp& plan, Random& random,
                                             int levelColours) {
    std::optional<Turn> fallback;
    for (const Turn& step : plan.steps) {
        first_ = board;
        const TrialOutcome o = playTurn(first_, step, random, levelColours);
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
        first_ = board;
        const TrialOutcome one = playTurn(first_, first, random, levelColours);
        if (stuckAfter(first_, one)) continue;
        if (one.cleared || one.layersPeeled > bestPeeled) {
            if (one.cleared) return first;
            best = first;
            bestPeeled = one.layersPeeled;
        }
        for (const Turn& second : turns_) {
            if (!worthTurning(first_, second.row, second.column)) continue;
            second_ = first_;
            const TrialOutcome two = playTurn(second_, second, random, levelColours);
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
