// The cell cursor of keyboard and gamepad play. It is the hover marker moved
// by keys instead of the pointer, and a key "click" goes through the same
// buttonDown / buttonUp as the mouse at the centre of the cursor's cell, so
// both ways of playing share every rule.
#include <algorithm>

#include "game/GameScreen.h"

namespace {
bool boardHidden(GameState state) {
    const int s = int(state);
    return (s >= int(GameState::LevelCompleted) && s <= int(GameState::TimeUp)) || state == GameState::GameOver;
}
}  // namespace

bool GameScreen::moveCursor(int rows, int columns) {
    const int size = board_.size();
    if (size <= 0) return false;
    if (cursorRow_ < 0 || cursorColumn_ < 0 || cursorRow_ >= size || cursorColumn_ >= size) {
        cursorRow_ = cursorColumn_ = int16_t(size / 2);
        rows = columns = 0;
    }
    cursorRow_ = int16_t(std::clamp(cursorRow_ + rows, 0, size - 1));
    cursorColumn_ = int16_t(std::clamp(cursorColumn_ + columns, 0, size - 1));
    if (boardHidden(state_)) effects_.hover.hide();
    else effects_.hover.hover(board_, cursorRow_, cursorColumn_);
    return true;
}

bool GameScreen::cursorPoint(int& x, int& y) const {
    const int size = board_.size();
    if (cursorRow_ < 0 || cursorColumn_ < 0 || cursorRow_ >= size || cursorColumn_ >= size) return false;
    const BoardGeometry& g = board_.geometry();
    x = g.left + cursorColumn_ * g.side + g.half;
    y = g.top + cursorRow_ * g.side + g.half;
    return true;
}
