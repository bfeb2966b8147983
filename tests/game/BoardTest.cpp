/*
 * Checks the board's geometry and the state of its cells: which cell a point falls in, which
 * triangles touch, when a cell counts as empty or cleared, which sprites show and where triangles
 * are anchored. Tests that need colours or layers load a board from text. Hit testing and anchors
 * depend on the size class alone, so those tests only set the extent.
 */
#include <gtest/gtest.h>

#include <optional>

#include "BoardFixture.h"
#include "game/Board.h"
#include "game/TouchOrder.h"

namespace {

struct HitCase {
    int sizeClass;
    int x, y;
    // Row first, then column; no value means that the point misses the board.
    std::optional<CellIndex> cell;
};

TEST(Board, HitTestingAtTheEdgesOfEverySize) {
    // The left and top edges belong to the board, the right and bottom ones do not. Class 0 has
    // six cells of 80 from x 305, so 784 is the last column of pixels inside and 785 is outside.
    // Class 1 has nine of 50 from 321, ending before 771, and class 2 twelve of 40 from 306,
    // ending before 786.
    const HitCase cases[] = {
        {0, 304, 100, std::nullopt}, {0, 305, 36, CellIndex{0, 0}}, {0, 305, 35, std::nullopt},
        {0, 784, 515, CellIndex{5, 5}}, {0, 785, 515, std::nullopt}, {0, 784, 516, std::nullopt},
        {0, 384, 115, CellIndex{0, 0}}, {0, 385, 116, CellIndex{1, 1}},
        {1, 320, 50, std::nullopt}, {1, 321, 50, CellIndex{0, 0}}, {1, 770, 499, CellIndex{8, 8}},
        {1, 771, 499, std::nullopt}, {1, 770, 500, std::nullopt},
        {2, 305, 36, std::nullopt}, {2, 306, 36, CellIndex{0, 0}}, {2, 785, 515, CellIndex{11, 11}},
        {2, 786, 515, std::nullopt}, {2, 746, 40, CellIndex{0, 11}}, {2, 745, 40, CellIndex{0, 10}},
        // Far off-screen points wrap in 16 bits but still hit nothing.
        {0, -40000, 100, std::nullopt}, {2, 40000, 40000, std::nullopt},
    };
    Board board;
    for (const HitCase& c : cases) {
        board.setExtent(c.sizeClass);
        EXPECT_EQ(board.cellUnderPoint(c.x, c.y), c.cell) << "class " << c.sizeClass << " at " << c.x << "," << c.y;
    }
}

TEST(Board, TouchOrderIsOwnCellBeforeAcrossBeforeOwnCell) {
    // Numbers 0 and 2 are the neighbours within the cell, and 1 lies across the outer edge: the
    // top of row 4 meets the bottom of row 3.
    const TriangleRef top{4, 4, Top};
    EXPECT_EQ(touchingTriangle(top, 0), (TriangleRef{4, 4, Left}));
    EXPECT_EQ(touchingTriangle(top, 1), (TriangleRef{3, 4, Bottom}));
    EXPECT_EQ(touchingTriangle(top, 2), (TriangleRef{4, 4, Right}));
    EXPECT_EQ(touchingTriangle({4, 4, Right}, 1), (TriangleRef{4, 5, Left}));
    EXPECT_EQ(touchingTriangle({4, 4, Bottom}, 1), (TriangleRef{5, 4, Top}));
    EXPECT_EQ(touchingTriangle({4, 4, Left}, 1), (TriangleRef{4, 3, Right}));
    // Opposite triangles of one cell never touch.
    for (int p = 0; p < 4; ++p)
        for (int k = 0; k < 3; ++k) {
            const TriangleRef n = touchingTriangle({4, 4, p}, k);
            // Positions run clockwise from Top at 0, so adding 2 modulo 4 gives the opposite side.
            EXPECT_FALSE(n.row == 4 && n.column == 4 && n.position == (p + 2) % 4);
        }
}

TEST(Board, CellsKnowWhenTheyAreEmptyAndCleared) {
    Board board;
    // Emptiness is about colours and clearing is about layers. The second cell is cleared but not
    // empty, the third still has a layer and keeps the whole board from being cleared, and the
    // hole counts as both.
    loadBoard(board, "0000/0000 1000/0000 0000/1000 ..../....");
    EXPECT_TRUE(Board::isEmpty(board.cellAt(0, 0)));
    EXPECT_FALSE(Board::isEmpty(board.cellAt(0, 1)));
    EXPECT_TRUE(Board::isEmpty(board.cellAt(0, 3)));
    EXPECT_TRUE(Board::isCleared(board.cellAt(0, 1)));
    EXPECT_FALSE(Board::isCleared(board.cellAt(0, 2)));
    EXPECT_TRUE(Board::isCleared(board.cellAt(0, 3)));
    EXPECT_FALSE(board.allCleared());
}

TEST(Board, VisibilityFollowsColourAndLayers) {
    Board board;
    // The right triangle has a layer but no colour: its layer must show without a body, so the two
    // are decided separately.
    loadBoard(board, "1020/2100 ..../....");
    const Cell& cell = board.cellAt(0, 0);
    EXPECT_TRUE(cell[Top].body.visible);
    EXPECT_TRUE(cell[Top].layerOne.visible);
    EXPECT_TRUE(cell[Top].layerTwo.visible);
    EXPECT_FALSE(cell[Right].body.visible);
    EXPECT_TRUE(cell[Right].layerOne.visible);
    EXPECT_FALSE(cell[Right].layerTwo.visible);
    EXPECT_FALSE(cell[Left].body.visible);
    EXPECT_FALSE(cell[Left].layerOne.visible);
    const Cell& hole = board.cellAt(0, 1);
    EXPECT_FALSE(hole.background.visible);
    for (const Triangle& t : hole.triangles) EXPECT_FALSE(t.body.visible || t.layerOne.visible);
}

TEST(Board, AnchorsFollowTheCellCorner) {
    Board board;
    board.setExtent(1);
    Cell& cell = board.cellAt(2, 3);
    // The corner is 321 + 150 = 471 and 50 + 100 = 150. Right and bottom triangles start half a
    // cell of 50 further on, at x 496 and y 175.
    board.setUpCell(cell, 1, 321 + 3 * 50, 50 + 2 * 50, 1);
    EXPECT_EQ(cell[Top].anchorX.toInt(), 471);
    EXPECT_EQ(cell[Top].anchorY.toInt(), 150);
    EXPECT_EQ(cell[Right].anchorX.toInt(), 496);
    EXPECT_EQ(cell[Right].anchorY.toInt(), 150);
    EXPECT_EQ(cell[Bottom].anchorX.toInt(), 471);
    EXPECT_EQ(cell[Bottom].anchorY.toInt(), 175);
    EXPECT_EQ(cell[Left].anchorY.toInt(), 150);
    EXPECT_EQ(cell.background.frame.toInt(), 164);
    EXPECT_EQ(cell[Right].baseImage, 345);
}

}  // namespace
