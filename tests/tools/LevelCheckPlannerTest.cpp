// The level-check robot's planner: it must read the game's rules the way the
// game plays them, or the level report measures the robot instead of the levels.
#include <gtest/gtest.h>

#include "../game/BoardFixture.h"
#include "game/CellTurn.h"
#include "level_check_planner.h"

namespace {

using levelcheck::PlannerBoard;
using levelcheck::TurnPlanner;

// Row 0: cell A = T2 R3 B1 L2, cell B = T1 R2 B1 L1 with a frame on its bottom;
// everything else is a hole. B's three 1s touch A's right. Turning A back
// (anticlockwise) brings A's bottom 1 to its right and completes a group of
// four over the frame; turning it on (clockwise) brings a 2 there.
const char* const kOneTurnFromAFrame = "2312 1211/0010";

TEST(LevelCheckPlanner, FindsTheTurnThatPeelsALayerAndItsDirection) {
    Board board;
    loadBoard(board, kOneTurnFromAFrame);
    const TurnPlanner planner(board);
    EXPECT_GE(planner.turnValue(0, 0, kAnticlockwise), PlannerBoard::kLayerWeight);
    EXPECT_EQ(planner.turnValue(0, 0, kClockwise), 0);
    const auto best = planner.bestTurn(0);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->row, 0);
    EXPECT_EQ(best->column, 0);
    EXPECT_EQ(best->direction, kAnticlockwise);
}

TEST(LevelCheckPlanner, TurnsAndRemovalFollowTheGame) {
    Board board;
    loadBoard(board, kOneTurnFromAFrame);
    PlannerBoard model(board);
    model.turn(0, 0, kAnticlockwise);
    // As the game turns: the new colour at p is the old colour at p + 1.
    EXPECT_EQ(model.colour(0, 0, Top), 3);
    EXPECT_EQ(model.colour(0, 0, Right), 1);
    EXPECT_EQ(model.colour(0, 0, Left), 2);
    EXPECT_EQ(model.removeGroupsAt(0, 0), 4 + PlannerBoard::kLayerWeight);
    EXPECT_EQ(model.colour(0, 0, Right), 0);
    EXPECT_EQ(model.colour(0, 1, Bottom), 0);
    EXPECT_EQ(model.layers(0, 1, Bottom), 0) << "the frame is peeled";
    EXPECT_EQ(model.colour(0, 1, Right), 2) << "not part of the group";
    // The game's own turn agrees on the colours.
    CellTurn turn;
    turn.rotate(board, 0, 0, kAnticlockwise);
    while (turn.stepTurn(board)) {
    }
    EXPECT_EQ(cellToken(board.cellAt(0, 0)), "3122/0000");
}

struct SlideCase {
    const char* name;
    const char* rows;
    bool moves;
    const char* expectedLower;  // the lower cell afterwards
};

class LevelCheckPlannerSlide : public ::testing::TestWithParam<SlideCase> {};

TEST_P(LevelCheckPlannerSlide, FollowsTheGamesSlidingRules) {
    const SlideCase& c = GetParam();
    Board board;
    loadBoard(board, c.rows, 6);
    PlannerBoard model(board);
    EXPECT_EQ(model.slideOnce() > 0, c.moves);
    std::string lower;
    for (int p = 0; p < 4; ++p) lower += char('0' + model.colour(1, 0, p));
    EXPECT_EQ(lower, c.expectedLower);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCheckPlannerSlide,
    ::testing::Values(
        // Top and right above an open cell holding bottom and left: they fit, the cell falls whole.
        SlideCase{"WholeCellFalls", "1200\n0034", true, "1234"},
        // A filled bottom may only fall where the sides below are free.
        SlideCase{"BottomNeedsFreeSides", "1230\n0004", false, "0004"},
        // A place taken in both cells stops the fall.
        SlideCase{"OverlapStops", "1200\n0200", false, "0200"},
        // A closed top takes nothing.
        SlideCase{"ClosedTopTakesNothing", "0001\n1000", false, "1000"},
        // Only sides above, one side taken below: the other side comes down.
        SlideCase{"OneSideComesDown", "0203\n0004", true, "0204"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelCheckPlanner, NewTrianglesFillFromTheTopAndNeverMatch) {
    Board board;
    // Column 0: an empty cell above a full one; the empty one is refilled.
    loadBoard(board, "0000\n1111", 6);
    PlannerBoard model(board);
    EXPECT_EQ(model.refillUnknown(), 4);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(model.colour(0, 0, p), PlannerBoard::kUnknown);
    EXPECT_EQ(model.removeGroupsAt(0, 0), 0);
    EXPECT_EQ(model.refillUnknown(), 0) << "nothing left to fill";
}

TEST(LevelCheckPlanner, ALoneFullCellOffersNothing) {
    Board board;
    loadBoard(board, "1234/1111");
    EXPECT_FALSE(TurnPlanner(board).bestTurn(0).has_value());
}

}  // namespace
