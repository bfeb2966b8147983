#pragma once
// Set-ups for the last layers. A frame stays on its cell while the cell's
// colours turn round it, and new triangles only enter a column from its top,
// so the last layered triangles often wait for a colour that a few turns
// round them would bring together. Turning cells without matching anything
// is certain (no refill, no luck), so this search plans those turns exactly:
// every way of turning the cells whose triangles a group of four through the
// layered triangle can reach, fewest turns first, until a group of four or
// more holds a layered triangle.
#include <optional>
#include <vector>

#include "game/rules/RuleBoard.h"
#include "game/rules/TouchOrder.h"
#include "level_check_trial.h"

namespace levelcheck {

// More turns than this are rarely worth planning: the board changes under
// the plan whenever a turn on the way matches elsewhere.
inline constexpr int kSetUpMostTurns = 4;

struct SetUp {
    int turns = 0;          // quarter turns the plan needs
    int layersInGroup = 0;  // layered triangles the group it makes would peel
    std::vector<Turn> steps;  // one entry per quarter turn, in no required order
};

class SetUpSearch {
public:
    // The set-up of fewest turns (then most layers peeled) that makes a group
    // of four or more holding a layered triangle, or nothing within
    // `mostTurns`.
    std::optional<SetUp> find(const RuleBoard& board, int mostTurns = kSetUpMostTurns);

private:
    struct Turnable {
        int row;
        int column;
    };
    void planFor(TriangleRef target, int mostTurns);
    void tryFrom(size_t index, int turnsLeft, int turnsUsed);
    void judge(int turnsUsed);
    int groupThrough(TriangleRef start, int& layers) const;

    RuleBoard scratch_;
    TriangleRef target_{};
    std::vector<Turnable> cells_;
    int quarters_[8] = {};  // clockwise quarter turns given to each of cells_
    std::optional<SetUp> best_;
};

}  // namespace levelcheck
