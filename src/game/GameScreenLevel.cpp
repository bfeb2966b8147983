// Building levels and moving from one to the next.
#include <algorithm>

#include "game/ConfigLevelSource.h"
#include "game/GameScreen.h"
#include "game/GameScreenLayout.h"
#include "game/LevelLoader.h"
#include "game/LevelProgress.h"
#include "ui/Caption.h"

// Resets a game, builds its levels, moves on to the next one and turns removals on the board into
// score, photo progress and sounds. Nearly everything goes through record_: readLevelDefinition
// copies the level's numbers into it, buildLevel derives the layer counts from the loaded board,
// and layerPeeled, coloursLeft and groupRemoved then change them as play goes on. The record is
// wiped by resetGame, so newGame calls that before it sets the mode. During a cascade
// runCascadeStep runs the search, settle and refill passes and enters the state that shows the
// result.
void GameScreen::resetGame() {
    record_ = GameRecord{};
    turn_.reset();
    board_.clearAll();
    effects_.clear();
    congratulations_->setMode(CaptionMode::Hidden);
    completed_->setMode(CaptionMode::Hidden);
    record_.clicked = 0;
    endReported_ = false;
    cascadeColours_.atRest();
}

void GameScreen::newGame(int mode) {
    resetGame();
    // Any number other than the two known modes starts a Strategy game.
    record_.mode = int16_t(mode == kStrategyMode || mode == kArcadeMode ? mode : kStrategyMode);
    record_.gameInProgress = 1;
    effects_.wave.stop();
    if (photo_) {
        photo_->selectPhoto(0);
        photo_->refresh();
        photo_->setPercentage(100.0f);
    }
    tips_.reset();
    effects_.catchlight.reset();
    popup_->setMode(CaptionMode::Hidden);
    bonus_->setMode(CaptionMode::Hidden);
    lowFlag_ = false;
    queuedTurn_ = -1;
    record_.result = GameResult::Playing;
    // The state is entered last, so that whatever it triggers finds the record, captions and
    // queued turn already reset.
    enterState(GameState::NewGame);
}

// Levels count from 0 and photos from 1, and the photos repeat when the levels outnumber them:
// with 5 photos, level 0 shows photo 1 and level 7 shows photo 3. A photo count of 0 is raised to
// 1, which keeps the remainder from dividing by zero, and a negative level counts as 0.
int GameScreen::photoOfLevel() const {
    const int photos = std::max<int>(params_.numPhotos[modeIndex()], 1);
    return (std::max<int>(record_.level, 0) % photos) + 1;
}

void GameScreen::readLevelDefinition() {
    // The settings' level marks are indexed by the settings' own mode, held to 0 or 1, whereas the
    // definition below is read with the record's mode.
    const int mode = std::clamp<int>(settings_->mode, 0, 1);
    recordLevelPlayed(record_.level, settings_->maxLevel[mode], settings_->currentLevel[mode]);
    definition_ = readLevel(ConfigLevelSource(config_), record_.level, record_.mode);
    // This has to come before the copying, so that the record takes the sanitized numbers and not
    // the raw ones.
    sanitizeLevel(definition_);
    record_.numColors = definition_.numColors;
    record_.size = definition_.size;
    // A size without a class gives a negative number, which becomes class 0.
    record_.sizeClass = int16_t(std::max(sizeClassForSize(definition_.size), 0));
    record_.indicatorPos = definition_.indicatorPos;
    record_.indicatorInc = definition_.indicatorInc;
    record_.indicatorDec = definition_.indicatorDec;
    record_.indicatorMult = definition_.indicatorMult;
    record_.indicatorPeriod = definition_.indicatorPeriod;
}

// loadLevel, startLevel and colourBoard, in that order.
void GameScreen::buildLevel() {
    readLevelDefinition();
    record_.total = loadLevel(board_, definition_);
    record_.rows = record_.cols = int16_t(board_.size());
    // Both counts start equal; layerPeeled lowers only remaining, and the difference is what
    // updatePhotoProgress shows.
    record_.remaining = record_.total;
    record_.percentPerLayer = percentPerLayer(record_.total);
    // The record has always carried 100 / total in 24.8 fixed point; nothing reads it back.
    record_.reserved36 = record_.total > 0 ? (100 << 8) / record_.total : 0;
    effects_.levelLoaded(record_.sizeClass);
    lowFlag_ = false;
    cascadeColours_.atRest();
    startLevelState();
    colourBoard(board_, random_, definition_.numBows);
}

