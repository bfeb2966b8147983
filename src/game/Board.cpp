/*
 * Sizes the played square, fills and empties cells, and answers what a cell still holds. The cells
 * sit in one fixed block, and the extent only decides how much of its top-left corner counts.
 * allCleared, cellUnderPoint and clearMarks therefore follow the last setExtent, while clearAll
 * sweeps the whole block.
 */
#include "game/Board.h"

#include "game/TriangleImages.h"

namespace {
constexpr uint8_t kDefaultColourMap[4] = {0, 1, 2, 3};
}

Board::Board()
    // Every field of a cell has its own initial value: the block is written
    // once by the cells' constructors, not zeroed first.
    : cells_(std::make_unique_for_overwrite<Storage>()),
      palette_(std::make_unique<TrianglePalette>()),
      colourMap_(kDefaultColourMap) {}

// An out-of-range class becomes 0, and the size is read through the corrected class, so the two
// agree: class 1 gives 9. The cells are not touched.
void Board::setExtent(int sizeClass) {
    sizeClass_ = (sizeClass >= 0 && sizeClass < kSizeClassCount) ? sizeClass : 0;
    size_ = boardGeometry(sizeClass_).size;
}

// Looks at colours, where isCleared looks at layers: a cell with colours 0 and one layer left is
// empty but not cleared.
bool Board::isEmpty(const Cell& cell) {
    if (!cell.active) return true;
    for (const Triangle& t : cell.triangles)
        if (t.colour != 0) return false;
    return true;
}

bool Board::isCleared(const Cell& cell) {
    if (!cell.active) return true;
    for (const Triangle& t : cell.triangles)
        if (t.layers != 0) return false;
    return true;
}

bool Board::allCleared() const {
    for (int r = 0; r < size_; ++r)
        for (int c = 0; c < size_; ++c)
            if (!isCleared(cellAt(r, c))) return false;
    return true;
}

std::optional<CellIndex> Board::cellUnderPoint(int x, int y) const {
    const BoardGeometry& g = geometry();
    const int16_t dx = int16_t(x - g.left);
    const int16_t dy = int16_t(y - g.top);
    // Tested before dividing, because integer division rounds toward zero: 5 pixels left of the
    // board, -5 / 80 would give column 0. With class 0, x = 470 gives dx 165 and column 2.
    if (dx < 0 || dy < 0) return std::nullopt;
    const int row = dy / g.side;
    const int column = dx / g.side;
    if (row >= size_ || column >= size_) return std::nullopt;
    return CellIndex{row, column};
}

// A value of 0 makes a hole with layers -1, 1 a plain cell with layers 0, and 3 a cell with two
// layers. Triangle visibility is not set here, and the tint is that of colour 1, so refreshCell
// has to follow once the colours are known.
void Board::setUpCell(Cell& cell, int sizeClass, int x, int y, int value) {
    sizeClass = clampSizeClass(sizeClass);
    cell.sizeClass = int8_t(sizeClass);
    cell.x = int16_t(x);
    cell.y = int16_t(y);
    for (int p = 0; p < kPositions; ++p) {
        Triangle& t = cell.triangles[p];
        t.position = uint8_t(p);
        t.framePosition = uint8_t(p);
        t.sizeClass = int8_t(sizeClass);
        t.layers = int8_t(value - 1);
        t.baseImage = uint16_t(plainBodyImage(sizeClass, p));
        t.animation = TriangleState::Idle;
        t.glint.phase = GlintPhase::None;
        // Reads the cell's size class, x and y, so those are written before the loop.
        anchorOf(cell, p, t.anchorX, t.anchorY);
        t.body.x = t.layerOne.x = t.layerTwo.x = t.anchorX;
        t.body.y = t.layerOne.y = t.layerTwo.y = t.anchorY;
        t.body.frame = Fixed::fromInt(value > 1 ? layeredBodyImage(sizeClass, p) : t.baseImage);
        t.savedImage = uint16_t(t.body.frame.toInt());
        t.body.drawMode = DrawMode::Palette;
        t.body.palette = tintOf(1);
        t.layerOne.frame = Fixed::fromInt(firstLayerImage(sizeClass, p));
        t.layerTwo.frame = Fixed::fromInt(secondLayerImage(sizeClass, p));
    }
    cell.animation = CellState::Idle;
    cell.active = value > 0 ? 1 : 0;
    cell.background.frame = Fixed::fromInt(kCellBackgroundBase + sizeClass);
    cell.background.x = Fixed::fromInt(x);
    cell.background.y = Fixed::fromInt(y);
    cell.background.drawMode = DrawMode::OwnType;
    cell.background.visible = cell.active;
    // The squares stay put while the triangles over them move.
    cell.background.backdrop = 1;
}

// The sprites are hidden directly because their visible flags do not follow colours and layers by
// themselves. Place, size class and marks stay.
void Board::clearCell(Cell& cell) {
    for (Triangle& t : cell.triangles) {
        t.colour = 0;
        t.layers = 0;
        t.animation = TriangleState::Idle;
    }
    cell.animation = CellState::Idle;
    cell.active = 0;
    cell.background.visible = 0;
    hideTriangles(cell);
}

void Board::clearAll() {
    for (int r = 0; r < kStoredRows; ++r)
        for (int c = 0; c < kStoredColumns; ++c) clearCell(cellAt(r, c));
}

void Board::clearMarks() {
    for (int r = 0; r < size_; ++r)
        for (int c = 0; c < size_; ++c)
            for (uint8_t& m : cellAt(r, c).mark) m = 0;
}
