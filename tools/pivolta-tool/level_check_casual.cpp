// The casual player: one turn of look-ahead over the turns it notices.
#include <vector>

#include "game/rules/RuleHint.h"
#include "level_check_players.h"

namespace levelcheck {
namespace {

constexpr int kNoticePercent = 55;   // of the turns on the board, how many it weighs
constexpr int kWhimPercent = 15;     // a turn taken on a whim instead of the best seen
constexpr int kBigGroup = 6;

class Casual : public Player {
public:
    explicit Casual(uint32_t seed) : random_(seed) {}

    std::optional<Turn> chooseTurn(const View& view) override {
        std::optional<Turn> best;
        int bestValue = 0;
        for (int r = 0; r < view.board.size; ++r)
            for (int c = 0; c < view.board.size; ++c) {
                if (!worthTurning(view.board, r, c)) continue;
                for (int d : {1, 0}) {
                    if (random_.below(100) >= kNoticePercent) continue;
                    const int value = valueOf(view, {r, c, d});
                    if (value > bestValue) {
                        bestValue = value;
                        best = Turn{r, c, d};
                    }
                }
            }
        if (best && random_.below(100) >= kWhimPercent) return best;
        if (auto promising = promisingTurn(view.board)) return promising;
        return best ? best : anyTurn(view.board);
    }

private:
    int valueOf(const View& view, const Turn& turn) {
        trial_ = view.board;
        const TrialOutcome o = playTurn(trial_, turn, random_, view.levelColours);
        if (o.cleared) return 100000;
        int value = o.layersPeeled * 100;
        value += o.largestGroup >= kBigGroup ? o.largestGroup * 10 : o.trianglesRemoved * 3;
        return value;
    }

    // The hint's idea of a promising cell, from a random start, turned either way.
    std::optional<Turn> promisingTurn(const RuleBoard& board) {
        const auto cell = findHintCell(board, random_);
        if (!cell) return std::nullopt;
        return Turn{cell->row, cell->column, random_.below(2)};
    }

    std::optional<Turn> anyTurn(const RuleBoard& board) {
        std::vector<Turn> turns;
        for (int r = 0; r < board.size; ++r)
            for (int c = 0; c < board.size; ++c)
                if (worthTurning(board, r, c)) turns.push_back({r, c, random_.below(2)});
        if (turns.empty()) return std::nullopt;
        return turns[size_t(random_.below(int(turns.size())))];
    }

    Random random_;
    RuleBoard trial_;
};

}  // namespace

std::unique_ptr<Player> makeCasual(uint32_t seed) { return std::make_unique<Casual>(seed); }

}  // namespace levelcheck
