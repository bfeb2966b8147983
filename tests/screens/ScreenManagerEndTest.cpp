// The end of a game and of the program: which dialog a result shows, what
// its answers lead to, the name entry and table, and the saves at quit.
#include "ScreensTestSupport.h"

#include "screens/HighScoreTable.h"

namespace screenstest {
namespace {

using namespace ScreenState;

// Ends games with a chosen result and score and follows the manager from there to the result
// dialog, the name entry, the table or the program's end. Values placed in settings before
// toPlaying() or start() are what the manager begins with; later changes go through
// manager->settings(). A click or key only answers a dialog, and the manager moves on in the
// frames that follow, so the tests wait with runUntil() before they look at the next screen. What
// reached the disk is read back into fresh records, not taken from the manager.
class EndTest : public ScreenFixture {
protected:
    HighScoreTable readTable(int mode) {
        HighScoreTable table{};
        // -1 stands for no inserted row, since 0 is already a valid row index.
        table.lastInserted = -1;
        table.load(saveDir.path(), mode);
        return table;
    }
};

TEST_F(EndTest, ResultThreeShowsGameCompleteAnyOtherGameOver) {
    const struct {
        int result;
        uint8_t dialogState;
    } cases[] = {{GameOutcome::NoMoreMoves, GameOver},
                 {GameOutcome::OutOfClicks, GameOver},
                 {GameOutcome::TimeUp, GameOver},
                 {GameOutcome::AllLevelsDone, GameComplete}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // The manager works on the fixture's sprite list, so the old one has to go before that
        // list is replaced.
        manager.reset();
        sprites = SpriteList{4000};
        toPlaying();
        game->end(c.result, 1234);
        // Each result dialog's opening state is numbered one below its open state, and end()
        // enters it at once, without a frame in between. Reordering the ScreenState values would
        // break this check.
        EXPECT_EQ(manager->state(), c.dialogState - 1);
        EXPECT_EQ(manager->gameResult(), c.result);
        EXPECT_EQ(manager->settings().lastScore, 1234);
        // The game's own board goes and boardOver appears within the same call, before any frame
        // is drawn.
        EXPECT_FALSE(game->boardShown);
        EXPECT_TRUE(manager->boardOver().visible);
        ASSERT_TRUE(runUntil(c.dialogState));
    }
}

TEST_F(EndTest, RetryPlaysAgainFromTheHighestLevelReached) {
    settings.maxLevel[0] = 7;
    toPlaying();
    game->end(GameOutcome::NoMoreMoves, 50);
    ASSERT_TRUE(runUntil(GameOver));
    click(500, 330);  // RETRY
    // The click only finishes the dialog; the manager picks up the answer in the next frame and
    // starts closing.
    EXPECT_EQ(manager->gameOver().state(), DialogState::Finished);
    frames(1);
    ASSERT_EQ(manager->state(), GameOverClosing);
    click(500, 330);  // ignored while it closes
    ASSERT_TRUE(runUntil(Playing));
    // One game from toPlaying() and one from RETRY. A third would mean that the click during the
    // closing slide had counted as well.
    EXPECT_EQ(game->newGames.size(), 2u);
    EXPECT_EQ(game->startingLevel[0], 7);
}

TEST_F(EndTest, QualifyingScoreGoesThroughNameEntryAndTable) {
    toPlaying();
    game->end(GameOutcome::OutOfClicks, 900);
    ASSERT_TRUE(runUntil(GameOver));
    click(660, 330);  // FINISH
    ASSERT_TRUE(runUntil(ScoreEntry));
    // Confirms without typing, so the offered name "Anonymous" is what gets stored.
    click(400, 220);  // OK
    ASSERT_TRUE(runUntil(HighScores));
    const HighScoreTable saved = readTable(0);
    EXPECT_EQ(saved.scores[0], 900);
    EXPECT_STREQ(saved.names[0], "Anonymous");
    // The table was empty, so 900 takes the top row, index 0.
    EXPECT_EQ(manager->scores().lastInserted, 0);
    EXPECT_FALSE(game->gameInProgress());
    click(660, 330);
    ASSERT_TRUE(runUntil(ModeSelect));
    EXPECT_EQ(manager->menuChoice(), MenuChoice::NewGame);
    EXPECT_EQ(manager->modeSelect().backButton().state, 0) << "the finished game cannot be gone back to";
    EXPECT_EQ(manager->modeSelect().continueButton().state, 0);
}

TEST_F(EndTest, ScoreOfZeroNeverQualifies) {
    toPlaying();
    // Empty rows also hold 0, so a zero score must not count as matching them. FINISH then skips
    // the name entry, and no table file is created.
    game->end(GameOutcome::NoMoreMoves, 0);
    ASSERT_TRUE(runUntil(GameOver));
    click(660, 330);
    ASSERT_TRUE(runUntil(ModeSelect));
    EXPECT_FALSE(std::filesystem::exists(saveDir.path() / "005000.bin"));
}

// A finished game that does not enter the table must be over too: no way back
// to its dead board from the mode selection, and nothing saved for CONTINUE.
TEST_F(EndTest, FinishedGameOutsideTheTableLeavesNoGameToGoBackTo) {
    const struct {
        int result;
        uint8_t dialogState;
    } cases[] = {{GameOutcome::NoMoreMoves, GameOver}, {GameOutcome::AllLevelsDone, GameComplete}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        manager.reset();
        sprites = SpriteList{4000};
        // With saving at exit switched on, CONTINUE must still stay off, because the game is
        // finished.
        settings.saveOnExit = 1;
        toPlaying();
        // A score of 0 keeps both kinds of ending out of the table and sends them straight to the
        // mode selection.
        game->end(c.result, 0);
        ASSERT_TRUE(runUntil(c.dialogState));
        if (c.dialogState == GameOver)
            click(660, 330);  // FINISH
        else
            manager->keyUp(13);
        ASSERT_TRUE(runUntil(ModeSelect));
        EXPECT_FALSE(game->gameInProgress());
        EXPECT_EQ(manager->modeSelect().backButton().state, 0);
        EXPECT_EQ(manager->modeSelect().continueButton().state, 0);
    }
}

TEST_F(EndTest, GameCompleteAnswersByKeyAndLeadsOnLikeGameOver) {
    toPlaying();
    game->end(GameOutcome::AllLevelsDone, 0);
    ASSERT_TRUE(runUntil(GameComplete));
    manager->keyUp(13);
    // The answer is set by the key release itself, before any frame runs.
    EXPECT_EQ(manager->gameComplete().result(), 0);
    ASSERT_TRUE(runUntil(ModeSelect));
}

TEST_F(EndTest, QuitSavesSettingsAndTheGameWhenAsked) {
    for (uint8_t saveOnExit : {0, 1}) {
        SCOPED_TRACE(int(saveOnExit));
        manager.reset();
        sprites = SpriteList{4000};
        settings.saveOnExit = saveOnExit;
        toPlaying();
        // Changed on the running manager, so finding these values in the file proves that its live
        // settings were saved and not the ones it started with.
        manager->settings().showTips = 1;
        manager->settings().lastScore = 4321;
        click(785, 5);  // close
        EXPECT_EQ(manager->state(), Quit);
        EXPECT_EQ(host.closed, 1);
        // Clears the close count, so that the second pass expects 1 again.
        host = RecordingHost{};
        ASSERT_TRUE(manager->exit());
        SettingsRecord read{};
        ASSERT_TRUE(read.load(saveDir.path()));
        EXPECT_EQ(read.showTips, 1);
        EXPECT_EQ(read.lastScore, 4321);
        // The settings are written in both passes, but the game goes to file 1000 only when
        // saveOnExit is set.
        EXPECT_EQ(game->saveFiles, saveOnExit ? std::vector<int>{1000} : std::vector<int>{});
    }
}

TEST_F(EndTest, QuitWithKeepScoresOffResetsBothTables) {
    HighScoreTable full{};
    full.reset();
    full.insert(700, "Someone");
    ASSERT_TRUE(full.save(saveDir.path(), 0));
    ASSERT_TRUE(full.save(saveDir.path(), 1));
    // The order matters: the pass with keep 0 wipes both files, so the pass that expects 700 has
    // to run first.
    for (uint8_t keep : {1, 0}) {
        SCOPED_TRACE(int(keep));
        manager.reset();
        sprites = SpriteList{4000};
        settings.keepScores = keep;
        start();
        manager->exit();
        for (int mode = 0; mode < 2; ++mode) {
            const HighScoreTable read = readTable(mode);
            EXPECT_EQ(read.scores[0], keep ? 700 : 0);
            // Starts at row 1 when scores are kept, because row 0 then holds "Someone", and at row
            // 0 when they are not.
            for (int row = keep; row < HighScoreTable::rows; ++row) EXPECT_STREQ(read.names[row], "Empty");
        }
    }
}

}  // namespace
}  // namespace screenstest
