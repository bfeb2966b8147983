/*
 * Plays games through mouse presses and single frames and follows the state from Playing through a
 * turn, the match test, removal and refill to a finished level or the end of the game. Level
 * parameters are set before the game starts, because the start reads them, and a known board is
 * laid over the level afterwards. The fixture's sounds, clock, levelsReady and gamesEnded record
 * what the screen did, so tests clear them or compare with an earlier value.
 */
#include "GameScreenTestFixture.h"

#include "config/SaveFile.h"

namespace gamescreentest {
namespace {

// The same number must go to saveGame(), readSaveFile(), writeSaveFile() and restoreGame(), or the
// edited record would not be the one restored.
constexpr int kSaveFile = 1000;

// Cell (2, 2) with three 1s whose clockwise turn puts a 1 on its left,
// beside the 1s of (2, 1): a group of six. Far from it, (5, 4) keeps the
// board promising whatever falls in.
std::string boardWithOneMatch() {
    // Digits run clockwise from the top, so a clockwise turn makes 1112 into 2111. The group is
    // then the right, bottom and left of (2, 2), the top and right of (2, 1), and the top of (3,
    // 2): 3 + 2 + 1 = 6.
    std::string text;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            if (r == 2 && c == 2) text += "1112/0000 ";
            else if (r == 2 && c == 1) text += "1134/0000 ";
            else if (r == 5 && c == 4) text += "1114/0000 ";
            else text += "1234/0000 ";
        }
        text += "\n";
    }
    return text;
}

TEST_F(GameScreenTest, ReleaseOnAnotherCellTurnsNothing) {
    startGame(kStrategyMode);
    setBoard(quietRows());
    const int32_t before = screen->indicator().value();
    EXPECT_TRUE(screen->buttonDown(cellX(1), cellY(1)));
    // A turn needs press and release on the same cell. This release fails and also forgets the
    // press, which the second release below proves by coming back to the pressed cell.
    EXPECT_FALSE(screen->leftButtonUp(cellX(2), cellY(1)));
    EXPECT_TRUE(screen->isState(GameState::Playing));
    EXPECT_EQ(screen->record().clickCount, 0);
    EXPECT_EQ(screen->indicator().value(), before);
    EXPECT_EQ(countSound(GameSound::TurnStarts), 0);
    // The forgotten press does not come back with a later release.
    EXPECT_FALSE(screen->leftButtonUp(cellX(1), cellY(1)));
    EXPECT_EQ(screen->record().clickCount, 0);
}

TEST_F(GameScreenTest, SecondClickOnTheTurningCellQueuesOneMoreTurn) {
    struct Case {
        bool right;
        const char* after;  // cell (3, 3) after two quarter turns from 1234
    };
    // Both directions end alike, since two quarter turns make a half turn: 1234, 4123, 3412
    // clockwise and 1234, 2341, 3412 anticlockwise. The direction itself is tested by
    // OneTurnEachDirection.
    for (const Case& k : {Case{false, "3412"}, Case{true, "3412"}}) {
        sounds.clear();
        startGame(kStrategyMode);
        setBoard(quietRows());
        ASSERT_TRUE(clickCell(3, 3, k.right));
        ASSERT_TRUE(screen->isState(GameState::Rotating));
        frame();
        EXPECT_TRUE(clickCell(3, 3, k.right)) << "a click on the turning cell is taken";
        EXPECT_FALSE(clickCell(3, 4, k.right)) << "a click elsewhere during the turn is not";
        // Playing comes back only after the queued turn too, so one wait covers both turns and the
        // counts below can be exact.
        ASSERT_TRUE(runUntilState(GameState::Playing, 200));
        EXPECT_EQ(screen->record().clickCount, 2);
        EXPECT_EQ(countSound(GameSound::TurnStarts), 2);
        EXPECT_EQ(cellToken(screen->board().cellAt(3, 3)).substr(0, 4), k.after);
        EXPECT_EQ(cellToken(screen->board().cellAt(3, 4)).substr(0, 4), "1234");
    }
}

