/*
 * Checks the search for a cell worth turning. longestRun looks at one cell, isPromising at a cell
 * and its neighbours, and findMove and findHintCell at the whole board, the latter from a random
 * start. Most boards are text made by changing a few cells of a filler that offers no move, so the
 * changed cells alone decide the answer. A token gives the colours at top, right, bottom and left,
 * then the layers; 0 is an empty position and dots are a hole.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/HintSearch.h"

namespace {

// Filler that promises nothing: every cell holds four different colours in
// the same order, so no run is longer than 1 and every touching pair across
// a side differs.
const char* const kQuiet = "1234/0000";

// Each change is a row, a column and a token. Row and column must lie in 0 to 5, as nothing checks
// them here, and a later change to the same cell replaces an earlier one.
std::string quietBoard(const std::vector<std::tuple<int, int, std::string>>& changes) {
    std::string rows[6][6];
    for (auto& row : rows)
        for (auto& cell : row) cell = kQuiet;
    for (const auto& [r, c, token] : changes) rows[r][c] = token;
    std::string text;
    for (auto& row : rows) {
        for (auto& cell : row) text += cell + " ";
        text += "\n";
    }
    return text;
}

TEST(HintSearch, LongestRunGoesRoundTheCell) {
    Board board;
    loadBoard(board, quietBoard({{0, 0, "1223/0000"}, {0, 1, "2112/0000"}, {0, 2, "0000/0000"}, {0, 3, "...."}}));
    EXPECT_EQ(longestRun(board.cellAt(0, 0), 1), 1);
    EXPECT_EQ(longestRun(board.cellAt(0, 0), 2), 2);
    EXPECT_EQ(longestRun(board.cellAt(0, 1), 2), 2) << "the run wraps from the left round to the top";
    EXPECT_EQ(longestRun(board.cellAt(0, 1), 1), 2);
    EXPECT_EQ(longestRun(board.cellAt(0, 2), 0), 4);
    EXPECT_EQ(longestRun(board.cellAt(0, 3), 0), 4) << "a hole counts as empty all round";
    EXPECT_EQ(longestRun(board.cellAt(0, 3), 1), 0);
}

TEST(HintSearch, QuietBoardHasNoMove) {
    Board board;
    loadBoard(board, quietBoard({}));
    EXPECT_FALSE(findMove(board));
}

// A cell of three reds beside a cell with a single red is promising wherever
// that single red lies in the neighbour.
TEST(HintSearch, ThreeBesideOneIsPromisingWhereverTheOneLies) {
    const char* neighbours[] = {"5234/0000", "1534/0000", "1254/0000", "1235/0000"};
    // Colour 5 does not occur in the filler. It stands at the top, right, bottom and left of the
    // neighbour in turn, and the move must name the cell with three, not the neighbour.
    for (const char* single : neighbours) {
        Board board;
        loadBoard(board, quietBoard({{2, 2, "5556/0000"}, {2, 3, single}}));
        const auto move = findMove(board);
        ASSERT_TRUE(move) << single;
        EXPECT_EQ(*move, (CellIndex{2, 2})) << single;
    }
}

// Turning keeps the two reds side by side, so they can face only two sides that meet at a corner.
// Up and right can supply both missing reds at once; up and down cannot.
TEST(HintSearch, TwoRedsNeedNeighboursAtACorner) {
    struct Case {
        const char* name;
        int row1, col1, row2, col2;
        bool promising;
    };
    const Case cases[] = {
        {"up and right", 1, 2, 2, 3, true},
        {"right and down", 2, 3, 3, 2, true},
        {"up and down", 1, 2, 3, 2, false},
        {"left and right", 2, 1, 2, 3, false},
    };
    for (const Case& k : cases) {
        Board board;
        // Two adjacent reds (5) in a cell whose other colours are unique too.
        loadBoard(board, quietBoard({{2, 2, "5567/0000"}, {k.row1, k.col1, "1534/0000"}, {k.row2, k.col2, "1235/0000"}}));
        EXPECT_EQ(isPromising(board, 2, 2, Top), k.promising) << k.name;
    }
}

TEST(HintSearch, HoleNeighbourNeverHelps) {
    Board board;
    loadBoard(board, quietBoard({{2, 2, "5556/0000"}, {2, 3, "...."}}));
    EXPECT_FALSE(isPromising(board, 2, 2, Top)) << "a hole gives no red";
    // Empties at top, right and bottom need one more. The cells to the left and right are filler
    // without a 0, so only the holes could supply it.
    loadBoard(board, quietBoard({{2, 2, "0006/0000"}, {1, 2, "...."}, {3, 2, "...."}}));
    EXPECT_FALSE(isPromising(board, 2, 2, Top)) << "a hole's empty run of 4 counts as 0";
    loadBoard(board, quietBoard({{2, 2, "0006/0000"}, {1, 2, "1204/0000"}}));
    EXPECT_TRUE(isPromising(board, 2, 2, Top)) << "three empties with an empty position above";
}

TEST(HintSearch, OppositeEmptiesOverRoomBelowArePromising) {
    Board board;
    // The cell below has empties at left, top and right, a run of 3 round its top. With 1030 only
    // right and left are empty, and as opposites they make runs of 1.
    loadBoard(board, quietBoard({{2, 2, "0607/0000"}, {3, 2, "0030/0000"}}));
    EXPECT_TRUE(isPromising(board, 2, 2, Right));
    loadBoard(board, quietBoard({{2, 2, "0607/0000"}, {3, 2, "1030/0000"}}));
    EXPECT_FALSE(isPromising(board, 2, 2, Right)) << "one empty below is not room enough";
    loadBoard(board, quietBoard({{5, 2, "0607/0000"}}));
    EXPECT_FALSE(isPromising(board, 5, 2, Right)) << "nothing lies below the last row";
}

TEST(HintSearch, RandomStartFallsBackToTheWholeBoard) {
    Board board;
    // Only the first two cells of the board promise anything, so nearly every
    // random start lies after them.
    loadBoard(board, quietBoard({{0, 0, "5556/0000"}, {0, 1, "5234/0000"}}));
    // The seed fixes the start, so a failure can be repeated from the number printed with it.
    for (uint32_t seed = 0; seed < 50; ++seed) {
        Random random(seed);
        const auto hint = findHintCell(board, random);
        ASSERT_TRUE(hint) << seed;
        EXPECT_TRUE(*hint == (CellIndex{0, 0}) || *hint == (CellIndex{0, 1})) << seed;
    }
}

TEST(HintSearch, RandomStartFindsCellsAfterIt) {
    Board board;
    loadBoard(board, quietBoard({{0, 0, "5556/0000"}, {0, 1, "5234/0000"}, {4, 4, "6662/0000"}, {4, 5, "1634/0000"}}));
    bool sawLater = false;
    for (uint32_t seed = 0; seed < 50; ++seed) {
        Random random(seed);
        const auto hint = findHintCell(board, random);
        // The hint is tested before its row is read, because it may be empty. One seed out of
        // fifty that reaches row 4 is enough.
        sawLater |= hint && hint->row == 4;
    }
    EXPECT_TRUE(sawLater);
}

TEST(HintSearch, BoardWithoutActiveCellsHasNoHint) {
    Board board;
    loadBoard(board, "....");
    Random random(1);
    EXPECT_FALSE(findHintCell(board, random));
}

}  // namespace
