/*
 * Drives the hint search and the sliding pointer that shows its result. requestHint() picks a
 * promising cell, leaves its place in the record's hintRow and hintColumn and starts the slide;
 * stepHintIn() and stepHintOut() are then called until they return true. hasMove() reports through
 * the same two fields, where -1 means no cell. Tests that need a known position load it after
 * startGame().
 */
#include "GameScreenTestFixture.h"

#include <cstdlib>

namespace gamescreentest {
namespace {

// Three 1s at (4, 1): it and its four neighbours (each with a single 1) are
// the only promising cells.
std::string boardWithOneHint() {
    std::string text;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) text += r == 4 && c == 1 ? "1114/0000 " : "1234/0000 ";
        text += "\n";
    }
    return text;
}

TEST_F(GameScreenTest, HintPointerSlidesToThePromisingCellAndBack) {
    useTestLevels(*screen);
    startGame(kStrategyMode);
    screen->showBoard(true);
    setBoard(boardWithOneHint());
    ASSERT_TRUE(screen->requestHint());
    const GameRecord& record = screen->record();
    // The request may pick any of the five promising cells, so the test accepts a distance of at
    // most one step from (4, 1): (3, 1) gives 1 + 0.
    ASSERT_EQ(std::abs(record.hintRow - 4) + std::abs(record.hintColumn - 1) <= 1, true)
        << record.hintRow << "," << record.hintColumn;
    // A reference, so the checks after each slide read the live pointer and not a copy from before
    // it.
    const HintPointer& pointer = screen->hintPointer();
    EXPECT_EQ(pointer.state(), HintPointer::SlidingIn);
    const Cell& cell = screen->board().cellAt(record.hintRow, record.hintColumn);
    EXPECT_EQ(pointer.stopX(), cell.x + 40);
    EXPECT_EQ(pointer.segments[0].y.toInt(), cell.y + 40 - 8);
    EXPECT_EQ(pointer.segments[1].x.toInt(), 890);

    // The cap turns a slide that never arrives into a failed check instead of an endless loop.
    int frames = 0;
    while (!screen->stepHintIn() && frames < 200) ++frames;
    EXPECT_LT(frames, 200);
    EXPECT_LE(pointer.segments[0].x.toInt(), pointer.stopX());
    EXPECT_GT(pointer.segments[0].x.toInt(), pointer.stopX() - 12) << "stops within one frame's travel";
    for (int i = 1; i < HintPointer::kSegments; ++i)
        EXPECT_EQ(pointer.segments[i].x.toInt() - pointer.segments[i - 1].x.toInt(),
                  HintPointer::kSegmentWidths[i - 1]);

    screen->retractHint();
    frames = 0;
    while (!screen->stepHintOut() && frames < 500) ++frames;
    EXPECT_LT(frames, 500);
    EXPECT_EQ(pointer.state(), HintPointer::AtRest);
    for (const Sprite& s : pointer.segments) EXPECT_FALSE(s.visible);
    EXPECT_TRUE(pointer.rail.visible);
}

TEST_F(GameScreenTest, NoHintOutsidePlay) {
    useTestLevels(*screen);
    startGame(kStrategyMode);
    setBoard(boardWithOneHint());
    ASSERT_TRUE(clickCell(0, 5));
    ASSERT_TRUE(screen->isState(GameState::Rotating));
    EXPECT_FALSE(screen->requestHint());
    EXPECT_NE(screen->hintPointer().state(), HintPointer::SlidingIn);
    ASSERT_TRUE(runUntilState(GameState::Playing, 200));
    setBoard(quietRows());
    EXPECT_FALSE(screen->requestHint()) << "nothing to point at";
    EXPECT_EQ(screen->record().hintRow, -1);
}

TEST_F(GameScreenTest, HintPointerFollowsTheBoard) {
    useTestLevels(*screen);
    startGame(kStrategyMode);
    screen->showBoard(true);
    EXPECT_TRUE(screen->hintPointer().rail.visible);
    EXPECT_EQ(screen->hintPointer().rail.x.toInt(), 785);
    EXPECT_EQ(screen->hintPointer().rail.y.toInt(), 14);
    screen->showBoard(false);
    EXPECT_FALSE(screen->hintPointer().rail.visible);
    EXPECT_FALSE(screen->board().cellAt(0, 0).triangles[0].body.visible);
    screen->showBoard(true);
    EXPECT_TRUE(screen->board().cellAt(0, 0).triangles[0].body.visible);
}

TEST_F(GameScreenTest, HasMoveMarksTheFirstPromisingCell) {
    useTestLevels(*screen);
    startGame(kStrategyMode);
    setBoard(quietRows());
    EXPECT_FALSE(screen->hasMove());
    EXPECT_EQ(screen->record().hintRow, -1);
    setBoard(boardWithOneHint());
    EXPECT_TRUE(screen->hasMove());
    // Row order reaches (3, 1) before (4, 0); a search by columns would have found (4, 0) first.
    EXPECT_EQ(screen->record().hintRow, 3) << "the cell above the three 1s comes first";
    EXPECT_EQ(screen->record().hintColumn, 1);
}

}  // namespace
}  // namespace gamescreentest
