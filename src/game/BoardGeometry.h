#pragma once
#include <cstdint>

// The three board sizes and where each sits on the 800x600 screen.
struct BoardGeometry {
    int16_t size;   // cells per side
    int16_t side;   // cell side in pixels
    int16_t half;   // half a side
    int16_t left;   // screen x of the board's left edge
    int16_t top;    // screen y of the board's top edge
};

inline constexpr int kSizeClassCount = 3;

inline constexpr BoardGeometry kBoardGeometries[kSizeClassCount] = {
    {6, 80, 40, 305, 36},
    {9, 50, 25, 321, 50},
    {12, 40, 20, 306, 36},
};

// Out-of-range classes read as the smallest board, so a bad value can never
// index past the table.
constexpr const BoardGeometry& boardGeometry(int sizeClass) {
    return kBoardGeometries[(sizeClass >= 0 && sizeClass < kSizeClassCount) ? sizeClass : 0];
}

// -1 for a size the game has no geometry for.
constexpr int sizeClassForSize(int size) {
    for (int i = 0; i < kSizeClassCount; ++i)
        if (kBoardGeometries[i].size == size) return i;
    return -1;
}
