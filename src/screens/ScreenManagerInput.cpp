// Input routing: the title bar first, then whatever the current state names.
// Events a state does not list are dropped but still reported as handled.
#include "platform/VirtualKeys.h"
#include "screens/DialogKeys.h"
#include "screens/ScreenHost.h"
#include "screens/ScreenManager.h"

namespace {
// Mouse and key events are sorted here by the screen state read when they arrive. Title bar
// buttons get the first claim on left clicks, then the side panel, the game, the pause menu or the
// open dialog. A press only marks or forwards something; the release carries out the choice,
// mostly by switching state. Choices in the pause menu travel through menuChoice_, which must be
// set before switchState because the entry actions read it. Slides match no mouse branch, so
// clicks during them do nothing.
constexpr uint8_t titleNormal = 1;
constexpr uint8_t titlePressed = 2;

bool isRestingDialogState(uint8_t s) {
    using namespace ScreenState;
    return s == ModeSelect || s == LevelSelect || s == ScoreEntry || s == HighScores || s == GameOver ||
           s == GameComplete || s == Tips;
}
}  // namespace

// ---------------------------------------------------------------- title bar

bool ScreenManager::titlePress(int x, int y) {
    // Bar is tested last because the first hit ends the search; where a button overlaps it, the
    // button wins.
    for (int button : {Minimise, GoFullScreen, GoWindowed, Close, Bar}) {
        if (!titleBar_[button].hitTest(x, y, *images_)) continue;
        titleBar_[button].setStatus(titlePressed);
        playSound(0);
        redraw();
        return true;
    }
    return false;
}

bool ScreenManager::titleRelease(int x, int y) {
    // A click needs both halves: the button was marked by titlePress and the release is still over
    // it. Dragging off before letting go cancels it.
    auto clicked = [&](int button) {
        return titleBar_[button].status == titlePressed && titleBar_[button].hitTest(x, y, *images_);
    };
    bool acted = true;
    if (clicked(Minimise)) {
        if (host_ != nullptr) host_->minimize();
    } else if (clicked(GoFullScreen) || clicked(GoWindowed)) {
        // Any non-zero value turns into 0, so the setting toggles cleanly between 0 and 1.
        settings_.fullScreen = settings_.fullScreen == 0 ? 1 : 0;
        setFullScreen(settings_.fullScreen);
    } else if (clicked(Close)) {
        switchState(ScreenState::ExitRequested);
    } else {
        acted = false;
    }
    // The marks are cleared only after the tests above, which depend on them. The two full-screen
    // buttons are left to showFullScreenButton. A press on Bar alone leaves acted false, so the
    // caller still handles the release.
    for (int button : {Bar, Minimise, Close}) titleBar_[button].setStatus(titleNormal);
    showFullScreenButton();
    redraw();
    return acted;
}

// ---------------------------------------------------------------- buttons

bool ScreenManager::leftButtonDown(int x, int y) {
    using namespace ScreenState;
    const uint8_t s = state();
    if (s == Playing) {
        if (titlePress(x, y)) return true;
        // The game sees the press only when the side panel did not take it.
        if (sidePanel_.press(x, y)) redraw();
        else if (game_->buttonDown(x, y)) redraw();
    } else if (s == ScreenState::PauseMenu) {
        if (!titlePress(x, y)) pauseMenu_.press(x, y);
    } else if (s == Hint) {
        titlePress(x, y);
    } else if (s == Dialog || isRestingDialogState(s)) {
        if (titlePress(x, y)) return true;
        if (PanelDialog* dialog = dialogOfState()) dialog->press(x, y);
    }
    return true;
}

bool ScreenManager::leftButtonUp(int x, int y) {
    using namespace ScreenState;
    const uint8_t s = state();
    if (s == Splash) {
        switchState(Reveal);
    } else if (s == Playing) {
        if (!titleRelease(x, y)) releaseInPlay(x, y);
    } else if (s == ScreenState::PauseMenu) {
        if (!titleRelease(x, y)) releaseInPauseMenu(x, y);
    } else if (s == Hint) {
        // A title bar click, for example on Minimise, leaves the hint up; a release anywhere else
        // ends it.
        if (!titleRelease(x, y)) switchState(HintClosing);
    } else if (s == Dialog || isRestingDialogState(s)) {
        if (titleRelease(x, y)) return true;
        if (PanelDialog* dialog = dialogOfState()) dialog->release(x, y);
    }
    return true;
}

