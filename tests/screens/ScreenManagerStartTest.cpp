// From the opening picture to the first game: splash time-out and early
// leave, the reveal, the mode selection with and without a saved game, the
// level selection and autoContinue.
#include "ScreensTestSupport.h"

#include "screens/PhotoPanel.h"
#include "ui/Caption.h"
#include "ui/TextStyle.h"

namespace screenstest {
namespace {

using namespace ScreenState;

// Walks from program start to the first level: the splash, the one-frame reveal, the mode
// selection, sometimes the level selection, then play. Each test first sets up settings, savedGame
// or savedState, because start() creates and builds the manager from them. Time comes from the
// fixture's clock, which a test can set by hand, and frames() or runUntil() drive the slides.
// Which dialogs appear depends on whether the mode was played before, whether a saved game could
// be restored and whether autoContinue is on.
class StartTest : public ScreenFixture {};

TEST_F(StartTest, SplashLeavesAfterFourSecondsExactly) {
    start();
    frames(1);
    ASSERT_EQ(manager->state(), Splash);
    EXPECT_TRUE(manager->splash().visible);
    // Taken after the first frame, when the splash has just appeared, since the four seconds run
    // from that moment.
    const uint32_t shownAt = clock;
    // One millisecond short of the limit the splash must stay; at exactly splashMs it goes. The
    // clock decides this, not the amount passed to update().
    clock = shownAt + ScreenManager::splashMs - 1;
    manager->update(30);
    EXPECT_EQ(manager->state(), Splash);
    clock = shownAt + ScreenManager::splashMs;
    manager->update(30);
    EXPECT_EQ(manager->state(), Reveal);
    EXPECT_FALSE(manager->splash().visible);
}

TEST_F(StartTest, SplashLeavesEarlyOnTheFirstReleaseOrKeyRelease) {
    struct Case {
        const char* name;
        void (*leave)(ScreenManager&);
    } cases[] = {
        {"left button up", [](ScreenManager& m) { m.leftButtonUp(10, 10); }},
        {"escape released", [](ScreenManager& m) { m.keyUp(27); }},
        {"F12 released", [](ScreenManager& m) { m.keyUp(ScreenManager::minimiseKey); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old manager has to be gone before the sprite list it works on is replaced.
        manager.reset();
        // A fresh host starts the minimise count at 0, so each pass tests only its own input.
        host = RecordingHost{};
        sprites = SpriteList{4000};
        start();
        frames(1);
        manager->leftButtonDown(10, 10);  // a press alone changes nothing
        ASSERT_EQ(manager->state(), Splash);
        c.leave(*manager);
        EXPECT_EQ(manager->state(), Reveal);
        // F12 normally minimises the window, so the splash has to use up the key before that
        // meaning applies.
        EXPECT_EQ(host.minimised, 0) << "F12 during the splash only leaves it";
    }
}

TEST_F(StartTest, RevealShowsFrameTitleBarAndRegistersTheDragStrip) {
    start();
    frames(1);
    // Any key release ends the splash. The frame after it performs the whole reveal and already
    // starts the mode dialog.
    manager->keyUp(13);
    frames(1);
    EXPECT_EQ(manager->state(), ModeSelectOpening);
    ASSERT_EQ(host.dragAreas.size(), 1u);
    EXPECT_EQ(host.dragAreas[0], (Rect{132, 0, 734, 19}));
    EXPECT_TRUE(manager->sidePanel().enabled());
    EXPECT_TRUE(manager->titleButton(ScreenManager::Close).visible);
    EXPECT_GT(presenter.presents, 0);
}

TEST_F(StartTest, DefaultsWithoutSettingsFile) {
    // Set up by hand because the save folder must not exist: with no settings file to load, the
    // manager falls back to its defaults.
    ScreenManagerSetup setup;
    setup.presenter = &presenter;
    setup.store = store.get();
    setup.sprites = &sprites;
    setup.dirtyRects = &rects;
    setup.saveFolder = saveDir.path() / "none-yet";
    // Reads the fixture's clock through this, so the manager must not outlive the fixture.
    setup.clock = [this] { return clock; };
    // The fake game is handed the manager's event sink but not stored in the fixture, so the
    // checks here look only at the manager.
    setup.makeGame = [](const GameScreenContext& context) { return std::make_unique<FakeGame>(context.events); };
    manager = ScreenManager::create(std::move(setup));
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->build());
    const SettingsRecord& s = manager->settings();
    EXPECT_EQ(s.sound, 1);
    EXPECT_EQ(s.music, 1);
    EXPECT_EQ(s.volume, 1);
    EXPECT_EQ(s.fullScreen, 1);
    EXPECT_EQ(s.showTips, 1);
    EXPECT_EQ(s.mode, 0);
    EXPECT_STREQ(s.playerName, "Anonymous");
}

TEST_F(StartTest, BuildHandsTheGameItsFontSpritesAndPhotoPanel) {
    start();
    EXPECT_EQ(game->parameterLoads, 1);
    EXPECT_TRUE(manager->gameParametersLoaded());
    EXPECT_EQ(game->registrations, 1);
    ASSERT_NE(game->font, nullptr);
    EXPECT_EQ(game->font->baseImage, 22);
    EXPECT_EQ(game->photoPanel, &manager->photoPanel());
    // Canvas numbers begin after the pictures of the store; a lower one would clash with a stored
    // picture.
    EXPECT_GE(manager->dialogCanvasId(), storePictureCount);
    // Photo and dialog need separate canvases, or drawing one would overwrite the other.
    EXPECT_NE(manager->photoCanvasId(), manager->dialogCanvasId());
    EXPECT_NE(manager->tipCanvasId(), -1);
}

// The side panel counts levels from 1, as in play, from the very first frame.
TEST_F(StartTest, LevelLabelCountsFromOneBeforeAnyGame) {
    start();
    const Caption& label = manager->levelLabel();
    ASSERT_EQ(label.used(), 1);
    // The first level has index 0, but the label shows a single '1'. The frame is turned into a
    // whole number to compare it with the glyph's picture.
    EXPECT_EQ(label.character(0).frame.toInt(), manager->textStyle().glyphImage('1'));
}

TEST_F(StartTest, ClicksWhileTheModeDialogSlidesAreIgnored) {
    start();
    frames(1);
    manager->leftButtonUp(400, 300);
    frames(2);
    ASSERT_EQ(manager->state(), ModeSelectOpening);
    const Rect r = manager->modeSelect().strategyRect();
    // Hits the strategy choice while the dialog is still moving. The click must be dropped, not
    // kept until the dialog is open.
    click(r.left + 5, r.top + 5);
    EXPECT_EQ(manager->modeSelect().state(), DialogState::Opening);
    ASSERT_TRUE(runUntil(ModeSelect));
    // A kept click would show up within these frames as a result or a change of state.
    frames(3);
    EXPECT_EQ(manager->state(), ModeSelect) << "the early click chose nothing";
    EXPECT_EQ(manager->modeSelect().result(), -1);
}

TEST_F(StartTest, ModeNeverPlayedStartsItsFirstLevelAtOnce) {
    settings.showTips = 0;
    toModeSelect();
    chooseMode(1);
    // The manager reads the chosen mode one frame after the click.
    frames(1);
    ASSERT_EQ(manager->state(), ModeSelectClosing);
    ASSERT_TRUE(runUntil(Playing));
    EXPECT_EQ(manager->levelSelect().state(), DialogState::Closed);
    EXPECT_EQ(manager->settings().mode, 1);
    ASSERT_EQ(game->newGames, std::vector<int>{1});
    // -1 means that no starting level was picked, as this mode has no earlier progress to choose
    // from.
    EXPECT_EQ(game->startingLevel[1], -1);
    EXPECT_FALSE(manager->boardOver().visible);
    EXPECT_TRUE(game->boardShown);
}

TEST_F(StartTest, ModePlayedBeforeGoesThroughTheLevelSelection) {
    settings.showTips = 0;
    // Progress in mode 0 is what brings up the level selection; mode 1 without any goes straight
    // to play.
    settings.currentLevel[0] = 6;
    settings.maxLevel[0] = 6;
    toModeSelect();
    chooseMode(0);
    ASSERT_TRUE(runUntil(LevelSelect));
    EXPECT_TRUE(game->newGames.empty());
    click(660, 330);  // PLAY
    ASSERT_TRUE(runUntil(Playing));
    ASSERT_EQ(game->newGames, std::vector<int>{0});
    // PLAY without touching the selection starts at the current level, 6.
    EXPECT_EQ(game->startingLevel[0], 6);
}

TEST_F(StartTest, SavedGameOffersTheContinueButton) {
    // False comes first on purpose: after the loop the manager with the saved game is still at the
    // mode selection, and the click on CONTINUE below needs it.
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved game" : "no saved game");
        manager.reset();
        sprites = SpriteList{4000};
        savedGame = saved;
        toModeSelect();
        // The restore is tried once in both passes; whether it succeeds decides if the button is
        // offered.
        EXPECT_EQ(game->restoreFiles, std::vector<int>{1000});
        EXPECT_EQ(manager->modeSelect().continueButton().state, saved ? 1 : 0);
        EXPECT_EQ(manager->modeSelect().backButton().state, 0);
    }
    const Rect box = manager->modeSelect().continueButton().hitBox;
    click(box.left + 5, box.top + 5);
    ASSERT_TRUE(runUntil(Playing));
    EXPECT_TRUE(game->newGames.empty()) << "continuing starts no new game";
}

TEST_F(StartTest, AutoContinueResumesWithoutTheModeDialog) {
    settings.autoContinue = 1;
    savedGame = true;
    start();
    frames(1);
    manager->leftButtonUp(1, 1);
    // The same frame that reveals the screen moves on to play, so the mode dialog is not even
    // opened.
    frames(1);
    EXPECT_EQ(manager->state(), Playing);
    EXPECT_EQ(manager->modeSelect().state(), DialogState::Closed);
}

TEST_F(StartTest, AutoContinueWithoutSavedGameStillAsksForAMode) {
    settings.autoContinue = 1;
    // Reaching the mode selection at all is the main check, since there is nothing to continue.
    toModeSelect();
    EXPECT_EQ(manager->modeSelect().continueButton().state, 0);
}

// A game saved while it waited at the start of a level would never get its
// go-ahead if play simply went on.
TEST_F(StartTest, ContinuedGameWaitingAtALevelGetsItsTipOrGoAhead) {
    for (bool tips : {true, false}) {
        SCOPED_TRACE(tips ? "tips on" : "tips off");
        manager.reset();
        sprites = SpriteList{4000};
        settings.autoContinue = 1;
        settings.showTips = tips ? 1 : 0;
        savedGame = true;
        // The restored game stands at the start of a level and waits to be told to go on.
        savedState = GameStateId::LevelReady;
        start();
        frames(1);
        manager->leftButtonUp(1, 1);
        frames(1);
        if (tips) {
            EXPECT_EQ(manager->state(), TipsOpening);
            // 654 is the picture for the first level; the game keeps waiting behind it.
            EXPECT_EQ(manager->tips().tipImage(), 654);
        } else {
            EXPECT_EQ(manager->state(), Playing);
            // Without a tip the manager has to give the go-ahead itself, or the game would stay in
            // LevelReady although the screen says Playing.
            EXPECT_EQ(game->state(), GameStateId::Playing);
        }
    }
}

}  // namespace
}  // namespace screenstest
