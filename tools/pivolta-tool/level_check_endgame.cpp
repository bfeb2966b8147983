#include "level_check_endgame.h"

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
    bool near[RuleBoard::kMaxSide][RuleBoard::kMaxSide] = {};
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
                if (board.isPlayed(row, column)) near[row][column] = true;
            }
        }
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c)
            if (near[r][c] && worthTurning(board, r, c))
                for (int d : {1, 0}) turns_.push_back({r, c, d});
}

std::optional<Turn> EndgameSearch::find(const RuleBoard& board, Random& random, int levelColours) {
    collectTurns(board);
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
