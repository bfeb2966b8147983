// The game in progress in four save files: the record, then the state and
// every stored cell's active flag, every triangle's colour, every triangle's
// layers (rows 0..12, columns 0..11, positions 0..3).
#include <algorithm>

#include "config/SaveFile.h"
#include "game/GameScreen.h"
#include "game/LevelDefinition.h"

namespace {

constexpr int kFlagBytes = 1 + Board::kStoredCells;
constexpr int kTriangleBytes = Board::kStoredCells * kPositions;

// A state byte the game can go on from. Idle waits for nothing, so a game
// saved in it (or in a state that does not exist) comes back in Playing.
bool canGoOnFrom(uint8_t value) {
    return value <= uint8_t(GameState::NewGame) && value != 6 && value != uint8_t(GameState::Idle);
}

bool inLevelCompleteShow(GameState s) {
    return uint8_t(s) >= uint8_t(GameState::LevelCompleted) && uint8_t(s) <= uint8_t(GameState::LevelCaptionOut);
}

int16_t clampIndex(int16_t value, int size) { return int16_t(std::clamp<int>(value, -1, size - 1)); }

}  // namespace

void GameScreen::syncRecordFromBoard() {
    record_.indicatorValue = indicator_.value();
    record_.lastRow = int16_t(turn_.lastRow());
    record_.lastColumn = int16_t(turn_.lastColumn());
    record_.lastDirection = uint8_t(turn_.lastDirection());
    record_.colourCount = board_.colours.count;
    std::copy(std::begin(board_.colours.entries), std::end(board_.colours.entries), record_.colourList);
    const CheckArea& area = board_.checkArea;
    record_.checkRow = area.checkRow;
    record_.checkColumn = area.checkColumn;
    record_.fromRow = area.fromRow;
    record_.fromColumn = area.fromColumn;
    record_.toRow = area.toRow;
    record_.toColumn = area.toColumn;
}

bool GameScreen::saveGame(int firstFile) {
    syncRecordFromBoard();
    uint8_t flags[kFlagBytes];
    int8_t colours[kTriangleBytes];
    int8_t layers[kTriangleBytes];
    flags[0] = uint8_t(state_);
    int i = 0;
    for (int r = 0; r < Board::kStoredRows; ++r)
        for (int c = 0; c < Board::kStoredColumns; ++c) {
            const Cell& cell = board_.cellAt(r, c);
            flags[1 + r * Board::kStoredColumns + c] = cell.active;
            for (const Triangle& t : cell.triangles) {
                colours[i] = t.colour;
                layers[i] = t.layers;
                ++i;
            }
        }
    bool written = writeSaveFile(saveFolder_, firstFile, &record_, sizeof record_);
    written &= writeSaveFile(saveFolder_, firstFile + 1, flags, sizeof flags);
    written &= writeSaveFile(saveFolder_, firstFile + 2, colours, sizeof colours);
    written &= writeSaveFile(saveFolder_, firstFile + 3, layers, sizeof layers);
    return written;
}

// Reads the three board files into the stored cells. Values a damaged file
// could hold beyond the game's ranges are brought back into them.
bool GameScreen::readSavedBoard(int firstFile) {
    uint8_t flags[kFlagBytes];
    int8_t colours[kTriangleBytes];
    int8_t layers[kTriangleBytes];
    if (!readSaveFile(saveFolder_, firstFile + 1, flags, sizeof flags) ||
        !readSaveFile(saveFolder_, firstFile + 2, colours, sizeof colours) ||
        !readSaveFile(saveFolder_, firstFile + 3, layers, sizeof layers))
        return false;
    state_ = canGoOnFrom(flags[0]) ? GameState(flags[0]) : GameState::Playing;
    int i = 0;
    for (int r = 0; r < Board::kStoredRows; ++r)
        for (int c = 0; c < Board::kStoredColumns; ++c) {
            Cell& cell = board_.cellAt(r, c);
            cell.active = flags[1 + r * Board::kStoredColumns + c] ? 1 : 0;
            for (Triangle& t : cell.triangles) {
                t.colour = int8_t(std::clamp<int>(colours[i], 0, 4));
                t.layers = int8_t(std::clamp<int>(layers[i], 0, 2));
                ++i;
            }
        }
    return true;
}

