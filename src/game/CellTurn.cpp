/*
 * Plays a quarter turn on a spare cell and moves the board's colours once it is over. rotate
 * copies the colours to the spare cell, hides the board cell's bodies and gives each coloured
 * triangle its run of pictures; stepTurn then advances pictures and anchors each frame. The board
 * cell keeps its old colours until the last frame, which finds the cell and direction again
 * through the values stored by setLast.
 */
#include "game/CellTurn.h"

#include "game/TriangleAnimation.h"
#include "game/TriangleImages.h"
#include "game/TurnPath.h"

namespace {

// moveAnchor checks its step against kTurnFrames but reads the turn path with it, so the two
// lengths have to agree.
static_assert(kTurnFrames == kTurnPathSteps);

void moveAnchor(Triangle& t, int stepIndex, int sign) {
    if (stepIndex < 0 || stepIndex >= kTurnFrames) return;
    const int sc = clampSizeClass(t.sizeClass);
    t.anchorX += Fixed::fromInt(sign * turnOffsetX(sc, t.framePosition & 3, stepIndex));
    t.anchorY += Fixed::fromInt(sign * turnOffsetY(sc, t.framePosition & 3, stepIndex));
}

// An anticlockwise turn plays the clockwise path of the previous position
// backwards, so it starts where that path ends.
void jumpToPathEnd(Triangle& t) {
    const int half = boardGeometry(t.sizeClass).half;
    // First the anchor goes from the triangle's own place to that of the previous position, then
    // the whole path is added. The Bottom triangle plays framePosition 1, so it moves half a cell
    // right and half a cell up to where Right rests.
    switch (t.framePosition) {
    case 0: t.anchorX -= Fixed::fromInt(half); break;
    case 1:
        t.anchorX += Fixed::fromInt(half);
        t.anchorY -= Fixed::fromInt(half);
        break;
    case 2: t.anchorY += Fixed::fromInt(half); break;
    default: break;
    }
    for (int i = 0; i < kTurnFrames; ++i) moveAnchor(t, i, 1);
}

int bodyImage(const Triangle& t) { return t.body.frame.toInt(); }
void showImage(Triangle& t, int image) { t.body.frame = Fixed::fromInt(image); }

}  // namespace

void stepTurnFrame(Triangle& t) {
    const int image = bodyImage(t);
    if (t.animation == TriangleState::TurningClockwise) {
        if (image == t.savedImage) showImage(t, t.firstFrame);
        else if (image != t.lastFrame) showImage(t, image + 4);
        else t.animation = TriangleState::Rested;
        moveAnchor(t, (bodyImage(t) - t.firstFrame) / 4, 1);
        return;
    }
    // savedImage marks a turn that has not begun. No later picture can be mistaken for it, since
    // framePosition differs from position here and steps of 4 keep that difference.
    if (image == t.savedImage) {
        showImage(t, t.firstFrame);
        jumpToPathEnd(t);
        return;
    }
    if (image != t.lastFrame) showImage(t, image - 4);
    else t.animation = TriangleState::Rested;
    moveAnchor(t, (bodyImage(t) - t.lastFrame) / 4, -1);
}

void CellTurn::setLast(int row, int column, int direction) {
    lastRow_ = int16_t(row);
    lastColumn_ = int16_t(column);
    lastDirection_ = uint8_t(direction);
}

void CellTurn::reset() {
    // Only the spare cell is put to rest; the last row, column and direction stay as they are.
    for (Triangle& t : rotating_.triangles) {
        t.animation = TriangleState::Idle;
        t.body.visible = t.layerOne.visible = t.layerTwo.visible = 0;
    }
    rotatingShown_ = false;
}

void CellTurn::turnColours(Cell& cell, int direction) {
    int8_t colours[kPositions];
    // The free function works on a bare array of four colours, so they are copied out and back,
    // which leaves the layers untouched.
    for (int p = 0; p < kPositions; ++p) colours[p] = cell.triangles[p].colour;
    ::turnColours(colours, direction);
    for (int p = 0; p < kPositions; ++p) cell.triangles[p].colour = colours[p];
}

void CellTurn::startTriangle(Triangle& t, int direction) const {
    // With base 100, the Right triangle (1) turning clockwise goes from 101 to 105, then up by 4
    // to 169. Anticlockwise it takes the path of position 0: from 101 to 168, then down by 4 to
    // 100.
    const int base = kPlainBodyBase[clampSizeClass(t.sizeClass)];
    showImage(t, base + t.position);
    t.savedImage = uint16_t(base + t.position);
    if (direction == kClockwise) {
        t.framePosition = t.position;
        t.firstFrame = uint16_t(base + t.framePosition + 4);
        t.lastFrame = uint16_t(base + t.framePosition + 68);
        t.animation = TriangleState::TurningClockwise;
    } else {
        t.framePosition = uint8_t((t.position + 3) % 4);
        t.firstFrame = uint16_t(base + t.framePosition + 68);
        t.lastFrame = uint16_t(base + t.framePosition);
        t.animation = TriangleState::TurningAnticlockwise;
    }
}

void CellTurn::rotate(Board& board, int row, int column, int direction) {
    setLast(row, column, direction);
    Cell& cell = board.cellAt(row, column);
    board.setUpCell(rotating_, cell.sizeClass, cell.x, cell.y, 1);
    rotating_.background.visible = 0;  // the board cell's own square stays
    for (int p = 0; p < kPositions; ++p) {
        rotating_.triangles[p].colour = cell.triangles[p].colour;
        cell.triangles[p].body.visible = 0;
        rotating_.triangles[p].body.visible = 1;
    }
    rotatingShown_ = true;
    board.refreshCell(rotating_);
    // Empty places get no turning pictures, so the colours must have been copied before this loop.
    for (Triangle& t : rotating_.triangles)
        if (t.colour != 0) startTriangle(t, direction);
    board.checkArea.setSingle(row, column);
    board.checkArea.resetRectangle();
}

bool CellTurn::stepTurn(Board& board) {
    bool turning = false;
    for (Triangle& t : rotating_.triangles) {
        // Three picture steps a frame set the speed of the turn. They move the anchor, so the body
        // is put there afterwards.
        for (int i = 0; i < 3; ++i) stepTriangle(t);
        t.body.x = t.anchorX;
        t.body.y = t.anchorY;
        turning |= t.animation == TriangleState::TurningClockwise ||
                   t.animation == TriangleState::TurningAnticlockwise;
    }
    if (turning) return true;
    for (Triangle& t : rotating_.triangles) t.body.visible = 0;
    rotatingShown_ = false;
    // setLast is public, so the stored place may no longer be the cell that was turned; a place
    // not in play gets no colours moved.
    if (!board.isPlayed(lastRow_, lastColumn_)) return false;
    Cell& cell = board.cellAt(lastRow_, lastColumn_);
    turnColours(cell, lastDirection_);
    board.refreshCell(cell);
    for (Triangle& t : cell.triangles) {
        t.body.x = t.anchorX;
        t.body.y = t.anchorY;
    }
    return false;
}
