// The HINT button and the end-of-moves test.
#include "game/GameScreen.h"
#include "game/HintSearch.h"

namespace {

void storeHint(GameRecord& record, const std::optional<CellIndex>& cell) {
    record.hintRow = int16_t(cell ? cell->row : -1);
    record.hintColumn = int16_t(cell ? cell->column : -1);
}

}  // namespace

bool GameScreen::hasMove() {
    const auto cell = findMove(board_);
    storeHint(record_, cell);
    return cell.has_value();
}

bool GameScreen::findHint() {
    const auto cell = findHintCell(board_, random_);
    storeHint(record_, cell);
    return cell.has_value();
}

bool GameScreen::requestHint() {
    if (state_ != GameState::Playing || !findHint()) return false;
    const Cell& cell = board_.cellAt(record_.hintRow, record_.hintColumn);
    hint_.pointAt(cell.x, cell.y);
    // Keys and pads carry on from the promising cell, so Enter turns it. The
    // marker stays where the mouse left it until a key moves the cursor.
    cursorRow_ = record_.hintRow;
    cursorColumn_ = record_.hintColumn;
    return true;
}
