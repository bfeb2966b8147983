// Keyboard play: the keys that make the mouse unnecessary. On the board the
// direction keys move the cell cursor, Enter or Space turns its cell as the
// left button does, Backspace or Shift+Space as the right button, H asks for
// a hint. In the pause menu and the dialogs the direction keys and Tab move
// a visible highlight and Enter presses the lit entry. Every press goes
// through the same calls as a mouse click at that place, so the game's rules
// and sounds stay those of the mouse. A gamepad arrives here as these keys.
#include "platform/VirtualKeys.h"
#include "screens/DialogKeys.h"
#include "screens/ScreenManager.h"

namespace {

struct Step {
    int rows;
    int columns;
};

// The eight keypad directions of keyAction in reading order; {0, 0} for
// every other key.
Step directionOf(int key) {
    static constexpr Step steps[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    const int action = keyAction(key);
    return action >= 1 && action <= 8 ? steps[action - 1] : Step{0, 0};
}

// States whose dialog knows no Enter of its own: there Enter first lights an
// entry, so the player sees what the next Enter will press.
bool dialogWithoutConfirm(uint8_t state) {
    using namespace ScreenState;
    return state == ModeSelect || state == GameOver || state == Tips;
}

}  // namespace

bool ScreenManager::navigationKeyDown(int key) {
    using namespace ScreenState;
    if (key == vk::Shift) shiftHeld_ = true;
    const uint8_t s = state();
    const Step step = directionOf(key);
    const bool tab = key == vk::Tab;
    const bool moves = step.rows != 0 || step.columns != 0;
    if (s == Playing) {
        return moves && game_->moveCursor(step.rows, step.columns);
    }
    if (s == ScreenState::PauseMenu) {
        if (tab) return pauseMenu_.stepHighlight(shiftHeld_ ? -1 : 1);
        const int delta = step.rows != 0 ? step.rows : step.columns;
        return delta != 0 && pauseMenu_.stepHighlight(delta);
    }
    PanelDialog* dialog = dialogOfState();
    if (dialog == nullptr) return false;
    if (tab) return dialog->moveFocus(shiftHeld_ ? -1 : 1);
    if (step.columns == 0 && step.rows != 0) return dialog->moveFocus(step.rows);
    // In the name entry Left and Right move the caret of the name box.
    if (step.rows == 0 && step.columns != 0 && s != ScoreEntry) return dialog->sideKey(step.columns);
    return false;
}

bool ScreenManager::navigationKeyUp(int key) {
    using namespace ScreenState;
    if (key == vk::Shift) shiftHeld_ = false;
    const uint8_t s = state();
    if (s == Playing) return boardKeyUp(key);
    if (s == Hint) {
        // As a click anywhere, the pointer goes.
        if (!isConfirmKey(key) && !isEscapeKey(key)) return false;
        switchState(HintClosing);
        return true;
    }
    // Space types into the name box; only Enter presses there.
    const bool confirm = s == ScoreEntry ? key == vk::Return : isConfirmKey(key);
    if (!confirm) return false;
    if (s == ScreenState::PauseMenu) {
        int x = 0, y = 0;
        if (!pauseMenu_.highlightedCentre(x, y)) return pauseMenu_.stepHighlight(1);
        pauseMenu_.press(x, y);
        releaseInPauseMenu(x, y);
        return true;
    }
    PanelDialog* dialog = dialogOfState();
    if (dialog == nullptr) return false;
    if (dialog->focus() >= 0) return dialog->pressFocus();
    return dialogWithoutConfirm(s) && dialog->moveFocus(1);
}

bool ScreenManager::boardKeyUp(int key) {
    if (key == 'H') {
        if (game_->requestHint()) switchState(ScreenState::HintOpening);
        return true;
    }
    const bool right = key == vk::Back || (key == vk::Space && shiftHeld_);
    if (!right && !isConfirmKey(key)) return false;
    int x = -1, y = -1;
    // The first press shows where the cursor is; it turns nothing yet. It
    // still ends a level caption or a lost game's board as a click would.
    if (!game_->cursorPoint(x, y)) game_->moveCursor(0, 0);
    bool changed = game_->buttonDown(x, y);
    changed = (right ? game_->rightButtonUp(x, y) : game_->leftButtonUp(x, y)) || changed;
    if (changed) redraw();
    return true;
}
