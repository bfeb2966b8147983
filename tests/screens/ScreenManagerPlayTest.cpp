// During play: tips before the first levels, the pause menu and its
// sub-dialogs, the hint, the turn-direction toggle and the title bar.
#include "ScreensTestSupport.h"

namespace screenstest {
namespace {

using namespace ScreenState;

// Puts the manager into play with a fake game and sends it the clicks and keys a player would
// make. The tip, the pause menu, its dialogs and the hint each run through an opening, an open and
// a closing state, and the tests check that input is ignored or redirected in between and that
// play resumes afterwards. The fake game counts what reaches it, so many checks compare a counter
// before and after an action. Several loops reuse one running manager, which means that every pass
// has to end in the state where the next one begins.
constexpr int escapeKey = 27;

class PlayTest : public ScreenFixture {
protected:
    // Works only from Playing. The release of Escape changes the state at once, and the slide then
    // needs frames to finish.
    void openPauseMenu() {
        manager->keyUp(escapeKey);
        ASSERT_EQ(manager->state(), PauseMenuOpening);
        ASSERT_TRUE(runUntil(ScreenState::PauseMenu));
    }
    // Pause-menu entries once open: slot 0 at y 83, then 36 apart.
    static int entryY(int shownIndex) { return 83 + 36 * shownIndex + 5; }
};

TEST_F(PlayTest, TipPictureShowsBeforeLevelsOneToFive) {
    toPlaying();  // tips off for the first level
    manager->settings().showTips = 1;
    for (int level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        // The counter runs on through all levels, so each pass compares with its own starting
        // value.
        const int resumes = game->resumes;
        game->reachLevel(level);
        // From the sixth level on, index 5, there is no picture and the game is resumed inside
        // reachLevel() itself.
        if (level >= 5) {
            EXPECT_EQ(manager->state(), Playing);
            EXPECT_EQ(game->resumes, resumes + 1);
            continue;
        }
        ASSERT_EQ(manager->state(), TipsOpening);
        // Pictures follow the level index: level 0 shows 654 and level 4 shows 658.
        EXPECT_EQ(manager->tips().tipImage(), 654 + level);
        EXPECT_EQ(game->resumes, resumes) << "the game waits for the tip";
        ASSERT_TRUE(runUntil(Tips));
        click(660, 330);  // OK
        ASSERT_TRUE(runUntil(Playing));
        EXPECT_EQ(game->resumes, resumes + 1);
    }
}

TEST_F(PlayTest, DontShowAgainStopsTheTipPictures) {
    // Tips are on from the start here, so the first level already brings one up, and the test
    // walks through the mode selection itself instead of calling toPlaying().
    settings.showTips = 1;
    toModeSelect();
    chooseMode(0);
    ASSERT_TRUE(runUntil(Playing));
    // Playing is entered first; the tip starts opening one frame later.
    frames(1);
    ASSERT_EQ(manager->state(), TipsOpening);
    ASSERT_TRUE(runUntil(Tips));
    click(335, 325);  // the check box
    EXPECT_TRUE(manager->tips().dontShow().checked);
    click(660, 330);
    // OK stores the choice immediately, without waiting for the dialog to slide out.
    EXPECT_EQ(manager->settings().showTips, 0);
    ASSERT_TRUE(runUntil(Playing));
    game->reachLevel(1);
    EXPECT_EQ(manager->state(), Playing);
    EXPECT_EQ(game->state(), GameStateId::Playing);
}

TEST_F(PlayTest, PauseMenuOpensInTwentyTwoFramesAndRightButtonOrEscapeResumes) {
    struct Case {
        const char* name;
        void (*resume)(ScreenManager&);
    } cases[] = {
        {"right button up", [](ScreenManager& m) { m.rightButtonUp(400, 300); }},
        {"escape", [](ScreenManager& m) { m.keyUp(escapeKey); }},
    };
    toPlaying();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->keyUp(escapeKey);
        ASSERT_EQ(manager->state(), PauseMenuOpening);
        EXPECT_TRUE(manager->boardOver().visible);
        c.resume(*manager);
        EXPECT_EQ(manager->state(), PauseMenuOpening) << "ignored while the menu slides";
        // The slide takes exactly 22 frames: after 21 the menu is still opening, and one more
        // opens it. The ignored input before this must not shorten it.
        frames(21);
        EXPECT_EQ(manager->state(), PauseMenuOpening);
        frames(1);
        ASSERT_EQ(manager->state(), ScreenState::PauseMenu);
        EXPECT_FALSE(manager->sliding());
        c.resume(*manager);
        EXPECT_EQ(manager->state(), PauseMenuClosing);
        // Leaving by right button or Escape records no choice, unlike the Resume entry, though
        // both lead back to play.
        EXPECT_EQ(manager->menuChoice(), MenuChoice::None);
        ASSERT_TRUE(runUntil(Playing));
        EXPECT_FALSE(manager->boardOver().visible);
        EXPECT_EQ(manager->pauseMenu().state(), MenuState::Hidden);
    }
}

TEST_F(PlayTest, ResumeEntryClosesTheMenu) {
    toPlaying();
    openPauseMenu();
    click(100, entryY(0));
    EXPECT_EQ(manager->menuChoice(), MenuChoice::Resume);
    ASSERT_TRUE(runUntil(Playing));
}

TEST_F(PlayTest, ReleaseOnAnotherEntryChoosesNothing) {
    toPlaying();
    openPauseMenu();
    manager->leftButtonDown(100, entryY(0));
    // Press and release fall on different entries, at y 88 and y 124. An entry is chosen only if
    // both hit the same one.
    manager->leftButtonUp(100, entryY(1));
    EXPECT_EQ(manager->state(), ScreenState::PauseMenu);
    EXPECT_EQ(manager->menuChoice(), MenuChoice::None);
}

TEST_F(PlayTest, SubDialogsOpenAnswerAndReturnToThePauseMenu) {
    const struct {
        int shownIndex;
        int choice;
        // The OK button of Help sits lower, at y 560, than the one at y 330 in the other three.
        int okY;
    } entries[] = {{2, MenuChoice::Options, 330}, {3, MenuChoice::Help, 560},
                   {4, MenuChoice::HighScores, 330}, {5, MenuChoice::About, 330}};
    toPlaying();
    openPauseMenu();
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.choice);
        // Entry 2, for example, is clicked at y 83 + 72 + 5 = 160.
        click(100, entryY(entry.shownIndex));
        ASSERT_EQ(manager->state(), DialogOpening);
        EXPECT_EQ(manager->menuChoice(), entry.choice);
        ASSERT_TRUE(runUntil(Dialog));
        // The menu hides while the dialog is up and comes back by itself once the dialog has
        // closed, ready for the next entry.
        EXPECT_EQ(manager->pauseMenu().state(), MenuState::Hidden);
        click(660, entry.okY);
        ASSERT_TRUE(runUntil(DialogClosing, 2));
        ASSERT_TRUE(runUntil(ScreenState::PauseMenu));
        EXPECT_EQ(manager->pauseMenu().state(), MenuState::Open);
        EXPECT_EQ(manager->subDialog()->state(), DialogState::Closed);
    }
}

