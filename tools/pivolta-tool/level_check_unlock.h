#pragma once
// When no turning of the cells round a layered triangle can gather a group
// (level_check_setup.h), its cell usually holds too few colours: its empty
// triangles fill only by what falls in through its top, and that needs the
// cell turned so its top is free and the cell above turned so its triangles
// fit. This search plays short sequences of turns on the layered cells and
// the cells across their layered triangles with the whole cascade (falls and
// sampled refills) and scores each by its length plus the turns of the
// set-up it leaves; it answers the first turn of the best.
#include <optional>
#include <vector>

#include "game/rules/Random.h"
#include "game/rules/RuleBoard.h"
#include "level_check_setup.h"
#include "level_check_trial.h"

namespace levelcheck {

class UnlockSearch {
public:
    std::optional<Turn> find(const RuleBoard& board, Random& random, int levelColours);

private:
    static constexpr int kMostDepth = 3;
    // A set-up planned after the sequence is only counted this short: a long
    // one would most often be spoilt by the refills on the way.
    static constexpr int kSetUpAfter = 2;

    void collectTurns(const RuleBoard& board);
    void search(int depth, int mostDepth, Random& random, int levelColours);

    std::vector<Turn> turns_;
    RuleBoard boards_[kMostDepth + 1];
    SetUpSearch setUps_;
    Turn firstTurn_{};
    std::optional<Turn> best_;
    int bestScore_ = 0;
};

}  // namespace levelcheck
