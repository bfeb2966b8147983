// The game screen's state machine: what each state does on entry and once a
// frame.
#include <cstdio>

#include "game/GameScreen.h"
#include "game/GameScreenLayout.h"
#include "game/LevelProgress.h"
#include "game/ScoreArithmetic.h"
#include "game/ShockWave.h"
#include "ui/Caption.h"

using namespace GameScreenLayout;

namespace {

void place(Caption& caption, int x, int y) { caption.moveTo(Fixed::fromInt(x), Fixed::fromInt(y)); }

}  // namespace

// The state is stored before its entry action runs, because some actions enter another state
// themselves. With a queued turn, TurnEnded calls startTurn, which enters Rotating, and Rotating
// must be the state that remains afterwards.
void GameScreen::enterState(GameState s) {
    state_ = s;
    switch (s) {
    // Clearing the queue here uses up a queued turn once. enterTurnEnded has already passed its
    // direction to startTurn by value, so nothing is lost.
    case GameState::Rotating: queuedTurn_ = -1; break;
    case GameState::TurnEnded: enterTurnEnded(); break;
    case GameState::LevelReady:
        if (host_) host_->levelReady();
        break;
    case GameState::LevelCompleted: enterLevelCompleted(); break;
    case GameState::CaptionsOut:
        congratulations_->setMode(CaptionMode::GoingOut);
        completed_->setMode(CaptionMode::GoingOut);
        break;
    case GameState::LevelCaptionIn: {
        // update() clears the flag at the start of each frame, so it silences only a caption
        // entered before the next update.
        if (!suppressCaptionSound_) play(GameSound::LevelCaption);
        char text[24];
        // Levels count from 0 in the record, so level 0 is shown as "Level 1".
        std::snprintf(text, sizeof text, "Level %d", record_.level + 1);
        // The level caption reuses the congratulations sprite, so CaptionsOut has to see that one
        // hidden before this state may move it and change its text.
        place(*congratulations_, kCaptionX, kLevelCaptionY);
        congratulations_->setText(text, style_);
        congratulations_->setMode(CaptionMode::ComingIn);
        break;
    }
    case GameState::Checking: cascadeColours_.atRest(); break;
    // GameOver uses the same stamp. Each of the two states sets it on entry and measures its own
    // wait from there.
    case GameState::LevelCaptionShown: stateStamp_ = now(); break;
    case GameState::LevelCaptionOut: congratulations_->setMode(CaptionMode::GoingOut); break;
    case GameState::NextLevel:
        congratulations_->setMode(CaptionMode::Hidden);
        completed_->setMode(CaptionMode::Hidden);
        board_.clearAll();
        buildLevel();
        break;
    case GameState::NoMoreMoves: enterGameLost(s, GameResult::NoMoreMoves); break;
    case GameState::TimeUp: enterGameLost(s, GameResult::TimeUp); break;
    case GameState::OutOfClicks: enterGameLost(s, GameResult::OutOfClicks); break;
    case GameState::AllLevelsDone: enterGameLost(s, GameResult::AllLevelsDone); break;
    case GameState::GameOver:
        effects_.hover.hide();
        tips_.hide();
        stateStamp_ = now();
        break;
    case GameState::NewGame:
        record_.level = int16_t(firstLevel(params_.startingLevel[modeIndex()]));
        buildLevel();
        setUpIndicator();
        break;
    default: break;
    }
}

// Setting clicked here lets runPlayingFrame judge the indicator once for this turn, when the board
// is back in Playing. The pressed cell is forgotten only at the end; the arguments are copies, so
// enterTurnEnded may pass the pressed members themselves.
void GameScreen::startTurn(int row, int column, int direction) {
    turn_.rotate(board_, row, column, direction);
    record_.clicked = 1;
    indicator_.tick();
    indicator_.redraw();
    record_.clickCount = saturatedAdd(record_.clickCount, 1);  // a restored count may be at the top already
    tips_.countClick();
    play(GameSound::TurnStarts);
    enterState(GameState::Rotating);
    pressedRow_ = pressedColumn_ = -1;
}

// A queued turn starts at once on the cell that was turned last, and the cascade is put off.
// Matches are therefore looked for only after a turn that ends with nothing queued.
void GameScreen::enterTurnEnded() {
    if (queuedTurn_ >= 0) {
        pressedRow_ = int16_t(turn_.lastRow());
        pressedColumn_ = int16_t(turn_.lastColumn());
        startTurn(pressedRow_, pressedColumn_, queuedTurn_);
        return;
    }
    runCascadeStep(CascadeAfter::Turn);
}