void GameScreen::takeBoardFromRecord() {
    // An unknown size class reads as the smallest board, as everywhere else.
    const int sizeClass = record_.sizeClass >= 0 && record_.sizeClass < kSizeClassCount ? record_.sizeClass : 0;
    record_.sizeClass = int16_t(sizeClass);
    board_.setExtent(sizeClass);
    record_.size = record_.rows = record_.cols = int16_t(board_.size());
    record_.mode = int16_t(record_.mode == kArcadeMode ? kArcadeMode : kStrategyMode);
    // A level the mode does not have would be built as an empty board that
    // ends the game at once; the nearest level of the mode goes on instead.
    const int lastLevel = std::max<int>(params_.numLevels[modeIndex()] - 1, 0);
    record_.level = int16_t(std::clamp<int>(record_.level, 0, lastLevel));
    record_.numColors = int16_t(levelColourCount(record_.numColors));
    // The layer counts drive the photo's progress: at most two layers under
    // every stored triangle, no more left than there were, and the photo's
    // share of a layer worked out again from the total.
    constexpr int32_t kMostLayers = Board::kStoredCells * kPositions * 2;
    record_.total = std::clamp<int32_t>(record_.total, 0, kMostLayers);
    record_.remaining = std::clamp<int32_t>(record_.remaining, 0, record_.total);
    record_.percentPerLayer = percentPerLayer(record_.total);
    const int size = board_.size();
    board_.colours.count = record_.colourCount;
    std::copy(std::begin(record_.colourList), std::end(record_.colourList), board_.colours.entries);
    board_.colours.keepLevelColours(record_.numColors);
    CheckArea& area = board_.checkArea;
    area.checkRow = clampIndex(record_.checkRow, size);
    area.checkColumn = clampIndex(record_.checkColumn, size);
    area.fromRow = clampIndex(record_.fromRow, size);
    area.fromColumn = clampIndex(record_.fromColumn, size);
    area.toRow = clampIndex(record_.toRow, size);
    area.toColumn = clampIndex(record_.toColumn, size);
    turn_.setLast(std::clamp<int>(record_.lastRow, 0, size - 1), std::clamp<int>(record_.lastColumn, 0, size - 1),
                  record_.lastDirection ? kClockwise : kAnticlockwise);
    // Cells outside the played square are never shown.
    for (int r = 0; r < Board::kStoredRows; ++r)
        for (int c = 0; c < Board::kStoredColumns; ++c)
            if (!board_.isPlayed(r, c)) board_.clearCell(board_.cellAt(r, c));
    board_.rebuildPlayedCells();
}

bool GameScreen::restoreGame(int firstFile) {
    resetGame();
    if (!readSaveFile(saveFolder_, firstFile, &record_, sizeof record_)) {
        resetGame();
        return false;
    }
    if (record_.gameInProgress == 0) return false;
    if (!readSavedBoard(firstFile)) {
        resetGame();
        state_ = GameState::Playing;
        return false;
    }
    takeBoardFromRecord();
    photoReloadPending_ = true;
    setUpIndicator();
    indicator_.set(std::max<int32_t>(record_.indicatorValue, 0));
    indicator_.redraw();
    effects_.levelLoaded(record_.sizeClass);
    tips_.reset();
    suppressCaptionSound_ = true;
    if (inLevelCompleteShow(state_)) {
        // The show had already taken the finished level's cells away; the
        // next level's caption comes in over an empty board.
        board_.hideCells();
        indicator_.set(0);
        indicator_.redraw();
        enterState(GameState::LevelCaptionIn);
    } else {
        effects_.catchlight.setInterval(kFirstCatchlightWait);
    }
    effects_.catchlight.reset();
    queuedTurn_ = -1;
    lowFlag_ = indicator_.isLow();
    hint_.setUp(record_.sizeClass);
    refreshDisplays(false);  // the side panel shows the continued game at once
    return true;
}