void GameScreen::startLevelState() {
    startLevel(board_, definition_);
    if (photo_) {
        photo_->selectPhoto(photoOfLevel());
        photo_->refresh();
    }
    hint_.setUp(record_.sizeClass);
    effects_.shards.clear();
    setUpIndicator();
    refreshDisplays(false);
    record_.clickCount = 0;
}

void GameScreen::setUpIndicator() {
    indicator_.setUp(params_.indicatorBase, record_.indicatorPos, record_.indicatorDec, record_.indicatorPeriod);
    indicator_.redraw();
}

// The level after a completed one; a negative number means every level is done.
void GameScreen::advanceLevel() {
    const int mode = modeIndex();
    const int settingsMode = std::clamp<int>(settings_->mode, 0, 1);
    const int next = nextLevel(record_.level, params_.numLevels[mode], params_.continueLevel[mode]);
    // The negative number is stored too when the levels run out, so code that reads the level
    // after the last one must cope with it, as photoOfLevel does.
    record_.level = int16_t(next);
    if (next >= 0) {
        recordLevelPlayed(next, settings_->maxLevel[settingsMode], settings_->currentLevel[settingsMode]);
        return;
    }
    recordAllLevelsDone(params_.numLevels[mode], settings_->maxLevel[settingsMode],
                        settings_->currentLevel[settingsMode]);
    enterState(GameState::AllLevelsDone);
}

void GameScreen::updatePhotoProgress() {
    // A damaged save can hold any totals: the difference is taken in 64 bits,
    // and a board with more layers than its record counted stops at 100.
    const float done = float(int64_t(record_.total) - int64_t(record_.remaining)) * record_.percentPerLayer;
    if (photo_) photo_->setPercentage(std::clamp(done, 0.0f, 100.0f));
}

// --- what removals mean to the game ---

void GameScreen::layerPeeled() {
    record_.remaining -= 1;
    updatePhotoProgress();
}

void GameScreen::coloursLeft(int count) {
    // Score serves only as a calculator here: it starts from the record's points, and its result
    // must be copied back or the bonus is lost.
    Score rules;
    rules.value = record_.score;
    rules.colourBonus(count);
    record_.score = rules.value;
    refreshDisplays(false);
}

void GameScreen::groupRemoved(int size) {
    Score rules;
    rules.value = record_.score;
    const IndicatorLevel levelNumbers{record_.indicatorPos, record_.indicatorInc, record_.indicatorDec,
                                      record_.indicatorMult, record_.indicatorPeriod};
    // A true answer adds the sound and the pop-up number; the score is copied back in either case.
    if (rules.scoreGroup(size, indicator_, params_.indicatorBase, levelNumbers)) {
        play(GameSound::IndicatorFull);
        popup_->moveTo(Fixed::fromInt(GameScreenLayout::kPopupX), Fixed::fromInt(GameScreenLayout::kPopupY));
        popup_->setNumber(Score::kFullIndicatorPoints, style_);
        popup_->setMode(CaptionMode::PoppingUp);
    }
    record_.score = rules.value;
    refreshDisplays(false);
}

bool GameScreen::runMatchSearch() {
    if (!search_.findMatches()) return false;
    // The report describes the search just made, and the board's colours take it in here, before a
    // later refill is handed those same colours.
    CascadeColours::afterSearch(search_.report(), board_.colours, levelColourCount(record_.numColors));
    play(search_.layerHit() ? GameSound::LayerMatch : GameSound::Match);
    return true;
}

// The falling pass is handed over as a callback, so cascadeColours_ governs the refill while the
// board's colours are in its hands.
bool GameScreen::refillBoard() {
    return cascadeColours_.refill(board_.colours, levelColourCount(record_.numColors),
                                  [this] { return falling_.refill(); });
}

// The cascade's order is the rules'; the game plays each step as a state of
// its machine, with the animations in between.
void GameScreen::runCascadeStep(CascadeAfter after) {
    // These passes act as well as answer: a search that returns true has already updated the
    // board's colours and played its sound, so calling one again merely to ask would repeat its
    // effects.
    struct Passes {
        GameScreen& screen;
        bool search() { return screen.runMatchSearch(); }
        bool settle() { return screen.falling_.settle(); }
        bool refill() { return screen.refillBoard(); }
    } passes{*this};
    switch (nextCascadeStep(after, passes)) {
    case CascadeStep::Removing: enterState(GameState::Removing); break;
    case CascadeStep::Falling: enterState(GameState::Falling); break;
    case CascadeStep::Refilling: enterState(GameState::Refilling); break;
    case CascadeStep::Resting: enterState(GameState::Checking); break;
    // No state is entered, so the game stays in the one it was in.
    case CascadeStep::Unchanged: break;
    }
}
