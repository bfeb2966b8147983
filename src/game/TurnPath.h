#pragma once
// The path a turning triangle's anchor takes: per size class and turning
// position, the moves that carry each of the 17 turning frames along a
// clockwise quarter turn. The game moves the pictures by these steps and the
// asset generator draws each turning picture relative to where they land, so
// both read this one table.
#include <cstdint>

inline constexpr int kTurnPathSteps = 17;

inline constexpr int8_t kTurnOffsetX[3][4][kTurnPathSteps] = {
    {{4, 4, 4, 4, 5, 4, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, -5, -5, -5, -4, -5, -4, -4, -4},
     {-3, -2, -3, -3, -1, -2, -1, -1, 0, 0, 0, 1, 2, 1, 3, 2, 3},
     {-4, -2, -3, -2, -2, -2, -1, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3}},
    {{2, 3, 2, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, -3, -3, -3, -3, -3, -3, -2, -3},
     {-2, -2, -1, -2, -1, -1, -1, 0, -1, 0, 0, 1, 1, 1, 2, 1, 2},
     {-2, -2, -2, -1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 2, 1, 2}},
    {{2, 2, 2, 2, 2, 3, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, -3, -2, -3, -2, -2, -2, -2, -2},
     {-1, -2, -1, -1, -1, -1, -1, 0, 0, 0, 0, 1, 0, 1, 1, 2, 1},
     {-2, -1, -2, -1, -1, 0, -1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2}},
};

inline constexpr int8_t kTurnOffsetY[3][4][kTurnPathSteps] = {
    {{-4, -2, -3, -2, -2, -2, -1, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3},
     {5, 3, 4, 4, 5, 5, 4, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, -4, -5, -5, -5, -4, -5, -4, -4},
     {-3, -3, -3, -2, -2, -1, -1, -1, 0, 0, -1, 2, 2, 2, 2, 3, 2}},
    {{-2, -2, -1, -2, -1, -1, 0, -1, 0, 0, 1, 0, 1, 2, 1, 2, 1},
     {2, 2, 3, 3, 3, 2, 3, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, -3, -3, -3, -3, -2, -3, -3, -2},
     {-2, -2, -2, -1, -1, -1, -1, 0, -1, 1, 0, 0, 1, 1, 2, 1, 2}},
    {{-2, -1, -2, -1, -1, 0, -1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},
     {2, 2, 2, 2, 2, 3, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, -3, -2, -2, -3, -2, -2, -2, -2},
     {-1, -2, -1, -1, -1, -1, -1, 0, 0, 0, 0, 1, 0, 1, 1, 2, 1}},
};

inline constexpr int turnOffsetX(int sizeClass, int position, int step) { return kTurnOffsetX[sizeClass][position][step]; }
inline constexpr int turnOffsetY(int sizeClass, int position, int step) { return kTurnOffsetY[sizeClass][position][step]; }
