/*
 * Plays sequences of turns depth first, where the lowest score wins and cuts off longer sequences.
 * The candidate turns are gathered once from the starting board and tried again at each depth.
 * boards_ holds one position per depth, so a level can restart from its own board after deeper
 * ones have run.
 */
#include "level_check_unlock.h"

namespace levelcheck {
namespace {

// Row and column step across side p, in the index order of RuleCell::layers: up, right, down,
// left.
constexpr int kSide[kRulePositions][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// Sequences of three over more turns than this would cost more than the
// whole look-ahead of a turn: two are enough there.
constexpr int kTurnsForThree = 8;

}  // namespace

void UnlockSearch::collectTurns(const RuleBoard& board) {
    turns_.clear();
    auto add = [&](int row, int column) {
        if (!board.isPlayed(row, column) || !worthTurning(board, row, column)) return;
        for (const Turn& t : turns_)
            if (t.row == row && t.column == column) return;
        for (int d : {1, 0}) turns_.push_back({row, column, d});
    };
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c) {
            const RuleCell& cell = board.at(r, c);
            if (!cell.active) continue;
            for (int p = 0; p < kRulePositions; ++p)
                if (cell.layers[p] > 0) {
                    add(r, c);
                    add(r + kSide[p][0], c + kSide[p][1]);
                }
        }
}

std::optional<Turn> UnlockSearch::find(const RuleBoard& board, Random& random, int levelColours) {
    collectTurns(board);
    best_.reset();
    // One above 3 + 2 = 5, so a two-turn plan after three turns still counts.
    bestScore_ = kMostDepth + kSetUpAfter + 1;
    boards_[0] = board;
    // Each cell adds two turns: four cells give 8 and up to 8 * 8 * 8 = 512 sequences of three,
    // five give 10 and stop at pairs, 100.
    search(0, int(turns_.size()) > kTurnsForThree ? 2 : kMostDepth, random, levelColours);
    return best_;
}

void UnlockSearch::search(int depth, int mostDepth, Random& random, int levelColours) {
    const int length = depth + 1;
    // Nothing longer can beat the best: a peel at the next turn scores its length.
    if (length >= bestScore_) return;
    for (const Turn& turn : turns_) {
        if (!worthTurning(boards_[depth], turn.row, turn.column)) continue;
        if (depth == 0) firstTurn_ = turn;
        RuleBoard& next = boards_[depth + 1];
        next = boards_[depth];
        const TrialOutcome o = playTurn(next, turn, random, levelColours);
        if (o.cleared || o.layersPeeled > 0) {
            best_ = firstTurn_;
            bestScore_ = length;
            // The remaining turns at this depth could at best peel at this same length.
            return;
        }
        if (stuckAfter(next, o)) continue;
        if (const auto plan = setUps_.find(next, kSetUpAfter))
            if (length + plan->turns < bestScore_) {
                best_ = firstTurn_;
                bestScore_ = length + plan->turns;
            }
        if (length < mostDepth) search(depth + 1, mostDepth, random, levelColours);
    }
}

}  // namespace levelcheck
