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

    // A list read back from a save file may be damaged, and a repeated colour
    // would make the refill redraw its new triangles for ever: keeps the
    // distinct colours 1..numColors among the first `count` entries, in their
    // order; when none is left, the level's colours are in play again.
    void keepLevelColours(int numColors) {
        int8_t kept[4] = {0, 0, 0, 0};
        int16_t keptCount = 0;
        const int examined = count < 0 ? 0 : count > 4 ? 4 : count;
        for (int k = 0; k < examined; ++k) {
            const int8_t colour = entries[k];
            bool repeated = false;
            for (int j = 0; j < keptCount; ++j) repeated |= kept[j] == colour;
            if (colour >= 1 && colour <= numColors && !repeated) kept[keptCount++] = colour;
        }
        if (keptCount == 0) {
            reset(numColors);
            return;
        }
        for (int k = 0; k < 4; ++k) entries[k] = kept[k];
        count = keptCount;
    }
};
