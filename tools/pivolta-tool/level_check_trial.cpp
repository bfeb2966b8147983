#include "level_check_trial.h"

#include <algorithm>

#include "game/rules/RuleFalling.h"
#include "game/rules/RuleHint.h"
#include "game/rules/RuleMatch.h"
#include "game/rules/RuleObserver.h"
#include "game/rules/RuleTurn.h"

namespace levelcheck {
namespace {

// A cascade ends after a few dozen passes; the cap only guards a trial
// against a board that would never come to rest.
constexpr int kMostPasses = 400;

// Notices when every colour in play left at once: the game then deals the
// level's colours again.
class EveryColourLeft : public RuleObserver {
public:
    explicit EveryColourLeft(const RuleBoard& board) : board_(board) {}
    void coloursLeft(int count) override { all |= count >= board_.colours.count; }
    bool all = false;

private:
    const RuleBoard& board_;
};

class Cascade {
public:
    Cascade(RuleBoard& board, Random& random, int levelColours)
        : board_(board), random_(random), levelColours_(levelColours) {}

    // The game screen's order: after a turn or a slide the board is searched
    // before anything slides; after a removal it slides without a search;
    // after a refill a search that finds nothing brings the board to rest.
    void run(TrialOutcome& outcome) {
        bool searchFirst = true;
        for (int pass = 0; pass < kMostPasses; ++pass) {
            if (searchFirst && search(outcome)) {
                searchFirst = false;
                continue;
            }
            if (settlePass(board_)) {
                searchFirst = true;
                continue;
            }
            refill();
            if (!search(outcome)) return;
            searchFirst = false;
        }
    }

private:
    bool search(TrialOutcome& outcome) {
        EveryColourLeft watch(board_);
        const MatchReport report = removeMatches(board_, random_, &watch);
        if (watch.all) board_.colours.reset(levelColours_);
        outcome.layersPeeled += report.layersPeeled;
        outcome.trianglesRemoved += report.triangles;
        outcome.largestGroup = std::max(outcome.largestGroup, report.largestGroup);
        return report.groups > 0;
    }

    // One-colour refills match one another at once; after two of them the
    // game brings the level's colours back so a cascade always ends.
    void refill() {
        bool oneColour = board_.colours.count < 2;
        if (oneColour && oneColourRefills_ >= 2) {
            board_.colours.reset(levelColours_);
            oneColour = false;
        }
        if (refillBoard(board_, random_) && oneColour) ++oneColourRefills_;
    }

    RuleBoard& board_;
    Random& random_;
    int levelColours_;
    int oneColourRefills_ = 0;
};

}  // namespace

TrialOutcome playTurn(RuleBoard& board, const Turn& turn, Random& random, int levelColours) {
    TrialOutcome outcome;
    turnCell(board, turn.row, turn.column, turn.direction);
    Cascade(board, random, levelColours).run(outcome);
    outcome.cleared = board.allCleared();
    outcome.stuck = !outcome.cleared && !hasMove(board);
    return outcome;
}

bool worthTurning(const RuleBoard& board, int row, int column) {
    const RuleCell& cell = board.at(row, column);
    if (!cell.active) return false;
    for (int p = 1; p < kRulePositions; ++p)
        if (cell.colour[p] != cell.colour[0]) return true;
    return false;
}

}  // namespace levelcheck