TEST_F(GameScreenTest, OneTurnEachDirection) {
    startGame(kStrategyMode);
    setBoard(quietRows());
    // Each of the three turns uses a fresh cell, so each result is one quarter turn away from
    // 1234.
    ASSERT_TRUE(clickCell(0, 0));
    ASSERT_TRUE(runUntilState(GameState::Playing, 200));
    EXPECT_EQ(cellToken(screen->board().cellAt(0, 0)).substr(0, 4), "4123") << "left button: clockwise";
    ASSERT_TRUE(clickCell(1, 1, true));
    ASSERT_TRUE(runUntilState(GameState::Playing, 200));
    EXPECT_EQ(cellToken(screen->board().cellAt(1, 1)).substr(0, 4), "2341") << "right button: anticlockwise";
    screen->setLeftDirection(kAnticlockwise);
    ASSERT_TRUE(clickCell(2, 2));
    ASSERT_TRUE(runUntilState(GameState::Playing, 200));
    EXPECT_EQ(cellToken(screen->board().cellAt(2, 2)).substr(0, 4), "2341") << "switched left button";
}

TEST_F(GameScreenTest, ClickOnAHoleDoesNothing) {
    useTestLevels(*screen, 900, 100);
    screen->parameters().startingLevel[0] = 1;  // the level with a hole at (0, 0)
    startGame(kStrategyMode);
    ASSERT_FALSE(screen->board().cellAt(0, 0).active);
    const int32_t before = screen->indicator().value();
    // Cleared after the start of the game, so that the empty list at the end speaks for the click
    // alone.
    sounds.clear();
    EXPECT_FALSE(clickCell(0, 0));
    EXPECT_TRUE(screen->isState(GameState::Playing));
    frame();
    EXPECT_EQ(screen->indicator().value(), before);
    EXPECT_EQ(screen->record().clickCount, 0);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(GameScreenTest, StrategyIndicatorMovesOnlyOnTurns) {
    useTestLevels(*screen, 900, 100);
    startGame(kStrategyMode);
    setBoard(quietRows());
    const int32_t start = screen->indicator().value();
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_EQ(screen->indicator().value(), start);
    ASSERT_TRUE(clickCell(4, 4));
    // The cost is taken at the click itself, before any frame has run: 900 - 100 = 800.
    EXPECT_EQ(screen->indicator().value(), start - 100);
    ASSERT_TRUE(runUntilState(GameState::Playing, 200));
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_EQ(screen->indicator().value(), start - 100);
}

TEST_F(GameScreenTest, ArcadeIndicatorRunsDownEveryFrameAndOnTurns) {
    useTestLevels(*screen, 900, 12, 800, 2);
    startGame(kArcadeMode);
    setBoard(quietRows());
    const int32_t start = screen->indicator().value();
    for (int i = 0; i < 10; ++i) frame();
    // Ten frames at 2 each take 20. The click below takes 2 more at once, with no frame in
    // between.
    EXPECT_EQ(screen->indicator().value(), start - 20);
    ASSERT_TRUE(clickCell(4, 4));
    EXPECT_EQ(screen->indicator().value(), start - 22) << "a turn ticks as well";
}

TEST_F(GameScreenTest, LevelWithoutLayersCompletesAfterTheFirstRefill) {
    useTestLevels(*screen);
    startGame(kStrategyMode);
    // With no layers to remove, the goal is met from the start, so what is tested is when the game
    // looks at it: only in the check that follows a refill.
    ASSERT_EQ(screen->record().total, 0);
    setBoard(boardWithOneMatch());
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(screen->isState(GameState::Playing)) << "a cleared board alone does not complete the level";

    ASSERT_TRUE(clickCell(4, 4));  // no match: back to play without a completion test
    ASSERT_TRUE(runUntilState(GameState::Playing, 200));
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(screen->isState(GameState::Playing));

    ASSERT_TRUE(clickCell(2, 2));
    std::vector<GameState> seen;
    // The condition also logs each change of state, skipping repeats, so the order of states can
    // be checked afterwards. Stopping at NoMoreMoves as well makes a wrong ending fail at once
    // instead of using up the limit.
    ASSERT_TRUE(runUntil(
        [&] {
            if (seen.empty() || seen.back() != screen->state()) seen.push_back(screen->state());
            return screen->isState(GameState::LevelCompleted) || screen->isState(GameState::NoMoreMoves);
        },
        500));
    ASSERT_TRUE(screen->isState(GameState::LevelCompleted));
    EXPECT_NE(std::find(seen.begin(), seen.end(), GameState::Removing), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), GameState::Refilling), seen.end());
    // Guards the index below: with fewer than two entries, size() - 2 would wrap round.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[seen.size() - 2], GameState::Checking) << "completed only by the test after the refill";
    EXPECT_EQ(countSound(GameSound::Match), 1);
    // 21 is the sum 1 + 2 + ... + 6, as the 10 for a group of four elsewhere is 1 + 2 + 3 + 4. It
    // is a lower bound because refilled triangles may match again and add points.
    EXPECT_GE(screen->score(), 21) << "a group of six";
    EXPECT_EQ(screen->level(), 1) << "the level advanced on completion";
}