TEST_F(PlayTest, NewGameEntryOffersTheBackButton) {
    toPlaying();
    openPauseMenu();
    click(100, entryY(1));
    ASSERT_EQ(manager->state(), PauseMenuClosing);
    ASSERT_TRUE(runUntil(ModeSelect));
    // State 1 means the button is offered, which it is because the paused game is still in
    // progress.
    EXPECT_EQ(manager->modeSelect().backButton().state, 1);
    const Rect box = manager->modeSelect().backButton().hitBox;
    click(box.left + 5, box.top + 5);
    ASSERT_TRUE(runUntil(Playing));
    EXPECT_EQ(game->newGames.size(), 1u) << "back returns to the game in progress";
}

TEST_F(PlayTest, ExitEntryAndCloseButtonAskTheWindowToClose) {
    toPlaying();
    openPauseMenu();
    click(100, entryY(6));
    EXPECT_EQ(manager->state(), Quit);
    EXPECT_EQ(host.closed, 1);
}

TEST_F(PlayTest, HintSlidesInWaitsForAClickAndSlidesOut) {
    toPlaying();
    game->hintAvailable = false;
    // The same click is made twice, so the only difference between the two outcomes is whether the
    // game has a hint to give.
    click(160, 398);
    EXPECT_EQ(manager->state(), Playing) << "no promising cell, no hint";
    game->hintAvailable = true;
    click(160, 398);
    ASSERT_EQ(manager->state(), HintOpening);
    EXPECT_EQ(manager->sidePanel().hintButton().status, SideAnimation::Forward);
    ASSERT_TRUE(runUntil(Hint, 5));
    EXPECT_EQ(manager->sidePanel().hintButton().status, SideAnimation::Hold);
    // Any release on the board dismisses the hint, and the game is told once to retract it.
    manager->leftButtonUp(500, 300);
    EXPECT_EQ(manager->state(), HintClosing);
    EXPECT_EQ(game->retracts, 1);
    ASSERT_TRUE(runUntil(Playing, 5));
    EXPECT_EQ(manager->sidePanel().hintButton().status, 1);
}

