/*
 * Carries one trial turn through to the board's rest and tallies what it did. playTurn turns the
 * cell, then a short-lived Cascade repeatedly asks nextCascadeStep what comes next, offering
 * itself as the source of the search, settle and refill passes. These work directly on the
 * caller's board and random generator, so a caller that wants to keep its board passes a copy.
 */
#include "level_check_trial.h"

#include <algorithm>

#include "game/rules/RuleCascade.h"
#include "game/rules/RuleFalling.h"
#include "game/rules/RuleHint.h"
#include "game/rules/RuleMatch.h"
#include "game/rules/RuleTurn.h"

namespace levelcheck {
namespace {

// A cascade ends after a few dozen steps; the cap only guards a trial
// against a board that would never come to rest.
constexpr int kMostSteps = 400;

// The rules' passes run bare, back to back, in the order the rules give.
class Cascade {
public:
    Cascade(RuleBoard& board, Random& random, int levelColours, TrialOutcome& outcome)
        : board_(board), random_(random), levelColours_(levelColours), outcome_(outcome) {}

    // The step just finished is fed back as the starting point for choosing the next one. The
    // breaks leave only the switch; Resting or Unchanged returns and ends the cascade.
    void run() {
        CascadeAfter after = CascadeAfter::Turn;
        for (int step = 0; step < kMostSteps; ++step) {
            switch (nextCascadeStep(after, *this)) {
            case CascadeStep::Removing: after = CascadeAfter::Removal; break;
            case CascadeStep::Falling: after = CascadeAfter::Fall; break;
            case CascadeStep::Refilling: after = CascadeAfter::Refill; break;
            case CascadeStep::Resting:
            case CascadeStep::Unchanged: return;
            }
        }
    }

    // One cascade may search several times, so layers and triangles add up while the largest group
    // is a maximum: searches removing single groups of 4 and then 6 leave 10 triangles and a
    // largest group of 6.
    bool search() {
        const MatchReport report = removeMatches(board_, random_);
        CascadeColours::afterSearch(report, board_.colours, levelColours_);
        outcome_.layersPeeled += report.layersPeeled;
        outcome_.trianglesRemoved += report.triangles;
        outcome_.largestGroup = std::max(outcome_.largestGroup, report.largestGroup);
        return report.groups > 0;
    }
    bool settle() { return settlePass(board_); }
    bool refill() {
        return colours_.refill(board_.colours, levelColours_, [this] { return refillBoard(board_, random_); });
    }

private:
    RuleBoard& board_;
    Random& random_;
    int levelColours_;
    TrialOutcome& outcome_;
    CascadeColours colours_;
};

}  // namespace

TrialOutcome playTurn(RuleBoard& board, const Turn& turn, Random& random, int levelColours) {
    TrialOutcome outcome;
    turnCell(board, turn.row, turn.column, turn.direction);
    Cascade(board, random, levelColours, outcome).run();
    // Read only after the cascade ends, since a later match in it may peel the last layer.
    outcome.cleared = board.allCleared();
    return outcome;
}

bool stuckAfter(const RuleBoard& board, const TrialOutcome& outcome) { return !outcome.cleared && !hasMove(board); }

bool worthTurning(const RuleBoard& board, int row, int column) {
    const RuleCell& cell = board.at(row, column);
    if (!cell.active) return false;
    // Comparing with position 0 is enough: if any two positions differ, at least one differs from
    // it. Colours 2, 2, 2, 2 give false; 2, 2, 0, 2 give true.
    for (int p = 1; p < kRulePositions; ++p)
        if (cell.colour[p] != cell.colour[0]) return true;
    return false;
}

}  // namespace levelcheck
