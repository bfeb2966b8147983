#pragma once
// Turning a cell a quarter turn. While it turns, a spare cell outside the
// board (the rotating cell) draws the four colours sweeping round through
// their turning pictures; the board cell's bodies are hidden meanwhile (its
// layers stay in place). Only when the animation ends do the colours move on
// the board.
#include <cstdint>

#include "game/Board.h"
#include "game/rules/RuleTurn.h"

class CellTurn {
public:
    // Starts turning the cell; the caller has checked that it is an active
    // played cell. Sets the board's CheckArea to that single cell.
    void rotate(Board& board, int row, int column, int direction);
    // One frame of the turn: true while it runs; on the frame that ends it
    // the colours move on the board and it answers false.
    bool stepTurn(Board& board);
    // Hides the rotating cell and puts it to rest (a new game, a restore).
    void reset();

    int lastRow() const { return lastRow_; }
    int lastColumn() const { return lastColumn_; }
    int lastDirection() const { return lastDirection_; }
    void setLast(int row, int column, int direction);
    bool rotatingShown() const { return rotatingShown_; }
    Cell& rotatingCell() { return rotating_; }

    // Moves the colours of a cell a quarter turn, layers untouched.
    static void turnColours(Cell& cell, int direction);

private:
    void startTriangle(Triangle& t, int direction) const;

    Cell rotating_;
    int16_t lastRow_ = 0;
    int16_t lastColumn_ = 0;
    uint8_t lastDirection_ = kClockwise;
    bool rotatingShown_ = false;
};