// A two-colour board with its only 1s in the cell that is turned: the turn
// removes them, so colour 1 leaves the board and the score doubles. From then
// on new triangles are all 2s, which match again and again. The cascade must
// still end: on an open board every colour soon leaves (the level's colours
// come back); on a board where holes keep a pocket of 2s that never matches,
// the level's colours come back after two one-colour refills.
TEST_F(GameScreenTest, ClearingTheLastOfAColourDoublesTheScoreAndTheCascadeEnds) {
    struct Case {
        const char* name;
        const char* rows;
        int turnRow, turnColumn;
    };
    const Case cases[] = {
        {"open board",
         "2222 2222 2222 2222 2222 2222\n"
         "2222 2222 2222 2222 2222 2222\n"
         "2222 2222 1111 2222 2222 2222\n"
         "2222 2222 2222 2222 2222 2222\n"
         "2222 2222 2222 2222 2222 2222\n"
         "2222 2222 2222 2222 2222 2222\n",
         2, 2},
        // (5, 0) holds three 2s between holes: they touch nothing else and
        // the refill only ever adds its top.
        {"pocket between holes",
         "..../.... ..../.... 2222 2222 2222 2222\n"
         "..../.... ..../.... 2222 2222 2222 2222\n"
         "..../.... ..../.... 2222 1111 2222 2222\n"
         "..../.... ..../.... 2222 2222 2222 2222\n"
         "..../.... ..../.... 2222 2222 2222 2222\n"
         "0202/0000 ..../.... 2222 2222 2222 2222\n",
         2, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        useTestLevels(*screen, 900, 12, 800, 4, 2);
        startGame(kStrategyMode);
        ASSERT_EQ(screen->record().numColors, 2);
        setBoard(k.rows);
        // setBoard() puts other triangles on the board, so the pool of colours to draw from is set
        // to both colours by hand; the count of 1 checked after the turn then shows that a colour
        // was taken out.
        screen->board().colours.reset(2);
        // The bonus doubles the score before the group's own points are
        // added, so the game goes on from a saved score of 300.
        ASSERT_TRUE(screen->saveGame(kSaveFile));
        GameRecord record{};
        ASSERT_TRUE(readSaveFile(saves, kSaveFile, &record, sizeof record));
        // A score of 0 would hide the bonus, since twice 0 is still 0. The record is changed in
        // the save file and read back, because this test sets the score in no other way.
        record.score = 300;
        ASSERT_TRUE(writeSaveFile(saves, kSaveFile, &record, sizeof record));
        ASSERT_TRUE(screen->restoreGame(kSaveFile));
        screen->resume();

        ASSERT_TRUE(clickCell(k.turnRow, k.turnColumn));
        ASSERT_TRUE(runUntilState(GameState::Removing, 200));
        // This gives 610; adding the points before doubling would give 620. The 2s around the cell
        // already touch in large groups, yet they add nothing here: only the turned 1s count at
        // this point.
        EXPECT_EQ(screen->score(), 2 * 300 + 10) << "doubled, then a group of four";
        EXPECT_EQ(screen->board().colours.count, 1);
        EXPECT_EQ(screen->board().colours.entries[0], 2) << "only the colour still on the board is drawn";

        int32_t lastScore = screen->score();
        const bool ended = runUntil(
            [&] {
                EXPECT_GE(screen->board().colours.count, 1) << "a colour is always there to draw";
                // Repeated doubling would soon pass the range of a 32-bit score: from 300, 23
                // doublings exceed 2147483647. A wrapped value would show as a drop between two
                // looks, so each look is compared with the one before.
                EXPECT_GE(screen->score(), lastScore) << "the score never wraps round";
                lastScore = screen->score();
                return screen->isState(GameState::Playing) || screen->isState(GameState::LevelCompleted);
            },
            3000);
        // A cascade may end in play or by completing the level; the test only demands that it ends
        // within the limit.
        EXPECT_TRUE(ended) << "state " << int(screen->state()) << ", score " << screen->score();
    }
}

TEST_F(GameScreenTest, LevelCompleteShowAndSkippedLevelCaption) {
    useTestLevels(*screen);
    startGame(kStrategyMode);
    setBoard(boardWithOneMatch());
    ASSERT_TRUE(clickCell(2, 2));
    ASSERT_TRUE(runUntilState(GameState::LevelCompleted, 500));
    EXPECT_FALSE(screen->tips().visible());
    // The captions are checked at their starting places. The congratulations line moves from y 280
    // to 290 by the time the level caption comes in.
    EXPECT_EQ(screen->congratulationsCaption().x().toInt(), 550);
    EXPECT_EQ(screen->congratulationsCaption().y().toInt(), 280);
    EXPECT_EQ(screen->completedCaption().x().toInt(), 550);
    EXPECT_EQ(screen->completedCaption().y().toInt(), 300);
    EXPECT_EQ(screen->bonusCaption().x().toInt(), 550);
    EXPECT_EQ(screen->bonusCaption().y().toInt(), 560);
    EXPECT_FALSE(screen->buttonDown(cellX(1), cellY(1))) << "no turns during the show";

    ASSERT_TRUE(runUntilState(GameState::LevelCaptionIn, 1000));
    EXPECT_EQ(screen->indicator().value(), 0) << "the bonus count-down drained the bar";
    EXPECT_EQ(countSound(GameSound::LevelCaption), 1);
    EXPECT_EQ(screen->congratulationsCaption().y().toInt(), 290);
    ASSERT_TRUE(runUntilState(GameState::LevelCaptionShown, 100));
    // Starting the game has already reported a level ready, so the test looks for one more than
    // before and not for a fixed count.
    const int readyBefore = levelsReady;
    EXPECT_TRUE(screen->leftButtonUp(100, 100)) << "a click anywhere skips the caption";
    EXPECT_TRUE(screen->isState(GameState::NextLevel));
    frame();
    EXPECT_TRUE(screen->isState(GameState::LevelReady));
    EXPECT_EQ(levelsReady, readyBefore + 1);
    // The level number went up when the level was completed, so skipping the caption must not
    // raise it again. The hole at (0, 0) shows that the board was rebuilt for that number.
    EXPECT_EQ(screen->level(), 1);
    EXPECT_FALSE(screen->board().cellAt(0, 0).active) << "level 1 was built";
    EXPECT_TRUE(screen->congratulationsCaption().hasMode(CaptionMode::Hidden));
}

TEST_F(GameScreenTest, LevelCaptionLeavesByItselfAfterThreeSeconds) {
    useTestLevels(*screen);
    startGame(kStrategyMode);
    setBoard(boardWithOneMatch());
    ASSERT_TRUE(clickCell(2, 2));
    ASSERT_TRUE(runUntilState(GameState::LevelCaptionShown, 1500));
    const uint32_t shownAt = clock;
    ASSERT_TRUE(runUntilState(GameState::LevelCaptionOut, 200));
    // The caption stays for more than 3000 ms of the fixture's clock. The upper bound leaves a
    // little room, since the change can only be seen at a frame.
    EXPECT_GT(clock - shownAt, 3000u);
    EXPECT_LT(clock - shownAt, 3100u);
    ASSERT_TRUE(runUntilState(GameState::LevelReady, 200));
}

TEST_F(GameScreenTest, TurnsBringTheClickTipsAndTheShowHidesThem) {
    useTestLevels(*screen);
    // Read from the parameters after useTestLevels(), so the loop follows whatever count the first
    // tip is set to.
    const int needed = screen->parameters().tipNumClicks.at(0);
    startGame(kStrategyMode);
    setBoard(boardWithOneMatch());
    for (int turn = 0; turn < needed; ++turn) {
        EXPECT_FALSE(screen->tips().visible()) << turn;
        // Cell (0, 0) touches none of the cells of the prepared match, so these turns leave it
        // ready for the click on (2, 2) that completes the level.
        ASSERT_TRUE(clickCell(0, 0));
        ASSERT_TRUE(runUntilState(GameState::Playing, 200));
    }
    EXPECT_TRUE(screen->tips().visible());
    EXPECT_EQ(screen->tips().clickTip(), 0);
    ASSERT_TRUE(clickCell(2, 2));
    ASSERT_TRUE(runUntilState(GameState::LevelCompleted, 500));
    EXPECT_FALSE(screen->tips().visible());
    EXPECT_FALSE(screen->tips().panel.visible);
}

TEST_F(GameScreenTest, LowIndicatorWarnsEveryFrameUntilRefilled) {
    // Base 10: red below 270. One turn takes the bar from 300 to 200.
    useTestLevels(*screen, 300, 100);
    for (int i = 0; i < 30; ++i) frame();  // past the start-up quiet time
    startGame(kStrategyMode);
    setBoard(quietRows());
    ASSERT_TRUE(clickCell(0, 0));
    ASSERT_TRUE(runUntilState(GameState::Playing, 200));
    frame();  // the first frame back in play notices the bar is low
    sounds.clear();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(countSound(GameSound::LowIndicator), 10);
    // Any value from 270 up ends the warning; 500 is well clear of that limit.
    screen->indicator().set(500);
    sounds.clear();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(countSound(GameSound::LowIndicator), 0);
}

// One way for a game to end. The expected result also selects the setup in the test body, and mode
// is the index into the parameters for that mode.
struct EndCase {
    const char* name;
    int mode;
    int16_t result;
};

class GameScreenEndTest : public GameScreenTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameScreenEndTest, GameOverReportsItsResultOnce) {
    const EndCase& k = GetParam();
    // Strategy: one turn empties the bar; Arcade: it runs out in 5 frames.
    useTestLevels(*screen, 100, 100, 10, 2);
    // Both changes must come before newGame(). Level 2 starts without a possible move, and a mode
    // with a single level is finished as soon as level 0 is completed.
    if (k.result == GameResult::NoMoreMoves) screen->parameters().startingLevel[k.mode] = 2;
    if (k.result == GameResult::AllLevelsDone) screen->parameters().numLevels[k.mode] = 1;
    // newGame() is called directly because a level without moves goes to NoMoreMoves, so the test
    // has to wait for either outcome.
    screen->newGame(k.mode);
    ASSERT_TRUE(runUntil([&] { return levelsReady > 0 || screen->isState(GameState::NoMoreMoves); }, 10));
    if (screen->isState(GameState::LevelReady)) {
        screen->resume();
        if (k.result == GameResult::AllLevelsDone) {
            // The bar starts at 100 and one turn costs 100, so the winning turn would also empty
            // it. With 1000 it keeps 900 and the game ends by completion.
            screen->indicator().set(1000);
            setBoard(boardWithOneMatch());
            ASSERT_TRUE(clickCell(2, 2));
        } else {
            setBoard(quietRows());
            // The time-up case makes no click: its bar runs from 10 to 0 by itself at 2 a frame.
            if (k.result == GameResult::OutOfClicks) {
                ASSERT_TRUE(clickCell(0, 0));
            }
        }
    }
    ASSERT_TRUE(runUntilState(GameState::GameOver, 2000)) << k.name;
    EXPECT_EQ(screen->result(), k.result) << k.name;
    EXPECT_EQ(countSound(GameSound::GameEnds), 1) << k.name;
    EXPECT_EQ(gamesEnded, 0) << "the end is reported after a short wait";
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(gamesEnded, 1) << k.name;
    EXPECT_TRUE(screen->leftButtonUp(400, 300));
    EXPECT_EQ(gamesEnded, 1) << "reported only once";
    if (k.result == GameResult::AllLevelsDone) {
        // With one level the last index is 0, so neither setting may move on to 1.
        EXPECT_EQ(settings.maxLevel[0], 0) << "the highest level is the mode's last";
        EXPECT_EQ(settings.currentLevel[0], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Results, GameScreenEndTest,
                         ::testing::Values(EndCase{"no more moves", kStrategyMode, GameResult::NoMoreMoves},
                                           EndCase{"out of clicks", kStrategyMode, GameResult::OutOfClicks},
                                           EndCase{"time up", kArcadeMode, GameResult::TimeUp},
                                           EndCase{"all levels done", kStrategyMode, GameResult::AllLevelsDone}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's test name, so the spaces are replaced.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST_F(GameScreenTest, ClickDuringGameOverEndsAtOnce) {
    useTestLevels(*screen, 100, 100);
    startGame(kStrategyMode);
    setBoard(quietRows());
    ASSERT_TRUE(clickCell(0, 0));
    ASSERT_TRUE(runUntilState(GameState::GameOver, 500));
    // A release without a press is enough here, as no cell is being turned. It reports the end
    // without the wait, and the ten frames after it, enough for the timed report in the test
    // above, must not add a second one.
    EXPECT_TRUE(screen->leftButtonUp(10, 10));
    EXPECT_EQ(gamesEnded, 1);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(gamesEnded, 1);
}

TEST_F(GameScreenTest, HoverMarkerFollowsTheMouseOnlyInPlay) {
    useTestLevels(*screen);
    screen->parameters().startingLevel[0] = 1;
    startGame(kStrategyMode);
    // Kept by reference, so each check sees the sprite as the latest mouse move left it.
    const Sprite& hover = screen->effects().hover.sprite;
    EXPECT_TRUE(screen->mouseMove(cellX(2), cellY(3)));
    EXPECT_TRUE(hover.visible);
    // The point is given as x then y, the cell as row then column, so cellX(2), cellY(3) is cell
    // (3, 2).
    EXPECT_EQ(hover.x.toInt(), screen->board().cellAt(3, 2).x);
    // The move is still taken, returning true, when it hides the marker; the return value does not
    // say whether a cell was hit.
    EXPECT_TRUE(screen->mouseMove(cellX(0), cellY(0)));
    EXPECT_FALSE(hover.visible) << "not on a hole";
    EXPECT_TRUE(screen->mouseMove(5, 5));
    EXPECT_FALSE(hover.visible) << "not off the board";
}

}  // namespace
}  // namespace gamescreentest
