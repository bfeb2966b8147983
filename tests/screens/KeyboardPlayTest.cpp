// Playing without the mouse: the board's cell cursor and key turns, the
// hint key, the pause menu's lit entry and the dialogs' highlight. Every key
// press must end in the same calls a mouse click would make.
#include "ScreensTestSupport.h"

#include "MinimalDialog.h"
#include "platform/VirtualKeys.h"
#include "screens/GameOverDialog.h"
#include "screens/ModeSelectDialog.h"

namespace screenstest {
namespace {

using namespace ScreenState;
using Points = std::vector<std::pair<int, int>>;

// Keys go in through the manager, and the fake game records the calls that come out: cursor moves,
// button presses and releases. The tests compare those lists, so no real board is needed.
class KeyboardPlayTest : public ScreenFixture {
protected:
    // A full keystroke. Shift has to be held with separate keyDown and keyUp calls, since this
    // lets go at once.
    void press(int key) {
        manager->keyDown(key);
        manager->keyUp(key);
    }
};

TEST_F(KeyboardPlayTest, DirectionKeysMoveTheCursorByRowsAndColumns) {
    toPlaying();
    for (int key : {vk::Up, vk::Down, vk::Left, vk::Right, vk::Numpad0 + 7, vk::Numpad0 + 3}) press(key);
    // Each pair is a row step and a column step: Up is {-1, 0}. Keypad 7 and 3 are the diagonals,
    // up left {-1, -1} and down right {1, 1}.
    EXPECT_EQ(game->cursorMoves, (Points{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}}));
    EXPECT_TRUE(game->downs.empty() && game->leftUps.empty()) << "moving turns nothing";
}

TEST_F(KeyboardPlayTest, TurnKeysClickTheCursorCellWithTheirButton) {
    struct Case {
        const char* name;
        std::vector<int> keys;  // pressed and released in order, Shift held around the last
        bool shift;
        bool right;
    };
    const Case cases[] = {
        {"Enter", {vk::Return}, false, false},
        {"Space", {vk::Space}, false, false},
        {"keypad 5", {vk::Numpad0 + 5}, false, false},
        {"Backspace", {vk::Back}, false, true},
        {"Shift+Space", {vk::Space}, true, true},
    };
    toPlaying();
    // Without this move the cursor would not be shown yet, and the first turn key would merely
    // bring it up.
    press(vk::Down);  // the cursor now points at (456, 123)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists grow with every call, so they are emptied for each case to leave exactly one
        // click to compare.
        game->downs.clear();
        game->leftUps.clear();
        game->rightUps.clear();
        if (c.shift) manager->keyDown(vk::Shift);
        for (int key : c.keys) press(key);
        if (c.shift) manager->keyUp(vk::Shift);
        EXPECT_EQ(game->downs, (Points{{456, 123}}));
        EXPECT_EQ(c.right ? game->rightUps : game->leftUps, (Points{{456, 123}}));
        EXPECT_TRUE((c.right ? game->leftUps : game->rightUps).empty());
        EXPECT_EQ(manager->state(), Playing);
    }
    // Shift+Space came last and left its right click in the list.
    game->rightUps.clear();
    press(vk::Space);
    EXPECT_TRUE(game->rightUps.empty()) << "Shift let go: Space is the left button again";
}

TEST_F(KeyboardPlayTest, FirstTurnKeyOnlyShowsTheCursor) {
    toPlaying();
    press(vk::Return);
    // A step of {0, 0} shows the cursor where it is.
    EXPECT_EQ(game->cursorMoves, (Points{{0, 0}}));
    EXPECT_EQ(game->leftUps, (Points{{-1, -1}})) << "a click on no cell: it ends a caption, turns nothing";
}

TEST_F(KeyboardPlayTest, HKeyAsksForAHintAndEnterTakesItAway) {
    toPlaying();
    // With no hint to give, the key must leave the game in play.
    game->hintAvailable = false;
    press('H');
    EXPECT_EQ(manager->state(), Playing);
    game->hintAvailable = true;
    press('H');
    ASSERT_EQ(manager->state(), HintOpening);
    ASSERT_TRUE(runUntil(Hint, 5));
    press(vk::Return);
    EXPECT_EQ(manager->state(), HintClosing);
    // Enter is a turn key in play, but here it goes to the hint: one retract and no click on the
    // board.
    EXPECT_EQ(game->retracts, 1);
    EXPECT_TRUE(game->leftUps.empty()) << "closing the hint turns no cell";
}

