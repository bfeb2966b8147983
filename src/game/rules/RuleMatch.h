#pragma once
// Groups of four or more touching triangles of one colour are removed: each
// removed triangle with a layer under it peels that layer. The search looks
// only where something changed (the board's CheckArea). A colour that leaves
// the board leaves the list of colours in play with it.
#include "game/rules/Random.h"
#include "game/rules/RuleBoard.h"
#include "game/rules/TouchOrder.h"

class RuleObserver;

// Marks the triangles joined to one triangle of `colour` and answers how many
// there are (0 when the start does not join). Marks already set stop it.
int floodFill(RuleBoard& board, TriangleRef start, int colour);

struct MatchReport {
    int groups = 0;
    int triangles = 0;
    int layersPeeled = 0;
    int largestGroup = 0;
    int lastFill = 0;  // the size of the last group looked at, matched or not
    bool everyColourLeft = false;  // a removal took every colour in play off the board
};

// Searches the CheckArea and removes what it finds. A peeled layer draws its
// flight direction from `random` (the game's effects show it), so a removal
// takes the same draws whether anyone watches or not.
MatchReport removeMatches(RuleBoard& board, Random& random, RuleObserver* observer = nullptr);

// Drops the colours no longer on the board from the list in play; answers how
// many left.
int pruneColours(RuleBoard& board, RuleObserver* observer = nullptr);
