#pragma once
// The solver's endgame: when its ordinary look-ahead finds no turn that
// peels, the last layers usually sit where one turn cannot reach them (an
// empty triangle over a layer fills only through its cell's top, and a
// colour must be brought round first). It tries, in this order:
// - a set-up of turns round a layered triangle that needs no luck
//   (level_check_setup.h), and answers its first turn;
// - every pair of turns, both directions, among the cells round the layered
//   triangles, with sampled refills: the first turn of the pair that peels
//   most;
// - short sequences that let colours fall into the layered cells
//   (level_check_unlock.h);
// - else the colours round the layers cannot make a group as they are: the
//   turn there that removes something and changes most triangles of those
//   cells, so new ones fall in; when none removes anything, the first turn
//   of a pair whose second removes triangles there; and else a removal from
//   up to two cells off that reaches into them.
#include <optional>
#include <vector>

#include "game/rules/Random.h"
#include "game/rules/RuleBoard.h"
#include "game/rules/RuleHint.h"
#include "level_check_setup.h"
#include "level_check_trial.h"
#include "level_check_unlock.h"

namespace levelcheck {

// Boards with more layered cells than this are not in their endgame: the
// ordinary look-ahead still finds its peels there, and the pairs would cost
// too much.
inline constexpr int kEndgameLayeredCells = 4;

// How far from a layered cell (in rows and columns) a stir may turn a cell
// when nothing right beside the layers can be moved.
inline constexpr int kStirReach = 2;

class EndgameSearch {
public:
    // The first turn of the best of the searches above, or nothing when none
    // finds a turn (or the board is not in its endgame).
    std::optional<Turn> find(const RuleBoard& board, Random& random, int levelColours);

private:
    void collectTurns(const RuleBoard& board);
    std::optional<Turn> firstStep(const RuleBoard& board, const SetUp& plan, Random& random, int levelColours);
    std::optional<Turn> bestPair(const RuleBoard& board, Random& random, int levelColours);
    std::optional<Turn> stir(const RuleBoard& board, Random& random, int levelColours);
    void removalStir(const RuleBoard& board, const std::vector<Turn>& turns, Random& random, int levelColours,
                     int& mostChanged, std::optional<Turn>& best);
    void lineUpStir(const RuleBoard& board, const Turn& turn, Random& random, int levelColours, int& mostChanged,
                    std::optional<Turn>& best);
    int changedNear(const RuleBoard& after, const RuleBoard& before) const;

    SetUpSearch setUps_;
    UnlockSearch unlocks_;
    std::vector<Turn> turns_;
    std::vector<Turn> farther_;  // the other cells within kStirReach of a layered one
    bool near_[RuleBoard::kMaxSide][RuleBoard::kMaxSide] = {};
    RuleBoard first_;
    RuleBoard second_;
    RuleBoard turned_;
};

}  // namespace levelcheck
