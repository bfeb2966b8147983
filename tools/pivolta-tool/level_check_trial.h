#pragma once
// A turn tried on a copy of the board: the game's own rule passes run the
// whole cascade a click sets off (matches, slides, refills) in the rules'
// order (game/rules/RuleCascade.h), the one the game screen runs, with the
// refills dealt from the robot's own random
// generator. The robot learns what a player could guess: what the turn
// removes and peels for certain, and one possible future for the new
// triangles.
#include "game/rules/Random.h"
#include "game/rules/RuleBoard.h"

namespace levelcheck {

struct Turn {
    int row = 0;
    int column = 0;
    int direction = 0;  // 1 clockwise, 0 anticlockwise, as the game counts them
};

struct TrialOutcome {
    int layersPeeled = 0;
    int trianglesRemoved = 0;
    int largestGroup = 0;
    bool cleared = false;  // no layer left: the level is won
};

// Plays the turn on `board` (changing it). `levelColours` is the number of
// colours the level deals, which come back when every colour left the board.
TrialOutcome playTurn(RuleBoard& board, const Turn& turn, Random& random, int levelColours);

// Whether the board a trial left has no promising cell: the level is lost.
// The look for one costs as much as the trial itself and draws nothing from
// the random generator, so callers ask only when the answer can change what
// they choose.
bool stuckAfter(const RuleBoard& board, const TrialOutcome& outcome);

// Whether turning the cell can change anything: an active cell holding at
// least two different colours or a colour and a gap.
bool worthTurning(const RuleBoard& board, int row, int column);

}  // namespace levelcheck
