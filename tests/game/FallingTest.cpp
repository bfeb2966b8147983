/*
 * Checks how triangles drop into gaps and how new ones come in from above. settle and refill
 * change the colours on the board at once and mark the affected triangles as waiting to fall, with
 * a start position, a rest position and a delay. stepFall then moves the pictures frame by frame
 * until it returns false. This is why cell contents are compared straight after settle, but
 * positions on landing only after stepping. The generator is seeded, so refills repeat from run to
 * run.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/Falling.h"

namespace {

class FallingTest : public ::testing::Test {
protected:
    // The falling object is constructed from the board and the generator, so both must be declared
    // before it.
    Board board;
    Random random{11};
    Falling falling{board, random};
};

TEST_F(FallingTest, AWholeCellDropsIntoTheEmptyCellBelow) {
    loadBoard(board, "1200 3333\n0000 4444");
    EXPECT_TRUE(falling.settle());
    EXPECT_EQ(cellToken(board.cellAt(0, 0)), "0000/0000");
    EXPECT_EQ(cellToken(board.cellAt(1, 0)), "1200/0000");
    EXPECT_EQ(cellToken(board.cellAt(1, 1)), "4444/0000");
    const Triangle& t = board.cellAt(1, 0)[Top];
    EXPECT_EQ(t.animation, TriangleState::WaitingToFall);
    EXPECT_EQ(t.delay, 0);
    // Row 1 of this size starts at 36 + 80 = 116, where the triangle will rest. The anchor is
    // still at 36 because no step has been made.
    EXPECT_EQ(t.restY, 36 + 80);
    EXPECT_EQ(t.anchorY.toInt(), 36);
    // Only the row that received triangles needs a new search for matches.
    EXPECT_EQ(board.checkArea.fromRow, 1);
    EXPECT_EQ(board.checkArea.toRow, 1);
    EXPECT_FALSE(board.checkArea.hasSingle());
    // A second pass finds nothing to move, so calling settle until it returns false comes to an
    // end.
    EXPECT_FALSE(falling.settle());
}

TEST_F(FallingTest, ATriangleFallsPastAHoleInOnePass) {
    loadBoard(board, "1234\n..../....\n0000");
    EXPECT_TRUE(falling.settle());
    EXPECT_EQ(cellToken(board.cellAt(2, 0)), "1234/0000");
    EXPECT_EQ(cellToken(board.cellAt(0, 0)), "0000/0000");
}

TEST_F(FallingTest, SideTrianglesMoveOnlyOneAtATime) {
    // The upper cell holds only its sides; the lower has its right taken.
    loadBoard(board, "0203\n0100");
    // The lower right is taken, so only the left colour 3 can go down; the right colour 2 stays
    // behind.
    EXPECT_TRUE(falling.settle());
    EXPECT_EQ(cellToken(board.cellAt(0, 0)), "0200/0000");
    EXPECT_EQ(cellToken(board.cellAt(1, 0)), "0103/0000");
    // With both of its sides taken, or its top, the lower cell takes nothing.
    loadBoard(board, "0203\n0104");
    EXPECT_FALSE(falling.settle());
    loadBoard(board, "0203\n1100");
    EXPECT_FALSE(falling.settle());
    // A side that is not there cannot move (the pass would never end).
    loadBoard(board, "0200\n0100");
    EXPECT_FALSE(falling.settle());
}

TEST_F(FallingTest, ABottomFilledSourceNeedsFreeSidesBelow) {
    // A bottom triangle can drop into a wholly empty cell, but one filled side below is enough to
    // hold it.
    loadBoard(board, "0030\n0000");
    EXPECT_TRUE(falling.settle());
    loadBoard(board, "0030\n0100");
    EXPECT_FALSE(falling.settle());
}

TEST_F(FallingTest, LaterMoversOfAColumnWaitLonger) {
    // The 2 lies nearer the floor and moves first with no delay. The 1 then drops two rows into
    // the place it left and waits one more, so the two do not start together.
    loadBoard(board, "1000\n0000\n2000\n0000");
    EXPECT_TRUE(falling.settle());
    EXPECT_EQ(board.cellAt(3, 0)[Top].delay, 0);
    // The cell that just gave its triangle takes the one above it.
    EXPECT_EQ(board.cellAt(2, 0)[Top].colour, 1);
    EXPECT_EQ(board.cellAt(2, 0)[Top].delay, 1);
}

TEST_F(FallingTest, AFallLandsOnItsRestingPlace) {
    loadBoard(board, "1111\n0000");
    falling.settle();
    int frames = 0;
    while (falling.stepFall() && frames < 50) ++frames;
    EXPECT_LT(frames, 50);
    const Triangle& t = board.cellAt(1, 0)[Top];
    EXPECT_EQ(t.animation, TriangleState::Rested);
    EXPECT_EQ(t.anchorY.toInt(), 36 + 80);
    // Landing also puts back the resting picture for a top triangle of this size.
    EXPECT_EQ(t.body.frame.toInt(), 272);
}

TEST_F(FallingTest, AFallStillWaitingRestsInItsOwnCell) {
    loadBoard(board, "1111\n0000\n2222");
    // A triangle whose previous fall had not begun when its colour moved on.
    Triangle& stale = board.cellAt(1, 0)[Top];
    // This leaves a start position far above the board from an earlier fall. The rest position
    // must come from the triangle's own row, 36 + 80, or the new colour would land in the wrong
    // place.
    stale.animation = TriangleState::WaitingToFall;
    stale.anchorY = Fixed::fromInt(-200);
    EXPECT_TRUE(falling.settle());
    EXPECT_EQ(stale.restY, 36 + 80);
    int frames = 0;
    while (falling.stepFall() && frames < 50) ++frames;
    EXPECT_EQ(stale.anchorY.toInt(), 36 + 80);
    // The colour has left this triangle, so it has nothing to animate.
    EXPECT_EQ(board.cellAt(0, 0)[Top].animation, TriangleState::Idle);
}

TEST_F(FallingTest, RefillFillsEmptyCellsFromTheTopAndDropsThemIn) {
    loadBoard(board, "0000 1111\n2222 3333");
    // Set after loading, because loadBoard goes back to four colours. The range check below relies
    // on 3.
    board.colours.reset(3);
    EXPECT_TRUE(falling.refill());
    const Cell& cell = board.cellAt(0, 0);
    for (const Triangle& t : cell.triangles) {
        EXPECT_GE(t.colour, 1);
        EXPECT_LE(t.colour, 3);
        EXPECT_EQ(t.animation, TriangleState::WaitingToFall);
        EXPECT_LT(t.anchorY.toInt(), 0);
    }
    // The new cell starts one cell height of 80 above the screen's upper edge, and its bottom
    // triangle half a cell lower, at -80 + 40.
    EXPECT_EQ(cell[Top].anchorY.toInt(), -80);
    EXPECT_EQ(cell[Bottom].anchorY.toInt(), -40);
    EXPECT_EQ(cellToken(board.cellAt(1, 1)), "3333/0000");
}

TEST_F(FallingTest, RefillOfAFullBoardPlacesNothing) {
    // All six columns need a full cell here, since a column made only of holes would count as
    // placed and turn the result to true.
    loadBoard(board, "1111 2222 1111 2222 1111 2222");
    EXPECT_FALSE(falling.refill());
}

TEST_F(FallingTest, AColumnWithoutActiveCellsCountsAsPlaced) {
    std::string text;
    for (int r = 0; r < 6; ++r) text += "..../.... 1111 2222 1111 2222 1111\n";
    loadBoard(board, text);
    EXPECT_TRUE(falling.refill());
    // The same text loaded into a second board is the expected result: refill reports success
    // although it has changed nothing.
    EXPECT_EQ(boardText(board), [&] {
        Board copy;
        loadBoard(copy, text);
        return boardText(copy);
    }());
}

TEST_F(FallingTest, RefillFillsAroundTheFirstNonEmptyCell) {
    // Top empty, bottom filled: right, left and top are filled.
    loadBoard(board, "0010 1111");
    falling.refill();
    for (int p = 0; p < 4; ++p) EXPECT_NE(board.cellAt(0, 0).colour(p), 0);
    // Top and bottom empty, right filled: top, then the left side downwards
    // until a cell whose bottom is filled.
    loadBoard(board, "0100 1111\n0010 1111\n0000 1111");
    falling.refill();
    EXPECT_NE(board.cellAt(0, 0).colour(Top), 0);
    EXPECT_NE(board.cellAt(0, 0).colour(Left), 0);
    EXPECT_EQ(board.cellAt(0, 0).colour(Bottom), 0);
    EXPECT_NE(board.cellAt(1, 0).colour(Left), 0);
    EXPECT_EQ(board.cellAt(1, 0).colour(Top), 0);
    // The walk down the left side ended in the row above, so this cell stays empty although it
    // could take triangles.
    EXPECT_EQ(cellToken(board.cellAt(2, 0)), "0000/0000");
}

// New cells side by side are checked by the pair rule below; here every
// other column is new, so only the redraw rule is at work.
TEST_F(FallingTest, NewCellsNeverHoldThreeOfOneColour) {
    for (int colours = 2; colours <= 4; ++colours)
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            random.seed(seed);
            std::string text;
            for (int r = 0; r < 6; ++r) text += "0000 1221 1000 2112 0000 1221\n";
            loadBoard(board, text);
            board.colours.reset(colours);
            ASSERT_TRUE(falling.refill());
            for (int r = 0; r < 6; ++r)
                for (int c : {0, 4}) {
                    const Cell& cell = board.cellAt(r, c);
                    for (int k = 1; k <= colours; ++k) {
                        int same = 0;
                        for (int p = 0; p < 4; ++p) same += cell.colour(p) == k;
                        // With two colours in play the limit leaves only an even split, two
                        // triangles of each, which makes that the strictest case.
                        EXPECT_LE(same, 2) << "seed " << seed << " cell " << r << "," << c;
                    }
                }
        }
}

TEST_F(FallingTest, NewNeighboursNeverMeetInFourOfOneColour) {
    int changed = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        random.seed(seed);
        loadBoard(board, "0000 0000 1221 2112 1221 2112\n1221 2112 1221 2112 1221 2112");
        board.colours.reset(2);
        ASSERT_TRUE(falling.refill());
        for (int c = 0; c < 1; ++c) {
            const Cell& left = board.cellAt(0, c);
            const Cell& right = board.cellAt(0, c + 1);
            // The four triangles form a chain across the shared edge: left cell's top, its right,
            // the neighbour's left and the neighbour's top. If all had this colour, the refill
            // itself would have made a group of four.
            const int k = left.colour(Right);
            EXPECT_FALSE(left.colour(Top) == k && right.colour(Top) == k && right.colour(Left) == k)
                << "seed " << seed << " column " << c;
            // Counts the seeds where three of the chain agree, so that only the left cell's top
            // keeps it from being a group. Without such cases the check above would prove nothing.
            changed += left.colour(Right) == right.colour(Top) && right.colour(Top) == right.colour(Left);
        }
    }
    EXPECT_GT(changed, 0);  // the situation did arise
}

TEST_F(FallingTest, NewTrianglesOnlyTakeColoursStillInPlay) {
    loadBoard(board, "0000 0000 0000 0000 0000 0000");
    // Written by hand after loading, so that the colours left are not simply 1 and 2. The entries
    // hold colour numbers: a draw that returned its index instead of the entry would produce a
    // colour other than 2 or 4.
    board.colours.count = 2;
    board.colours.entries[0] = 2;
    board.colours.entries[1] = 4;
    board.colours.entries[2] = board.colours.entries[3] = 0;
    falling.refill();
    // Only row 0 was given in the text, so the rows below are holes and take no colours.
    for (int c = 0; c < 6; ++c)
        for (int p = 0; p < 4; ++p) {
            const int k = board.cellAt(0, c).colour(p);
            EXPECT_TRUE(k == 2 || k == 4) << k;
        }
}

}  // namespace
