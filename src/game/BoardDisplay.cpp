/*
 * Works out sprite palettes, pictures and visible flags from a triangle's colour, layers and
 * animation state. refreshCell does all three, while retint and applyVisibility redo one part when
 * only that has changed. The results are stored in the sprites, so code that changes a cell has to
 * call one of these afterwards.
 */
#include "game/Board.h"
#include "game/TriangleImages.h"

// How the cells show on screen. The board holds colours and layers; these
// rules turn them into the sprites' pictures, tints and visibility.

void Board::setColourMap(const uint8_t* colourMap) {
    // A null map is ignored and the previous one stays. Sprites keep the ramp they were given, so
    // retintPlayed is needed before a new map shows.
    if (colourMap) colourMap_ = colourMap;
}

// A colour outside 1..4 (never dealt) is drawn like colour 1 rather than
// without a palette.
const uint32_t* Board::tintOf(int colour) const {
    // With the map 3, 1, 0, 2, colour 3 reads entry 2 and gets ramp 0.
    const int entry = colour >= 1 && colour <= 4 ? colour - 1 : 0;
    return palette_->ramps[colourMap_[entry] & 7].data();
}

// Only Right and Bottom are shifted, by half a side: in a class 0 cell at x = 305 the Right body
// rests at 345. Top and Left share the cell's corner.
void Board::anchorOf(const Cell& cell, int position, Fixed& x, Fixed& y) {
    const int half = boardGeometry(cell.sizeClass).half;
    x = Fixed::fromInt(cell.x + (position == Right ? half : 0));
    y = Fixed::fromInt(cell.y + (position == Bottom ? half : 0));
}

void Board::applyVisibility(Triangle& t) {
    // Negative layers mark a hole, where nothing shows whatever its colour.
    if (t.layers < 0) {
        t.body.visible = t.layerOne.visible = t.layerTwo.visible = 0;
        return;
    }
    // A removed triangle lingers until its disappearance delay has run out.
    t.body.visible = (t.colour != 0 || t.animation == TriangleState::WaitingToDisappear) ? 1 : 0;
    t.layerOne.visible = t.layers >= 1 ? 1 : 0;
    t.layerTwo.visible = t.layers == 2 ? 1 : 0;
}

void Board::applyVisibility(Cell& cell) {
    for (Triangle& t : cell.triangles) applyVisibility(t);
}

void Board::hideTriangles(Cell& cell) {
    for (Triangle& t : cell.triangles) t.body.visible = t.layerOne.visible = t.layerTwo.visible = 0;
}

void Board::retint(Cell& cell) const {
    // Colour 0 is skipped so that a removed triangle keeps its old tint while it lingers.
    for (Triangle& t : cell.triangles)
        if (t.colour != 0) t.body.palette = tintOf(t.colour);
}

void Board::refreshCell(Cell& cell) const {
    for (int p = 0; p < kPositions; ++p) {
        Triangle& t = cell.triangles[p];
        if (t.colour != 0) t.body.palette = tintOf(t.colour);
        t.body.drawMode = DrawMode::Palette;
        t.baseImage = uint16_t(plainBodyImage(t.sizeClass, p));
        const int image = t.layers > 0 ? layeredBodyImage(t.sizeClass, p) : t.baseImage;
        // A falling triangle shows its plain body until it lands, and then the
        // picture it has now.
        const bool inFall =
            t.animation == TriangleState::WaitingToFall || t.animation == TriangleState::Falling;
        t.savedImage = uint16_t(image);
        t.body.frame = Fixed::fromInt(inFall ? t.baseImage : image);
        t.layerOne.frame = Fixed::fromInt(firstLayerImage(t.sizeClass, p));
        t.layerTwo.frame = Fixed::fromInt(secondLayerImage(t.sizeClass, p));
    }
    applyVisibility(cell);
}

// Hiding covers all stored cells, including any outside the present square. Showing works the
// flags out afresh, so triangles removed meanwhile stay hidden. The cell squares are not touched.
void Board::showTriangles(bool visible) {
    if (!visible) {
        for (int r = 0; r < kStoredRows; ++r)
            for (int c = 0; c < kStoredColumns; ++c) hideTriangles(cellAt(r, c));
        return;
    }
    for (int r = 0; r < size_; ++r)
        for (int c = 0; c < size_; ++c) applyVisibility(cellAt(r, c));
}

void Board::hideCells() {
    for (int r = 0; r < kStoredRows; ++r)
        for (int c = 0; c < kStoredColumns; ++c) {
            hideTriangles(cellAt(r, c));
            cellAt(r, c).background.visible = 0;
        }
}

void Board::retintPlayed() {
    for (int r = 0; r < size_; ++r)
        for (int c = 0; c < size_; ++c) retint(cellAt(r, c));
}

void Board::rebuildPlayedCells() {
    const BoardGeometry& g = geometry();
    for (int r = 0; r < size_; ++r)
        for (int c = 0; c < size_; ++c) {
            Cell& cell = cellAt(r, c);
            int8_t layers[kPositions];
            // setUpCell overwrites the layers with value - 1, so the saved ones are set aside and
            // put back before refreshCell chooses pictures by them.
            for (int p = 0; p < kPositions; ++p) layers[p] = cell.triangles[p].layers;
            // With class 1, row 2 and column 3 land at x = 321 + 150 = 471 and y = 50 + 100 = 150.
            setUpCell(cell, sizeClass_, g.left + c * g.side, g.top + r * g.side, cell.active ? 1 : 0);
            for (int p = 0; p < kPositions; ++p) cell.triangles[p].layers = layers[p];
            refreshCell(cell);
        }
}