TEST_F(KeyboardPlayTest, PauseMenuHighlightVisitsShownEntriesAndEnterChoosesIt) {
    toPlaying();
    press(vk::Escape);
    ASSERT_TRUE(runUntil(ScreenState::PauseMenu));
    press(vk::Return);
    EXPECT_EQ(manager->pauseMenu().hoveredSlot(), MenuSlot::Resume) << "the first Enter only lights";
    EXPECT_EQ(manager->state(), ScreenState::PauseMenu);
    // Up from Resume, the first entry, wraps to Exit, the last. Down wraps back to Resume, a
    // second Down reaches NewGame, and Tab passes over the hidden slot 2 to Options.
    press(vk::Up);
    EXPECT_EQ(manager->pauseMenu().hoveredSlot(), MenuSlot::Exit) << "runs round";
    press(vk::Down);
    press(vk::Down);
    press(vk::Tab);
    EXPECT_EQ(manager->pauseMenu().hoveredSlot(), MenuSlot::Options) << "slot 2 is not shown";
    manager->keyDown(vk::Shift);
    press(vk::Tab);
    manager->keyUp(vk::Shift);
    EXPECT_EQ(manager->pauseMenu().hoveredSlot(), MenuSlot::NewGame);
    press(vk::Up);
    press(vk::Return);
    EXPECT_EQ(manager->menuChoice(), MenuChoice::Resume);
    ASSERT_TRUE(runUntil(Playing));
}

TEST_F(KeyboardPlayTest, ModeSelectionByKeysOnly) {
    toModeSelect();
    press(vk::Return);
    EXPECT_EQ(manager->modeSelect().focus(), 0) << "Enter lights STRATEGY first";
    press(vk::Right);
    EXPECT_EQ(manager->modeSelect().focus(), 1);
    press(vk::Right);
    EXPECT_EQ(manager->modeSelect().focus(), 0) << "no button shown: back to STRATEGY";
    // The highlight went 0, 1 and back to 0, so Left wraps it to 1 and Enter then starts mode 1.
    press(vk::Left);
    press(vk::Return);
    EXPECT_EQ(manager->modeSelect().result(), 1);
    ASSERT_TRUE(runUntil(Playing, 300));
    EXPECT_EQ(game->newGames, (std::vector<int>{1}));
}

class FocusTest : public DialogFixture {};

TEST_F(FocusTest, HighlightSkipsHiddenButtonsAndPressesLikeTheMouse) {
    GameOverDialog dialog;
    dialog.build(context);
    EXPECT_FALSE(dialog.moveFocus(1)) << "a closed dialog has no highlight";
    // The states are set directly, without ticking through the opening animation.
    dialog.setState(DialogState::Opening);
    dialog.setState(DialogState::Open);
    EXPECT_EQ(dialog.focus(), -1);
    ASSERT_TRUE(dialog.moveFocus(1));
    EXPECT_EQ(dialog.focus(), 0);
    ASSERT_TRUE(dialog.moveFocus(1));
    EXPECT_EQ(dialog.focus(), 1);
    ASSERT_TRUE(dialog.moveFocus(1));
    EXPECT_EQ(dialog.focus(), 0) << "runs round";
    // From button 0 backwards wraps to button 1, which explains the result of 1 below.
    ASSERT_TRUE(dialog.moveFocus(-1));
    ASSERT_TRUE(dialog.pressFocus());
    EXPECT_EQ(dialog.state(), DialogState::Finished);
    EXPECT_EQ(dialog.result(), 1) << "the second button, as a click on it";
    // The same dialog is opened again, so a highlight left from its last use would show here.
    dialog.setState(DialogState::Opening);
    EXPECT_EQ(dialog.focus(), -1) << "a dialog opens with nothing lit";
    EXPECT_FALSE(dialog.pressFocus());
}

TEST_F(FocusTest, TheLitEntryIsFramedOnTheCanvas) {
    MinimalDialog dialog(-239, 320);
    dialog.build(context);
    dialog.setState(DialogState::Opening);
    dialog.setState(DialogState::Open);
    // Draws the unlit dialog first, so that there is something to compare with.
    dialog.compose();
    Rect box{};
    ASSERT_TRUE(dialog.focusRect(0, box));
    // The focus box is in screen coordinates. Subtracting the panel's left edge and its final top
    // turns the point into one on the canvas.
    const int x = box.left - PanelDialog::panelLeft - 2;  // on the frame, left of the button
    const int y = (box.top + box.bottom) / 2 - dialog.finalTop();
    const uint8_t unlit = canvasByte(x, y);
    ASSERT_TRUE(dialog.moveFocus(1));
    // No compose call comes between, so moveFocus must have redrawn the canvas itself.
    EXPECT_NE(canvasByte(x, y), unlit);
}

}  // namespace
}  // namespace screenstest
