#pragma once
// After a removal: triangles slide down cell by cell (settle), and when
// nothing can slide any more the places reachable from the top are filled
// with new triangles that fall in from above the screen (refill). The rules
// (game/rules/RuleFalling.h) decide what moves and what is dealt; this class
// plays each slide and each new triangle as a fall of its sprite.
#include "game/Board.h"
#include "game/Random.h"
#include "game/rules/RuleBoard.h"

class Falling {
public:
    static constexpr int kSpeed = 18;  // pixels per fall step, two steps a frame

    Falling(Board& board, Random& random) : board_(board), random_(random) {}

    // One pass; true when at least one triangle moved.
    bool settle();
    // True when something was placed (a column without active cells counts).
    bool refill();
    // Steps every falling triangle; true while one is still falling.
    bool stepFall();

    static void startFall(Triangle& triangle, int startY, int speed, int delay);

private:
    class Mirror;

    void startNewFalls();

    Board& board_;
    Random& random_;
    RuleBoard rules_;  // the rule state a pass works on, kept to spare the stack
};
