#pragma once
// The playing field: 13 stored rows of 12 cells, of which a level plays the
// square of `size` cells from the top-left corner. The storage is allocated
// once and never moves, so the sprites inside the cells can be registered
// with the renderer for the whole run.
#include <memory>
#include <optional>

#include "game/BoardGeometry.h"
#include "game/TrianglePalette.h"
#include "game/Cell.h"
#include "game/CheckArea.h"
#include "game/ColourList.h"
#include "game/rules/RuleBoard.h"

struct CellIndex {
    int row;
    int column;
    friend constexpr bool operator==(const CellIndex&, const CellIndex&) = default;
};

class Board {
public:
    static constexpr int kStoredRows = 13;
    static constexpr int kStoredColumns = 12;
    static constexpr int kStoredCells = kStoredRows * kStoredColumns;

    Board();

    Cell& cellAt(int row, int column) { return cells_->cells[row][column]; }
    const Cell& cellAt(int row, int column) const { return cells_->cells[row][column]; }

    // The played square. The size class must be 0..2; the size follows it.
    void setExtent(int sizeClass);
    int rows() const { return size_; }
    int cols() const { return size_; }
    int size() const { return size_; }
    int sizeClass() const { return sizeClass_; }
    const BoardGeometry& geometry() const { return boardGeometry(sizeClass_); }
    bool isPlayed(int row, int column) const {
        return row >= 0 && column >= 0 && row < size_ && column < size_;
    }

    static bool isEmpty(const Cell& cell);
    static bool isCleared(const Cell& cell);
    bool allCleared() const;

    // The played cell under a screen point, if any.
    std::optional<CellIndex> cellUnderPoint(int x, int y) const;

    // Positions, images and layers of a cell; colours are left alone.
    void setUpCell(Cell& cell, int sizeClass, int x, int y, int value);
    void clearCell(Cell& cell);
    void clearAll();
    // Clears every visited/new mark of the played square.
    void clearMarks();

    // How cells show (BoardDisplay.cpp). Colour k is drawn with the palette
    // ramp that entry k-1 of the player's colour map names. The map belongs
    // to the settings and must outlive the board; until one is given the
    // colours use the first four ramps in order.
    void setColourMap(const uint8_t* colourMap);
    const TrianglePalette& palette() const { return *palette_; }
    const uint8_t* colourMap() const { return colourMap_; }
    const uint32_t* tintOf(int colour) const;
    // Re-applies tints, images and visibility after a cell's content changed.
    void refreshCell(Cell& cell) const;
    // Only the tints, after the colour map changed.
    void retint(Cell& cell) const;
    static void applyVisibility(Triangle& triangle);
    static void applyVisibility(Cell& cell);
    static void hideTriangles(Cell& cell);
    // The whole board shown (played cells by the visibility rule) or hidden
    // (every stored cell), as when a dialog covers it.
    void showTriangles(bool visible);
    // Nothing of the board left on screen, triangles nor cell squares, as
    // after the cells vanished at the end of a level.
    void hideCells();
    void retintPlayed();
    // A restored game: every played cell goes back to its place with the
    // active flag and layers it was saved with, then shows its content.
    void rebuildPlayedCells();
    // The resting place of a triangle's body in its cell.
    static void anchorOf(const Cell& cell, int position, Fixed& x, Fixed& y);
    // Code that moves anchors of the played square (setUpCell aside, which
    // places the bodies itself) marks it here; placeSprites takes the mark
    // and moves the bodies after them, and leaves them alone without one.
    void markAnchorsMoved() { anchorsMoved_ = true; }
    bool takeAnchorsMoved() {
        const bool moved = anchorsMoved_;
        anchorsMoved_ = false;
        return moved;
    }

    // The rule state of the played square and back (BoardRuleState.cpp): the
    // rules work on the copy, the cells here keep their sprites. Taking a
    // state back writes colours, layers, marks, the colours in play and the
    // check area; the sprites are the caller's to refresh.
    void copyRuleState(RuleBoard& rules) const;
    RuleBoard ruleState() const;
    void takeRuleState(const RuleBoard& rules);

    // Where the next match search looks, and the colours still in play.
    CheckArea checkArea;
    ColourList colours;

private:
    struct Storage {
        Cell cells[kStoredRows][kStoredColumns];
    };
    std::unique_ptr<Storage> cells_;
    std::unique_ptr<TrianglePalette> palette_;
    const uint8_t* colourMap_;
    int sizeClass_ = 0;
    int size_ = 6;
    bool anchorsMoved_ = true;
};