// The whole bonus enters the score here, computed while the indicator still holds what the player
// had left. stepBonusCountdown works on the same indicator in the frames that follow, so the score
// has to be settled before the first of them.
void GameScreen::enterLevelCompleted() {
    effects_.hover.hide();
    tips_.hide();
    if (photo_) photo_->setPercentage(100.0f);
    Score rules;
    rules.value = record_.score;
    rules.levelBonus(indicator_, params_.indicatorBonus);
    record_.score = rules.value;
    bonusCount_.start();
    place(*bonus_, kBonusX, kBonusY);
    bonus_->setNumber(bonusCount_.shown(), style_);
    bonus_->setMode(CaptionMode::Shown);
    place(*congratulations_, kCaptionX, kCongratulationsY);
    congratulations_->setText("Congratulations", style_);
    congratulations_->setMode(CaptionMode::ComingIn);
    place(*completed_, kCaptionX, kCompletedY);
    completed_->setText("Level Completed", style_);
    completed_->setMode(CaptionMode::ComingIn);
    effects_.cellsVanish();
    advanceLevel();
}

// Only the vanishing is started here. runStateFrame steps it and moves on to GameOver when it has
// finished, so the result must already be in the record by then.
void GameScreen::enterGameLost(GameState, int16_t result) {
    record_.result = result;
    play(GameSound::GameEnds);
    effects_.hover.hide();
    tips_.hide();
    effects_.cellsVanish();
}

// The order within a frame matters: the sound flag is cleared before any state can be entered, the
// low warning uses the flag left by an earlier frame, and the sprites are placed last so that they
// show what the state has just moved.
void GameScreen::update() {
    suppressCaptionSound_ = false;
    popup_->update();
    bonus_->update();
    // This compares positions in the GameState enumeration: tips and catchlight run only in states
    // declared before LevelReady. Moving a state across that point switches them on or off for it.
    if (uint8_t(state_) < uint8_t(GameState::LevelReady)) {
        tips_.update();
        if (effects_.catchlight.update(board_)) play(GameSound::Catchlight);
    }
    if (!firstUpdateTaken_) {
        firstUpdateTaken_ = true;
        // The start is taken at the first frame, so the delay in warnWhileLow does not include
        // time spent before the screen began to update.
        firstUpdateTick_ = now();
    }
    warnWhileLow();
    runStateFrame();
    if (photo_) photo_->update();
    indicator_.redraw();
    placeSprites(board_, effects_.wave, settings_->physics != 0);
}

// runPlayingFrame raises the flag, and it is dropped here as soon as the indicator recovers or
// reaches zero. Until then the sound is requested on every frame after the initial delay, in
// whatever state the game is.
void GameScreen::warnWhileLow() {
    if (!lowFlag_) return;
    if (!indicator_.isLow() || indicator_.value() == 0) lowFlag_ = false;
    else if (now() - firstUpdateTick_ > uint32_t(kLowWarningDelayMs)) play(GameSound::LowIndicator);
}

// In arcade mode each playing frame costs a tick, so zero means the time is up. In the other mode
// startTurn has already taken the tick, and the test for zero waits for the first Playing frame
// after the turn. If the cascade completes the level instead, the loss is not judged.
void GameScreen::runPlayingFrame() {
    if (record_.mode == kArcadeMode) {
        indicator_.tick();
        indicator_.redraw();
        lowFlag_ = indicator_.isLow();
        if (indicator_.value() == 0) enterState(GameState::TimeUp);
        return;
    }
    if (!record_.clicked) return;
    record_.clicked = 0;
    lowFlag_ = indicator_.isLow();
    if (indicator_.value() == 0) enterState(GameState::OutOfClicks);
}

// LevelCompleted and AllLevelsDone call this once a frame. On the last step the final number is
// set and shown first, and only then is the caption switched to PoppingUp; the other way round,
// Shown would cancel the popping.
void GameScreen::stepBonusCountdown() {
    switch (bonusCount_.step(indicator_, params_.indicatorBonus)) {
    case BonusCountdown::Waiting: break;
    case BonusCountdown::Counted:
        play(GameSound::BonusStep);
        bonus_->setNumber(bonusCount_.shown(), style_);
        bonus_->setMode(CaptionMode::Shown);
        break;
    case BonusCountdown::Finished:
        play(GameSound::BonusStep);
        bonus_->setNumber(bonusCount_.shown(), style_);
        bonus_->setMode(CaptionMode::Shown);
        play(GameSound::IndicatorFull);
        refreshDisplays(true);
        bonus_->setMode(CaptionMode::PoppingUp);
        break;
    }
}

