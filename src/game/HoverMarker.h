#pragma once
// The highlight that follows the mouse over the active cells.
#include "game/Board.h"
#include "game/TriangleImages.h"

class HoverMarker {
public:
    Sprite sprite;

    // A level was loaded: the marker of its cell size, hidden.
    void setSizeClass(int sizeClass) {
        sprite.frame = Fixed::fromInt(kHoverMarkerBase + clampSizeClass(sizeClass));
        sprite.visible = 0;
    }
    // Shown on an active played cell, hidden anywhere else.
    void hover(const Board& board, int row, int column) {
        if (!board.isPlayed(row, column) || !board.cellAt(row, column).active) {
            hide();
            return;
        }
        const Cell& cell = board.cellAt(row, column);
        sprite.x = Fixed::fromInt(cell.x);
        sprite.y = Fixed::fromInt(cell.y);
        sprite.visible = 1;
    }
    void hide() { sprite.visible = 0; }
};
