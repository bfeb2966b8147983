/*
 * Checks the quarter turn of one cell. rotate starts a turn and hands the drawing of the coloured
 * bodies to a spare cell inside CellTurn, while the layers stay on the board. stepTurn is then
 * called once a frame until it returns false, when the board cell is drawn again with its colours
 * moved on by one position.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/CellTurn.h"

namespace {

int runTurn(CellTurn& turn, Board& board, int row, int column, int direction) {
    turn.rotate(board, row, column, direction);
    // Counts the last call too, the one that returns false. A turn that never ends gives 100,
    // which callers can test for.
    int frames = 1;
    while (turn.stepTurn(board) && frames < 100) ++frames;
    return frames;
}

TEST(CellTurn, ClockwiseMovesTopToRightAndAnticlockwiseBack) {
    Board board;
    loadBoard(board, "1234/2100");
    CellTurn turn;
    runTurn(turn, board, 0, 0, kClockwise);
    // Tokens list top, right, bottom and left, so a clockwise turn brings the last digit to the
    // front: 1234 becomes 4123. The layer digits after the slash must not change.
    EXPECT_EQ(cellToken(board.cellAt(0, 0)), "4123/2100");
    runTurn(turn, board, 0, 0, kAnticlockwise);
    EXPECT_EQ(cellToken(board.cellAt(0, 0)), "1234/2100");
    runTurn(turn, board, 0, 0, kAnticlockwise);
    EXPECT_EQ(cellToken(board.cellAt(0, 0)), "2341/2100");
}

TEST(CellTurn, FourTurnsRestoreTheCellAndNeverMoveLayers) {
    for (int sizeClass = 0; sizeClass < 3; ++sizeClass) {
        Board board;
        std::string row = "1203/2110";
        // loadBoard takes the size from the number of cells in the first row, so the row is padded
        // to 6, 9 or 12 cells to reach each size class.
        for (int c = 1; c < boardGeometry(sizeClass).size; ++c) row += " 0000";
        loadBoard(board, row);
        CellTurn turn;
        for (int i = 0; i < 4; ++i) {
            const int frames = runTurn(turn, board, 0, 0, kClockwise);
            EXPECT_GT(frames, 1);
            EXPECT_LT(frames, 100);
            EXPECT_EQ(board.cellAt(0, 0)[Top].layers, 2);
            EXPECT_EQ(board.cellAt(0, 0)[Bottom].layers, 1);
        }
        EXPECT_EQ(cellToken(board.cellAt(0, 0)), "1203/2110");
    }
}

TEST(CellTurn, TheTurningCellIsDrawnByTheSpareCell) {
    Board board;
    loadBoard(board, "1200/1000");
    CellTurn turn;
    turn.rotate(board, 0, 0, kClockwise);
    const Cell& cell = board.cellAt(0, 0);
    EXPECT_FALSE(cell[Top].body.visible);
    EXPECT_TRUE(cell[Top].layerOne.visible);  // layers stay on the board
    EXPECT_TRUE(turn.rotatingShown());
    // The spare cell keeps the positions from before the turn: top is filled and bottom is empty,
    // as in the loaded cell.
    EXPECT_TRUE(turn.rotatingCell()[Top].body.visible);
    EXPECT_FALSE(turn.rotatingCell()[Bottom].body.visible);
    // The turn leaves its own cell to be checked for matches, not a rectangle.
    EXPECT_EQ(board.checkArea.checkRow, 0);
    EXPECT_FALSE(board.checkArea.hasRectangle());
    while (turn.stepTurn(board)) {
    }
    EXPECT_FALSE(turn.rotatingShown());
    EXPECT_FALSE(turn.rotatingCell()[Top].body.visible);
    // The top colour has arrived on the right, and the top has taken the empty left side's place.
    EXPECT_TRUE(cell[Right].body.visible);
    EXPECT_FALSE(cell[Top].body.visible);
    EXPECT_EQ(cell[Right].body.x, cell[Right].anchorX);
}

TEST(CellTurn, AnticlockwiseStartsAtTheEndOfTheClockwisePath) {
    Board board;
    loadBoard(board, "0100");
    CellTurn turn;
    turn.rotate(board, 0, 0, kAnticlockwise);
    const Triangle& t = turn.rotatingCell()[Right];
    // Going from right to top is the clockwise path of the top triangle played backwards, so the
    // pictures are those of Top, from the last to the first. Each turning step has four pictures,
    // one per position, so step 17 lies 68 after the base 272.
    EXPECT_EQ(t.framePosition, Top);
    EXPECT_EQ(t.firstFrame, 272 + 68);
    EXPECT_EQ(t.lastFrame, 272);
    turn.stepTurn(board);
    // A clockwise turn of the top triangle ends on the right; turning back
    // from the right walks that path backwards.
    Board board2;
    loadBoard(board2, "1000");
    CellTurn forward;
    forward.rotate(board2, 0, 0, kClockwise);
    Fixed endX, endY;
    for (int i = 0; i < 6; ++i) {
        // Read before each step, so the values kept are from before the step that ends the loop.
        // They need only have left x 305, where the triangle began.
        endX = forward.rotatingCell()[Top].anchorX;
        endY = forward.rotatingCell()[Top].anchorY;
        if (!forward.stepTurn(board2)) break;
    }
    EXPECT_NE(endX, Fixed::fromInt(305));
}

// The turning pictures' last frame can only approximate the next position for
// some rows of the turning tables, so it must never be the one on screen: a
// frame shows the state after three animation steps, and the turn ends (the
// board cell takes over) before a seventeenth-frame picture is ever drawn.
TEST(CellTurn, TheLastTurningFrameNeverReachesTheScreen) {
    constexpr int kBodyBase[3] = {272, 344, 416};
    for (int sizeClass = 0; sizeClass < 3; ++sizeClass) {
        for (int direction : {kClockwise, kAnticlockwise}) {
            SCOPED_TRACE(::testing::Message() << "size class " << sizeClass << " direction " << direction);
            Board board;
            std::string row = "1234";
            for (int c = 1; c < boardGeometry(sizeClass).size; ++c) row += " 0000";
            loadBoard(board, row);
            CellTurn turn;
            turn.rotate(board, 0, 0, direction);
            int framesShown = 0;
            while (turn.stepTurn(board)) {
                ++framesShown;
                ASSERT_LT(framesShown, 100);
                // Looked at only after a step that returned true, since after the final one the
                // spare cell is no longer shown.
                for (const Triangle& t : turn.rotatingCell().triangles) {
                    const int image = t.body.frame.toInt();
                    EXPECT_NE(image, kBodyBase[sizeClass] + t.framePosition + 68) << "frame 17 on screen";
                }
            }
            EXPECT_GT(framesShown, 3);
            EXPECT_FALSE(turn.rotatingShown());
        }
    }
}

}  // namespace