// The switch picks its case once, so a state entered during this frame runs its entry action now
// and its own frame work from the next update on.
void GameScreen::runStateFrame() {
    switch (state_) {
    case GameState::Playing: runPlayingFrame(); break;
    case GameState::Rotating:
        if (!turn_.stepTurn(board_)) enterState(GameState::TurnEnded);
        break;
    // This is reached only when the cascade step made on entry left the state at TurnEnded; play
    // then simply goes on.
    case GameState::TurnEnded: enterState(GameState::Playing); break;
    case GameState::Removing:
        if (!effects_.stepRemoval()) runCascadeStep(CascadeAfter::Removal);
        break;
    // Falling and Refilling share the same movement, and the argument tells runCascadeStep which
    // of the two has ended.
    case GameState::Falling:
        if (!falling_.stepFall()) runCascadeStep(CascadeAfter::Fall);
        break;
    case GameState::Refilling:
        if (!falling_.stepFall()) runCascadeStep(CascadeAfter::Refill);
        break;
    case GameState::Checking:
        if (!hasMove()) enterState(GameState::NoMoreMoves);
        else if (board_.allCleared()) enterState(GameState::LevelCompleted);
        else enterState(GameState::Playing);
        break;
    case GameState::LevelCompleted: {
        // The result is kept in a variable so that the vanishing advances every frame, whatever
        // the other conditions below say.
        const bool vanishing = effects_.stepVanish();
        congratulations_->update();
        completed_->update();
        stepBonusCountdown();
        // The level is left only when the cells are gone, both captions have arrived and the
        // countdown has brought the indicator to zero. The slowest of these decides.
        if (!vanishing && congratulations_->hasMode(CaptionMode::Shown) &&
            completed_->hasMode(CaptionMode::Shown) && indicator_.value() == 0)
            enterState(GameState::CaptionsOut);
        break;
    }
    case GameState::CaptionsOut:
        congratulations_->update();
        completed_->update();
        if (congratulations_->hasMode(CaptionMode::Hidden) && completed_->hasMode(CaptionMode::Hidden))
            enterState(GameState::LevelCaptionIn);
        break;
    case GameState::LevelCaptionIn:
        congratulations_->update();
        if (congratulations_->hasMode(CaptionMode::Shown)) enterState(GameState::LevelCaptionShown);
        break;
    case GameState::LevelCaptionShown:
        congratulations_->update();
        if (now() - stateStamp_ > uint32_t(kLevelCaptionMs)) enterState(GameState::LevelCaptionOut);
        break;
    case GameState::LevelCaptionOut:
        congratulations_->update();
        if (congratulations_->hasMode(CaptionMode::Hidden)) enterState(GameState::NextLevel);
        break;
    case GameState::NextLevel:
    case GameState::NewGame: {
        const bool fresh = state_ == GameState::NewGame;
        showBoard(true);
        effects_.catchlight.setInterval(kFirstCatchlightWait);
        // The search for a move is made only for a new game, which can end at once with
        // NoMoreMoves. A next level goes straight to LevelReady.
        enterState(!fresh || hasMove() ? GameState::LevelReady : GameState::NoMoreMoves);
        break;
    }
    case GameState::NoMoreMoves:
    case GameState::TimeUp:
    case GameState::OutOfClicks:
        if (!effects_.stepVanish()) enterState(GameState::GameOver);
        break;
    case GameState::AllLevelsDone: {
        const bool vanishing = effects_.stepVanish();
        stepBonusCountdown();
        // The countdown runs here too, so the game is not over before the indicator is empty, even
        // if the cells vanished earlier.
        if (!vanishing && indicator_.value() == 0) enterState(GameState::GameOver);
        break;
    }
    case GameState::GameOver:
        if (now() - stateStamp_ > uint32_t(kGameOverWaitMs) && !endReported_) {
            // The state stays at GameOver, so the flag keeps the host from being told on every
            // later frame. It is set before the call, so a nested update cannot report twice.
            endReported_ = true;
            if (host_) host_->gameEnded();
        }
        break;
    case GameState::Idle:
    case GameState::LevelReady: break;
    }
}
