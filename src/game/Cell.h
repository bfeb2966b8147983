#pragma once
#include <cstdint>

#include "gfx/Fixed.h"
#include "gfx/Sprite.h"

// One cell of the board: a square cut along both diagonals into four
// triangles. A triangle record always draws the same place of its cell;
// turning a cell moves colours between the records, never the records, so
// the frames and rings (layers) stay where they are.

enum TrianglePosition : uint8_t { Top = 0, Right = 1, Bottom = 2, Left = 3 };

inline constexpr int kPositions = 4;

// Triangle animation states.
namespace TriangleState {
inline constexpr uint8_t Idle = 0;
inline constexpr uint8_t Rested = 1;         // at rest after a move
inline constexpr uint8_t WaitingToFall = 2;
inline constexpr uint8_t Falling = 3;
inline constexpr uint8_t WaitingToDisappear = 4;
inline constexpr uint8_t WaitingToFade = 5;
inline constexpr uint8_t Fading = 6;
inline constexpr uint8_t TurningClockwise = 7;
inline constexpr uint8_t TurningAnticlockwise = 8;
}  // namespace TriangleState

// Cell fade states.
namespace CellState {
inline constexpr uint8_t Idle = 0;
inline constexpr uint8_t WaitingToFade = 4;
inline constexpr uint8_t Fading = 5;
}  // namespace CellState

// The glint that sweeps over a first layer now and then (the catchlight).
struct Glint {
    uint8_t phase = 0;  // 0 none, 1 waiting, 2 playing
    uint16_t firstImage = 0;
    uint16_t lastImage = 0;
    uint16_t restImage = 0;
    uint16_t countdown = 0;
    uint16_t period = 0;
    uint16_t startDelay = 0;
};

namespace GlintPhase {
inline constexpr uint8_t None = 0;
inline constexpr uint8_t Waiting = 1;
inline constexpr uint8_t Playing = 2;
}  // namespace GlintPhase

struct Triangle {
    uint8_t animation = TriangleState::Idle;
    Sprite body;
    Sprite layerOne;
    Sprite layerTwo;
    uint16_t restY = 0;
    uint16_t fallSpeed = 0;
    int8_t layers = 0;
    int8_t colour = 0;  // 0 empty, else 1..4
    uint16_t delay = 0;
    uint16_t baseImage = 0;
    uint16_t savedImage = 0;
    uint16_t firstFrame = 0;
    uint16_t lastFrame = 0;
    uint8_t position = Top;
    uint8_t framePosition = Top;
    int8_t sizeClass = 0;
    // The logical place of the body; the body sprite is put here (or where
    // the shock wave pushes it) every frame.
    Fixed anchorX;
    Fixed anchorY;
    Glint glint;
};

struct Cell {
    uint8_t animation = CellState::Idle;
    int8_t sizeClass = 0;
    int16_t x = 0;
    int16_t y = 0;
    uint8_t mark[kPositions] = {0, 0, 0, 0};
    Triangle triangles[kPositions];
    uint8_t active = 0;
    uint16_t vanishDelay = 0;
    Sprite background;  // the empty square under the triangles

    Triangle& operator[](int position) { return triangles[position]; }
    const Triangle& operator[](int position) const { return triangles[position]; }
    int colour(int position) const { return triangles[position].colour; }
};
