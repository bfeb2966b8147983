#pragma once
// After a removal: triangles slide down cell by cell (settle), and when
// nothing can slide any more the places reachable from the top are filled
// with new triangles (refill). Triangles enter a cell only through its top,
// so a board fills up with half-empty cells that only a turn opens again.
// Both passes record the cells they change in the CheckArea rectangle, so
// the next match search looks only there.
#include "game/rules/Random.h"
#include "game/rules/RuleBoard.h"

class RuleObserver;

// One settling pass; true when at least one triangle moved. A triangle moves
// at most one cell per pass, but past any number of holes and empty cells.
bool settlePass(RuleBoard& board, RuleObserver* observer = nullptr);

// Deals new triangles from `random`; true when something was placed (a
// column without active cells counts). The new triangles are left marked.
bool refillBoard(RuleBoard& board, Random& random, RuleObserver* observer = nullptr);

// A colour still in play.
int randomColour(const ColourList& list, Random& random);
