#pragma once
// One animation step of a triangle or a cell. Every animation of the board
// (turning, falling, lingering, fading) is a state of the triangle record
// stepped here, so all of them advance through the same call.
#include "game/Cell.h"

// Counts a 16-bit countdown down by one; true once it has gone below zero.
inline bool countDown(uint16_t& delay) {
    delay = uint16_t(delay - 1);
    return int16_t(delay) < 0;
}

void startDisappear(Triangle& triangle, int delay);
void startFade(Triangle& triangle, int delay);
// Only for an active cell: its background and triangles fade after `delay`.
void startCellVanish(Cell& cell, int delay);

void stepTriangle(Triangle& triangle);
// The four triangles, then the cell's own fade.
void stepCell(Cell& cell);

// Defined with the fall and the turn.
void stepFallFrame(Triangle& triangle);
void stepTurnFrame(Triangle& triangle);