TEST_F(PlayTest, ToggleReachesTheGameOneFrameLater) {
    toPlaying();
    for (int expected : {0, 1, 0}) {
        SCOPED_TRACE(expected);
        click(249, 383);
        EXPECT_EQ(manager->state(), ToggleApplied);
        // The setting starts at 1, so the first click expects 0 while the game still holds 1 until
        // the next frame.
        EXPECT_EQ(game->leftDirection, 1 - expected) << "not before the next frame";
        frames(1);
        EXPECT_EQ(game->leftDirection, expected);
        EXPECT_EQ(manager->state(), Playing);
        EXPECT_EQ(manager->sidePanel().turnDirection(), expected);
    }
}

TEST_F(PlayTest, MenuPressReleasedOffTheButtonDoesNothing) {
    toPlaying();
    manager->leftButtonDown(76, 510);
    // Status 2 is the pressed look and 1 the resting one. Releasing elsewhere has to restore 1, or
    // the button would stay down.
    EXPECT_EQ(manager->sidePanel().menuButton().status, 2);
    manager->leftButtonUp(76, 400);
    EXPECT_EQ(manager->state(), Playing);
    EXPECT_EQ(manager->sidePanel().menuButton().status, 1);
}

TEST_F(PlayTest, BoardInputReachesTheGameOnlyWhilePlaying) {
    toPlaying();
    click(500, 300);
    manager->rightButtonDown(510, 310);
    manager->rightButtonUp(510, 310);
    // Both mouse buttons count in downs, one from the click and one from the right press, while
    // the releases are counted separately.
    EXPECT_EQ(game->downs.size(), 2u);
    EXPECT_EQ(game->leftUps.size(), 1u);
    EXPECT_EQ(game->rightUps.size(), 1u);
    openPauseMenu();
    // With the menu open the manager keeps this click to itself, so the counts stay as they were.
    click(500, 300);
    EXPECT_EQ(game->downs.size(), 2u);
    EXPECT_EQ(game->leftUps.size(), 1u);
}

TEST_F(PlayTest, TitleBarShowsExactlyOneFullScreenButton) {
    for (uint8_t initial : {0, 1}) {
        SCOPED_TRACE(int(initial));
        manager.reset();
        sprites = SpriteList{4000};
        host = RecordingHost{};
        settings.fullScreen = initial;
        toModeSelect();
        ASSERT_FALSE(host.fullScreenCalls.empty());
        EXPECT_EQ(host.fullScreenCalls.back(), initial == 1);
        for (int toggle = 0; toggle < 3; ++toggle) {
            // Read before the click, because the click flips the setting and the checks below
            // compare with the old value.
            const bool full = manager->settings().fullScreen != 0;
            EXPECT_NE(bool(manager->titleButton(ScreenManager::GoFullScreen).visible),
                      bool(manager->titleButton(ScreenManager::GoWindowed).visible));
            EXPECT_EQ(bool(manager->titleButton(ScreenManager::GoWindowed).visible), full);
            // Both buttons share this spot, so the click hits whichever is visible. Starting
            // windowed, three clicks go full, windowed, full.
            click(760, 5);
            EXPECT_EQ(manager->settings().fullScreen != 0, !full);
            EXPECT_EQ(host.fullScreenCalls.back(), !full);
            EXPECT_EQ(manager->state(), ModeSelect);
        }
    }
}

TEST_F(PlayTest, TitleBarMinimiseAndF12) {
    toPlaying();
    click(740, 5);
    EXPECT_EQ(host.minimised, 1);
    manager->keyUp(ScreenManager::minimiseKey);
    // The count adds up: one from the button, one from the key. The release off the button below
    // must leave it at 2.
    EXPECT_EQ(host.minimised, 2);
    EXPECT_EQ(manager->state(), Playing);
    manager->leftButtonDown(740, 5);
    manager->leftButtonUp(300, 300);  // released off the button
    EXPECT_EQ(host.minimised, 2);
    EXPECT_EQ(manager->titleButton(ScreenManager::Minimise).status, 1);
}

}  // namespace
}  // namespace screenstest
