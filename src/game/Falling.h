#pragma once
// After a removal: triangles slide down cell by cell (settle), and when
// nothing can slide any more the places reachable from the top are filled
// with new triangles that fall in from above the screen (refill). Both
// record the cells they change in the board's CheckArea rectangle, so the
// next match search looks only there.
#include "game/Board.h"
#include "game/Random.h"

class Falling {
public:
    static constexpr int kSpeed = 18;  // pixels per fall step, two steps a frame

    Falling(Board& board, Random& random) : board_(board), random_(random) {}

    // One pass; true when at least one triangle moved. A triangle moves at
    // most one cell per pass, but past any number of holes and empty cells.
    bool settle();
    // True when something was placed (a column without active cells counts).
    bool refill();
    // A colour still in play.
    int randomColour();
    // Steps every falling triangle; true while one is still falling.
    bool stepFall();

    static void startFall(Triangle& triangle, int startY, int speed, int delay);

private:
    bool wholeMove(int row, int column, int sourceRow, int& first);
    bool sideMove(int row, int column, int sourceRow, int& first);
    void fillColumn(int column);
    void fillTriangle(int row, int column, int position);
    void fillAbove(int row, int column);
    void fillDown(int column, int position, int fromRow);
    void redrawNewColours(int row);
    bool hasTooManyOfOneColour(const Cell& cell) const;
    void breakNewRuns(int row);
    void startNewFalls();
    int nextColour(int colour) const;

    Board& board_;
    Random& random_;
    bool placed_ = false;
};
