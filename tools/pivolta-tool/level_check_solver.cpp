// The solver: look-ahead over turns with sampled refill futures.
#include <algorithm>
#include <vector>

#include "game/rules/RuleHint.h"
#include "game/rules/TouchOrder.h"
#include "level_check_endgame.h"
#include "level_check_players.h"

namespace levelcheck {
namespace {

constexpr int kSamples = 2;          // refill futures per first turn
constexpr int kSecondLookCount = 4;  // first turns that get a second look
constexpr double kSecondTurnShare = 0.8;

constexpr double kWin = 1e7;
constexpr double kStuck = -1e7;
constexpr double kNothing = 0;  // no promising second turn: the first is all there is
constexpr double kLayer = 1000;
constexpr double kPromising = 0.5;  // a tie-breaker, never worth a removal
constexpr double kTouching = 2;     // a layered triangle touching its own colour
// Above this the bar can spare the turns an endgame plan takes instead of the
// removals elsewhere that would refill it.
constexpr int kCalmIndicator = 60;

struct Candidate {
    Turn turn;
    double value = 0;
};

class Solver : public Player {
public:
    explicit Solver(uint32_t seed) : random_(seed) {}

    std::optional<Turn> chooseTurn(const View& view) override {
        collectTurns(view.board);
        collectLayered(view.board);
        if (candidates_.empty()) return std::nullopt;
        peelInSight_ = false;
        const double triangleWeight = view.indicatorPercent < 35 ? 80 : view.indicatorPercent < 60 ? 40 : 20;
        for (Candidate& c : candidates_) c.value = firstTurnValue(view, c.turn, triangleWeight);
        std::stable_sort(candidates_.begin(), candidates_.end(),
                         [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
        // A turn that wins at once needs no second look.
        if (candidates_.front().value >= kWin / 2) return candidates_.front().turn;
        const int looks = std::min<int>(kSecondLookCount, int(candidates_.size()));
        for (int k = 0; k < looks; ++k)
            candidates_[k].value = twoTurnValue(view, candidates_[k].turn, triangleWeight);
        const auto best = std::max_element(candidates_.begin(), candidates_.begin() + looks,
                                           [](const Candidate& a, const Candidate& b) { return a.value < b.value; });
        // No peel in sight within two turns of the usual kind: the last
        // layers need set-ups right round them. Removals elsewhere only
        // shuffle cells where no layer is left, so while the bar is well
        // filled they are no reason to put the set-ups off.
        if (!peelInSight_ && (best->value < kLayer / 2 || view.indicatorPercent >= kCalmIndicator))
            if (auto pair = endgame_.find(view.board, random_, view.levelColours)) return pair;
        return best->turn;
    }

private:
    void collectTurns(const RuleBoard& board) {
        candidates_.clear();
        for (int r = 0; r < board.size; ++r)
            for (int c = 0; c < board.size; ++c)
                if (worthTurning(board, r, c))
                    for (int d : {1, 0}) candidates_.push_back({{r, c, d}, 0});
    }

    // Layers are only ever peeled, so the cells a trial can find a layer in
    // are those that hold one now: the leaves look only there.
    void collectLayered(const RuleBoard& board) {
        layered_.clear();
        for (int r = 0; r < board.size; ++r)
            for (int c = 0; c < board.size; ++c)
                if (board.at(r, c).active && layersOf(board.at(r, c)) > 0) layered_.push_back({r, c});
    }

    double leafValue(const RuleBoard& board, const TrialOutcome& o, bool stuck, double triangleWeight) {
        peelInSight_ = peelInSight_ || o.cleared || o.layersPeeled > 0;
        if (o.cleared) return kWin;
        if (stuck) return kStuck;
        double value = o.layersPeeled * kLayer + o.trianglesRemoved * triangleWeight;
        // When nothing matches, a turn that gathers colours round the layers
        // works towards the next peel; a little noise keeps equal turns from
        // turning one cell back and forth.
        value += kTouching * layeredTouches(board) + random_.below(100) / 100.0;
        // Promising cells near layers are where the next match comes from.
        PromisingCells promising(board);
        for (const RuleCellIndex& at : layered_) {
            const int layers = layersOf(board.at(at.row, at.column));
            if (layers > 0 && promising.at(at.row, at.column)) value += kPromising * layers;
        }
        return value;
    }

    int layeredTouches(const RuleBoard& board) const {
        int touches = 0;
        for (const RuleCellIndex& at : layered_) {
            const RuleCell& cell = board.at(at.row, at.column);
            for (int p = 0; p < kRulePositions; ++p) {
                if (cell.layers[p] <= 0 || cell.colour[p] == 0) continue;
                for (int k = 0; k < kTouchingCount; ++k) {
                    const TriangleRef t = touchingTriangle({at.row, at.column, p}, k);
                    if (board.isPlayed(t.row, t.column) && board.at(t.row, t.column).active &&
                        board.at(t.row, t.column).colour[t.position] == cell.colour[p])
                        ++touches;
                }
            }
        }
        return touches;
    }

    static int layersOf(const RuleCell& cell) {
        int layers = 0;
        for (int8_t l : cell.layers) layers += l > 0 ? l : 0;
        return layers;
    }

    double firstTurnValue(const View& view, const Turn& turn, double triangleWeight) {
        double sum = 0;
        for (int s = 0; s < kSamples; ++s) {
            trial_ = view.board;
            const TrialOutcome o = playTurn(trial_, turn, random_, view.levelColours);
            sum += leafValue(trial_, o, stuckAfter(trial_, o), triangleWeight);
        }
        return sum / kSamples;
    }

    // One sampled future of the first turn, then the best immediate second
    // turn on it, averaged over the samples.
    double twoTurnValue(const View& view, const Turn& turn, double triangleWeight) {
        double sum = 0;
        for (int s = 0; s < kSamples; ++s) {
            after_ = view.board;
            const TrialOutcome first = playTurn(after_, turn, random_, view.levelColours);
            const bool stuck = stuckAfter(after_, first);
            double value = leafValue(after_, first, stuck, triangleWeight);
            if (!first.cleared && !stuck) value += kSecondTurnShare * bestSecondTurn(view, triangleWeight);
            sum += value;
        }
        return sum / kSamples;
    }

    double bestSecondTurn(const View& view, double triangleWeight) {
        double best = kNothing;
        PromisingCells promising(after_);
        for (int r = 0; r < after_.size; ++r)
            for (int c = 0; c < after_.size; ++c) {
                // Only cells that look like they could match: a second turn
                // elsewhere is a guess the first look already weighed.
                if (!worthTurning(after_, r, c) || !promising.at(r, c)) continue;
                for (int d : {1, 0}) {
                    trial_ = after_;
                    const TrialOutcome o = playTurn(trial_, {r, c, d}, random_, view.levelColours);
                    // A stuck board is worth less than nothing, so only a turn
                    // that would raise the best needs the look for a move.
                    const double v = o.cleared ? kWin : o.layersPeeled * kLayer + o.trianglesRemoved * triangleWeight;
                    if (v > best && (o.cleared || !stuckAfter(trial_, o))) {
                        best = v;
                        peelInSight_ = peelInSight_ || o.cleared || o.layersPeeled > 0;
                    }
                }
            }
        return best;
    }

    Random random_;
    std::vector<Candidate> candidates_;
    std::vector<RuleCellIndex> layered_;
    EndgameSearch endgame_;
    bool peelInSight_ = false;  // some look of this choice peeled a layer
    RuleBoard trial_;
    RuleBoard after_;
};

}  // namespace

std::unique_ptr<Player> makeSolver(uint32_t seed) { return std::make_unique<Solver>(seed); }

}  // namespace levelcheck
