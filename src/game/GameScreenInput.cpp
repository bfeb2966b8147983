// The mouse on the board.
#include "game/GameScreen.h"

// Turns presses, releases and pointer moves at screen points into turns of board cells. A press
// stores its cell in pressedRow_ and pressedColumn_, with -1 for none, and on the board a release
// acts only over that same cell, so buttonDown has to come before buttonUp. What a release does
// depends on state_: it skips a level caption, reports the end of the game, queues a turn or
// starts one.
void GameScreen::pressCellAt(int x, int y) {
    const auto cell = board_.cellUnderPoint(x, y);
    pressedRow_ = int16_t(cell ? cell->row : -1);
    pressedColumn_ = int16_t(cell ? cell->column : -1);
}

bool GameScreen::pressedIsTurningCell() const {
    return pressedRow_ >= 0 && pressedRow_ == turn_.lastRow() && pressedColumn_ == turn_.lastColumn();
}

bool GameScreen::buttonDown(int x, int y) {
    pressedRow_ = pressedColumn_ = -1;
    if (state_ == GameState::Rotating) {
        const BoardGeometry& g = board_.geometry();
        if (x < g.left || y < g.top) return false;
        pressCellAt(x, y);
        if (pressedIsTurningCell()) return true;
        pressedRow_ = pressedColumn_ = -1;
        return false;
    }
    if (state_ == GameState::Playing) {
        pressCellAt(x, y);
        return true;
    }
    return false;
}

// The press is replayed first because pressedIsTurningCell compares the cell it has just stored.
bool GameScreen::doubleClick(int x, int y) {
    buttonDown(x, y);
    return state_ == GameState::Rotating && pressedIsTurningCell();
}

bool GameScreen::buttonUp(int x, int y, int direction) {
    switch (state_) {
    case GameState::LevelCaptionIn:
    case GameState::LevelCaptionShown:
    case GameState::LevelCaptionOut: enterState(GameState::NextLevel); return true;
    case GameState::GameOver:
        // The host hears of the end once per game; endReported_ stays set until resetGame clears
        // it.
        if (!endReported_) {
            endReported_ = true;
            if (host_) host_->gameEnded();
        }
        return true;
    default: break;
    }
    const auto released = board_.cellUnderPoint(x, y);
    const bool sameCell =
        pressedRow_ >= 0 && released && released->row == pressedRow_ && released->column == pressedColumn_;
    // During a turn a release starts nothing and only leaves its direction in queuedTurn_, so a
    // later release replaces an earlier one.
    if (state_ == GameState::Rotating && sameCell) {
        queuedTurn_ = direction;
        return true;
    }
    if (state_ == GameState::Playing && sameCell && board_.cellAt(pressedRow_, pressedColumn_).active) {
        startTurn(pressedRow_, pressedColumn_, direction);
        return true;
    }
    pressedRow_ = pressedColumn_ = -1;
    return false;
}

bool GameScreen::mouseMove(int x, int y) {
    const int s = int(state_);
    if ((s >= int(GameState::LevelCompleted) && s <= int(GameState::TimeUp)) || state_ == GameState::GameOver) {
        effects_.hover.hide();
        return false;
    }
    if (const auto cell = board_.cellUnderPoint(x, y)) {
        // The keys carry on from where the mouse pointed.
        cursorRow_ = int16_t(cell->row);
        cursorColumn_ = int16_t(cell->column);
        showCursorLook(false);
        effects_.hover.hover(board_, cell->row, cell->column);
    } else {
        effects_.hover.hide();
    }
    return true;
}