void ScreenManager::releaseInPlay(int x, int y) {
    if (!sidePanel_.release(x, y)) {
        if (game_->leftButtonUp(x, y)) redraw();
        return;
    }
    redraw();
    switch (sidePanel_.chosen()) {
        case SideEntry::Menu:
            switchState(ScreenState::PauseMenuOpening);
            break;
        case SideEntry::ToggleA:
        case SideEntry::ToggleB:
            // Only the state is named here; its frame hands the direction on.
            Renderer::setState(ScreenState::ToggleApplied);
            break;
        case SideEntry::Hint:
            // When the game refuses the hint, the state stays Playing and no pointer slides in.
            if (game_->requestHint()) switchState(ScreenState::HintOpening);
            break;
        default:
            break;
    }
}

void ScreenManager::releaseInPauseMenu(int x, int y) {
    if (!pauseMenu_.release(x, y)) {
        // A release beside the entries clears the choice, so no earlier one lingers for subDialog
        // or the closing slide.
        menuChoice_ = MenuChoice::None;
        return;
    }
    menuChoice_ = pauseMenu_.chosenSlot();
    switch (menuChoice_) {
        case MenuChoice::Resume:
        case MenuChoice::NewGame:
            // Both answers share one slide; menuChoice_ decides at its end between Playing and the
            // mode selection.
            switchState(ScreenState::PauseMenuClosing);
            break;
        case MenuChoice::Exit:
            switchState(ScreenState::ExitRequested);
            break;
        default:
            // The remaining choices open the dialog that subDialog finds for menuChoice_.
            switchState(ScreenState::DialogOpening);
            break;
    }
}

bool ScreenManager::rightButtonDown(int x, int y) {
    if (state() == ScreenState::Playing) game_->buttonDown(x, y);
    return true;
}

bool ScreenManager::rightButtonUp(int x, int y) {
    if (state() == ScreenState::Playing) {
        if (game_->rightButtonUp(x, y)) redraw();
    } else if (state() == ScreenState::PauseMenu) {
        // None makes the closing slide end in Playing, so a right click here resumes the game just
        // as Escape does.
        menuChoice_ = MenuChoice::None;
        switchState(ScreenState::PauseMenuClosing);
    }
    return true;
}

bool ScreenManager::leftDoubleClick(int x, int y) {
    if (state() == ScreenState::Playing && game_->doubleClick(x, y)) redraw();
    return true;
}

bool ScreenManager::rightDoubleClick(int x, int y) { return leftDoubleClick(x, y); }

bool ScreenManager::mouseMove(int x, int y) {
    using namespace ScreenState;
    const uint8_t s = state();
    if (s == Playing) {
        if (!sidePanel_.hover(x, y)) game_->mouseMove(x, y);
    } else if (s == ScreenState::PauseMenu) {
        pauseMenu_.hover(x, y);
    } else if (s == ModeSelect) {
        modeSelect_.hover(x, y);
    }
    return true;
}

// ---------------------------------------------------------------- keys

bool ScreenManager::keyDown(int key) {
    // The name box gets the key first; navigationKeyDown then leaves Left and Right alone in this
    // state, so the caret does not also move the highlight.
    if (state() == ScreenState::ScoreEntry) scoreEntry_.keyDown(key);
    navigationKeyDown(key);
    return true;
}

bool ScreenManager::character(int code) {
    if (state() == ScreenState::ScoreEntry) scoreEntry_.character(code);
    return true;
}

bool ScreenManager::keyUp(int key) {
    using namespace ScreenState;
    // Cleared before the early returns below, which skip navigationKeyUp; otherwise Shift let go
    // during the splash would count as still held.
    if (key == vk::Shift) shiftHeld_ = false;
    const uint8_t s = state();
    if (s == Splash) {
        switchState(Reveal);
        return true;
    }
    if (key == minimiseKey) {
        if (host_ != nullptr) host_->minimize();
        return true;
    }
    // A key taken as navigation stops here, so one Enter cannot press the highlighted entry and
    // also reach the dialog's own keyUp.
    if (navigationKeyUp(key)) return true;
    if (s == Playing && isEscapeKey(key)) {
        switchState(PauseMenuOpening);
    } else if (s == ScreenState::PauseMenu && isEscapeKey(key)) {
        menuChoice_ = MenuChoice::None;
        switchState(PauseMenuClosing);
    } else if (s == Dialog || s == LevelSelect || s == ScoreEntry || s == HighScores || s == GameComplete) {
        // ModeSelect, GameOver and Tips are not in this list; their confirm keys are dealt with
        // entirely in navigationKeyUp.
        if (PanelDialog* dialog = dialogOfState()) dialog->keyUp(key);
    }
    return true;
}
