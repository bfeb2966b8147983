#pragma once
#include <cstdint>

// The colours still in play: the first `count` entries of `entries`. New
// triangles only take colours from here, so it shrinks as colours leave the
// board.
struct ColourList {
    int16_t count = 0;
    int8_t entries[4] = {1, 2, 3, 4};

    void reset(int numColors) {
        count = int16_t(numColors);
        for (int i = 0; i < 4; ++i) entries[i] = int8_t(i + 1);
    }
};
