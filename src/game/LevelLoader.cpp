/*
 * Turns a level definition into cells on the board and a count of the layer peels needed, with an
 * unknown size replaced by a field of holes.
 */
#include "game/LevelLoader.h"

#include <algorithm>


bool sanitizeLevel(LevelDefinition& level) {
    level.numColors = int16_t(levelColourCount(level.numColors));
    if (sizeClassForSize(level.size) >= 0) return true;
    level.size = boardGeometry(0).size;
    level.field.assign(size_t(level.size) * size_t(level.size), kHole);
    return false;
}

int32_t loadLevel(Board& board, const LevelDefinition& level) {
    const int sizeClass = std::max(sizeClassForSize(level.size), 0);
    board.clearAll();
    board.setExtent(sizeClass);
    const BoardGeometry& g = board.geometry();
    int32_t total = 0;
    for (int r = 0; r < g.size; ++r)
        for (int c = 0; c < g.size; ++c) {
            const int v = level.cellValue(r, c);
            board.setUpCell(board.cellAt(r, c), sizeClass, g.left + c * g.side, g.top + r * g.side, v);
            // A value of 2 adds 4 * 2 - 4 = 4 peels, one per triangle, and 3 adds 8; holes and
            // plain cells add none.
            if (v > 1) total += 4 * v - 4;
        }
    return total;
}

void startLevel(Board& board, const LevelDefinition& level) {
    board.colours.reset(levelColourCount(level.numColors));
    board.checkArea.reset();
}
