// The state table: entry actions (enterState), frame actions (runFrame) and
// what the end of each slide leads to.
#include "screens/PhotoPanel.h"
#include "screens/ScreenHost.h"
#include "screens/ScreenManager.h"

namespace {
// These functions drive the screens as a state machine. Once a frame, update calls runFrame, which
// ticks whatever the current state moves and calls switchState when a slide ends or a dialog is
// answered; switchState then runs the new state's entry action. When a dialog has closed, a flow
// function such as modeChosen or scoreRecorded picks the next state. The flows share menuChoice_,
// settings_ and the game's in-progress flag, so these must be up to date before the switch that
// reads them.
constexpr int firstLevelWithoutTip = 5;
// The side panel and pause menu advance four steps a frame in their slides, while a dialog
// advances one.
constexpr int sideTicksPerFrame = 4;
}  // namespace

void ScreenManager::update(int /*elapsedMs*/) {
    const uint32_t time = now();
    if (!firstUpdateSeen_) {
        firstUpdateSeen_ = true;
        firstUpdateAt_ = time;
    }
    // The delay counts from the first update, not from the start of a slide: at exactly 100 ms the
    // sound is still held back, at 101 ms it may play. Unsigned subtraction keeps the difference
    // right when the clock wraps.
    if (sliding_ != 0 && time - firstUpdateAt_ > slideSoundDelayMs) playSound(slideSound);
    runFrame();
    redraw();
}

void ScreenManager::switchState(uint8_t newState) {
    // The state is stored before its entry action runs, because enterState finds its dialog
    // through state() and may itself switch again, as ExitRequested does to Quit. In the reverse
    // order the outer call would overwrite the inner state.
    Renderer::setState(newState);
    enterState(newState);
}

// Returns null for choices without a dialog, such as Resume or NewGame, so callers have to check.
PanelDialog* ScreenManager::subDialog() {
    switch (menuChoice_) {
        case MenuChoice::Options: return &options_;
        case MenuChoice::Help: return &help_;
        case MenuChoice::HighScores: return &highScores_;
        case MenuChoice::About: return &about_;
        default: return nullptr;
    }
}

PanelDialog* ScreenManager::dialogOfState() {
    using namespace ScreenState;
    const uint8_t s = state();
    // The range tests rely on ScreenState numbering each dialog's opening, resting and closing
    // states next to each other. Only this first range can give null, when menuChoice_ names no
    // dialog.
    if (s >= DialogOpening && s <= DialogClosing) return subDialog();
    if (s >= ModeSelectOpening && s <= ModeSelectClosing) return &modeSelect_;
    if (s >= LevelSelectOpening && s <= LevelSelectClosing) return &levelSelect_;
    if (s >= ScoreEntryOpening && s <= ScoreEntryClosing) return &scoreEntry_;
    if (s >= HighScoresOpening && s <= HighScoresClosing) return &highScores_;
    if (s >= GameOverOpening && s <= GameOverClosing) return &gameOver_;
    if (s >= GameCompleteOpening && s <= GameCompleteClosing) return &gameComplete_;
    if (s >= TipsOpening && s <= TipsClosing) return &tips_;
    return nullptr;
}

void ScreenManager::enterState(uint8_t newState) {
    using namespace ScreenState;
    switch (newState) {
        case Splash:
            splash_.visible = 1;
            splashShownAt_ = now();
            break;
        case Reveal:
            frame_.visible = 1;
            for (int button : {Bar, Minimise, Close}) titleBar_[button].setStatus(1);
            showFullScreenButton();
            splash_.visible = 0;
            sidePanel_.show(true);
            boardUnder_.visible = boardOver_.visible = 1;
            break;
        case Playing:
            boardOver_.visible = 0;
            // Brings back the board that gameEnded hid, so every way into play ends with it
            // showing.
            game_->showBoard(true);
            break;
        case PauseMenuOpening:
            // While sliding_ is set, update plays the slide sound, so each slide that sets it must
            // also lead to a place that clears it.
            sliding_ = 1;
            sidePanel_.playOpening();
            pauseMenu_.setState(MenuState::Opening);
            boardOver_.visible = 1;
            break;
        // The qualifier is needed because the plain name would be ambiguous with the PauseMenu
        // class.
        case ScreenState::PauseMenu:
            // This state is also entered from DialogClosing, where the dialog can finish before
            // the menu does, so the flag is cleared here too.
            sliding_ = 0;
            break;
        case PauseMenuClosing:
            sliding_ = 1;
            sidePanel_.playClosing();
            pauseMenu_.setState(MenuState::Closing);
            // The mode selection starts to slide in while the menu slides out. PauseMenuClosing
            // therefore ends in ModeSelectOpeningFromMenu, which has no entry action;
            // ModeSelectOpening would run startOfPlay and start the slide again.
            if (menuChoice_ == MenuChoice::NewGame) {
                modeSelect_.setExtra(ModeExtra::Back);
                modeSelect_.setState(DialogState::Opening);
            }
            break;
        case HintOpening:
            sidePanel_.hintForward();
            break;
        case HintClosing:
            game_->retractHint();
            sidePanel_.hintBackward();
            break;
        case DialogOpening:
            // The menu leaves and the chosen dialog arrives at the same time; DialogClosing runs
            // the same exchange backwards.
            sliding_ = 1;
            sidePanel_.playClosing();
            pauseMenu_.setState(MenuState::Closing);
            if (PanelDialog* dialog = subDialog()) dialog->setState(DialogState::Opening);
            break;
        case DialogClosing:
            sliding_ = 1;
            sidePanel_.playOpening();
            pauseMenu_.setState(MenuState::Opening);
            if (PanelDialog* dialog = subDialog()) dialog->setState(DialogState::Closing);
            break;
        case ModeSelectOpening:
            // May leave this state at once: a restored game with autoContinue set goes straight on
            // to Playing or its tip.
            startOfPlay();
            break;
        case ModeSelectClosing:
        case LevelSelectClosing:
        case ScoreEntryClosing:
        case HighScoresClosing:
        case GameOverClosing:
        case GameCompleteClosing:
        case TipsClosing:
            // Used without a null check because these states have a fixed dialog of their own that
            // does not depend on menuChoice_.
            dialogOfState()->setState(DialogState::Closing);
            break;
        case LevelSelectOpening:
        case ScoreEntryOpening:
        case HighScoresOpening:
        case GameOverOpening:
        case GameCompleteOpening:
        case TipsOpening:
            dialogOfState()->setState(DialogState::Opening);
            break;
        case ExitRequested:
            switchState(Quit);
            break;
        case Quit:
            if (host_ != nullptr) host_->close();
            break;
        default:
            break;
    }
}

void ScreenManager::tickSideAndMenu() {
    for (int i = 0; i < sideTicksPerFrame; ++i) sidePanel_.tick();
    for (int i = 0; i < sideTicksPerFrame; ++i) pauseMenu_.tick();
}

void ScreenManager::runFrame() {
    using namespace ScreenState;
    // Read once, so a switch made inside a case gets its first frame action on the next update.
    const uint8_t s = state();
    switch (s) {
        case Start:
            switchState(Splash);
            break;
        case Splash:
            if (now() - splashShownAt_ >= splashMs) switchState(Reveal);
            break;
        case Reveal:
            // Reveal lasts a single frame, so the drag area is added once before the mode
            // selection starts.
            if (host_ != nullptr) host_->addDragArea(Rect{132, 0, 734, 19});
            switchState(ModeSelectOpening);
            break;
        case Playing:
        case Hint:
            // The game can report a finished level or game from inside this call and so change the
            // state. Nothing follows it in this case that would overwrite the new state.
            game_->update();
            break;
        case PauseMenuOpening:
            tickSideAndMenu();
            if (pauseMenu_.state() == MenuState::Open) {
                sliding_ = 0;
                sidePanel_.hold();
                switchState(ScreenState::PauseMenu);
            }
            break;
        case PauseMenuClosing:
            tickSideAndMenu();
            // The mode selection was set opening on entry to this state, so it has to be ticked
            // along with the menu.
            if (menuChoice_ == MenuChoice::NewGame) modeSelect_.tick();
            if (pauseMenu_.state() == MenuState::Hidden) {
                sliding_ = 0;
                sidePanel_.rest();
                switchState(menuChoice_ == MenuChoice::NewGame ? ModeSelectOpeningFromMenu : Playing);
            }
            break;
        case HintOpening:
            sidePanel_.tick();
            if (game_->stepHintIn()) {
                sidePanel_.hintHold();
                switchState(Hint);
            }
            break;
        case HintClosing:
            sidePanel_.tick();
            if (game_->stepHintOut()) {
                sidePanel_.hintRest();
                switchState(Playing);
            }
            break;
        case ToggleApplied:
            // The toggle's release only named this state; the new direction
            // reaches the game with this frame.
            game_->setLeftDirection(sidePanel_.turnDirection());
            switchState(Playing);
            break;
        case DialogOpening:
            dialogOpeningFrame();
            break;
        case Dialog:
            dialogFrame();
            break;
        case DialogClosing:
            dialogClosingFrame();
            break;
        case ModeSelectOpening:
        case ModeSelectOpeningFromMenu:
            // Both opening states end in ModeSelect. The third argument has no effect here, since
            // slideFrame uses it only once the state is already ModeSelect.
            slideFrame(modeSelect_, ModeSelect, ModeSelect);
            break;
        case ModeSelect:
            slideFrame(modeSelect_, ModeSelect, ModeSelectClosing);
            break;
        case ModeSelectClosing:
            closingFrame(modeSelect_, &ScreenManager::modeChosen);
            break;
        case LevelSelectOpening:
        case LevelSelect:
            levelSelect_.stepLockedLabel();
            slideFrame(levelSelect_, LevelSelect, LevelSelectClosing);
            break;
        case LevelSelectClosing:
            levelSelect_.stepLockedLabel();
            closingFrame(levelSelect_, &ScreenManager::levelChosen);
            break;
        case ScoreEntryOpening:
        case ScoreEntry:
            scoreEntry_.tickNameBox();
            slideFrame(scoreEntry_, ScoreEntry, ScoreEntryClosing);
            break;
        case ScoreEntryClosing:
            closingFrame(scoreEntry_, &ScreenManager::scoreRecorded);
            break;
        case HighScoresOpening:
        case HighScores:
            slideFrame(highScores_, HighScores, HighScoresClosing);
            break;
        case HighScoresClosing:
            closingFrame(highScores_, &ScreenManager::highScoresClosed);
            break;
        case GameOverOpening:
        case GameOver:
            slideFrame(gameOver_, GameOver, GameOverClosing);
            break;
        case GameOverClosing:
            closingFrame(gameOver_, &ScreenManager::gameOverAnswered);
            break;
        case GameCompleteOpening:
        case GameComplete:
            slideFrame(gameComplete_, GameComplete, GameCompleteClosing);
            break;
        case GameCompleteClosing:
            closingFrame(gameComplete_, &ScreenManager::gameCompleteAnswered);
            break;
        case TipsOpening:
        case Tips:
            slideFrame(tips_, Tips, TipsClosing);
            break;
        case TipsClosing:
            closingFrame(tips_, &ScreenManager::tipsClosed);
            break;
        default:
            break;
    }
}

// One frame of a dialog that opens or waits: tick it; once open the state
// moves to openState, once answered to finishedState.
void ScreenManager::slideFrame(PanelDialog& dialog, uint8_t openState, uint8_t finishedState) {
    dialog.tick();
    const uint8_t s = state();
    // At most one switch happens per frame, and an answer counts only after the resting state was
    // reached. For GameOver: Open moves GameOverOpening to GameOver, and a later Finished moves
    // that to GameOverClosing.
    if (s != openState && dialog.state() == DialogState::Open) switchState(openState);
    else if (s == openState && dialog.state() == DialogState::Finished) switchState(finishedState);
}

void ScreenManager::closingFrame(PanelDialog& dialog, void (ScreenManager::*whenClosed)()) {
    dialog.tick();
    // The function called here must leave the closing state, or it would run again on the next
    // frame; each one passed in by runFrame does so.
    if (dialog.state() == DialogState::Closed) (this->*whenClosed)();
}

void ScreenManager::dialogOpeningFrame() {
    tickSideAndMenu();
    // Clearing sliding_ also makes this block run once: the side panel comes to rest when the menu
    // is gone, even if the dialog is still moving.
    if (sliding_ != 0 && pauseMenu_.state() == MenuState::Hidden) {
        sliding_ = 0;
        sidePanel_.rest();
    }
    PanelDialog* dialog = subDialog();
    if (dialog == nullptr) {
        // A choice with no dialog goes back to the pause menu through DialogClosing, which also
        // accepts a null dialog.
        switchState(ScreenState::DialogClosing);
        return;
    }
    dialog->tick();
    if (dialog->state() == DialogState::Open) switchState(ScreenState::Dialog);
}

void ScreenManager::dialogFrame() {
    // Still ticked in the resting state because the dialog may have opened before the menu
    // finished leaving.
    tickSideAndMenu();
    PanelDialog* dialog = subDialog();
    // Of the menu's dialogs only these two are ticked while they wait. A null dialog equals
    // neither address, so the test needs no check of its own.
    if (dialog == &help_ || dialog == &highScores_) dialog->tick();
    if (dialog == nullptr || dialog->state() == DialogState::Finished) switchState(ScreenState::DialogClosing);
}

void ScreenManager::dialogClosingFrame() {
    tickSideAndMenu();
    // The counterpart of the opening frame: once the menu is fully back the sound stops and the
    // side panel holds, whether or not the dialog has gone.
    if (sliding_ != 0 && pauseMenu_.state() == MenuState::Open) {
        sliding_ = 0;
        sidePanel_.hold();
    }
    PanelDialog* dialog = subDialog();
    if (dialog != nullptr) dialog->tick();
    if (dialog == nullptr || dialog->state() == DialogState::Closed) switchState(ScreenState::PauseMenu);
}

// ---------------------------------------------------------------- flows

void ScreenManager::startOfPlay() {
    // NewGame is also set by the flows that follow a finished game, so on those paths the save
    // file is not read again.
    if (menuChoice_ == MenuChoice::NewGame) {
        // Back is offered only while a game is in progress, which is why the flows after a
        // finished game clear that flag first.
        modeSelect_.setExtra(game_->gameInProgress() ? ModeExtra::Back : ModeExtra::None);
        modeSelect_.setState(DialogState::Opening);
        return;
    }
    // The save is restored even when autoContinue is off, because the result also decides whether
    // the mode selection offers Continue.
    const bool restored = game_->restoreGame(saveGameFile);
    if (restored && settings_.autoContinue != 0) {
        continueGame();
        return;
    }
    modeSelect_.setExtra(restored ? ModeExtra::Continue : ModeExtra::None);
    modeSelect_.setState(DialogState::Opening);
}

void ScreenManager::modeChosen() {
    const int choice = modeSelect_.result();
    // A negative result stands for Back or Continue. It returns before settings_.mode is written,
    // so the existing game keeps its mode.
    if (choice < 0) {
        continueGame();
        return;
    }
    settings_.mode = uint8_t(choice);
    // A negative current level skips the level selection and is handed on unchanged as the
    // starting level. Otherwise levelChosen starts the game later, using the mode stored just
    // above.
    if (settings_.currentLevel[choice] < 0) {
        startNewGame(choice, settings_.currentLevel[choice]);
        return;
    }
    switchState(ScreenState::LevelSelectOpening);
}

// Back to a game that already exists. A game waiting at the start of a level
// still needs its tip or its go-ahead, or it would wait for ever.
void ScreenManager::continueGame() {
    if (game_->state() != GameStateId::LevelReady) {
        switchState(ScreenState::Playing);
        return;
    }
    if (tipsApply(game_->level())) {
        openTips(game_->level());
        return;
    }
    game_->resume();
    switchState(ScreenState::Playing);
}

void ScreenManager::startNewGame(int mode, int startingLevel) {
    // The starting level is set before newGame, so it is in place when the game is begun.
    game_->setStartingLevel(mode, startingLevel);
    game_->newGame(mode);
    switchState(ScreenState::Playing);
}

void ScreenManager::levelChosen() {
    levelSelect_.stepLockedLabel();  // closed: the locked message goes with it
    startNewGame(settings_.mode, levelSelect_.chosenLevel());
}

void ScreenManager::scoreRecorded() {
    const int mode = settings_.mode;
    const bool skipped = scoreEntry_.result() == 1;
    if (!skipped) {
        // The table of this mode is loaded again before the insert, since scores_ is one object
        // shared by the modes and is saved back whole.
        scores_.load(setup_.saveFolder, mode);
        scores_.insert(settings_.lastScore, settings_.playerName);
        scores_.save(setup_.saveFolder, mode);
    }
    game_->setStartingLevel(mode, settings_.currentLevel[mode]);
    game_->newGame(mode);
    // A fresh game has just replaced the finished one, but the player has not begun it; with the
    // flag cleared, the mode selection will not offer Back.
    game_->clearGameInProgress();
    if (skipped) {
        // Set before the switch because startOfPlay runs inside it and reads menuChoice_. On the
        // other path highScoresClosed does the same after the table is dismissed.
        menuChoice_ = MenuChoice::NewGame;
        switchState(ScreenState::ModeSelectOpening);
    } else {
        switchState(ScreenState::HighScoresOpening);
    }
}

void ScreenManager::highScoresClosed() {
    menuChoice_ = MenuChoice::NewGame;
    switchState(ScreenState::ModeSelectOpening);
}

void ScreenManager::askForNameOrChooseMode() {
    scores_.load(setup_.saveFolder, settings_.mode);
    // On this branch the in-progress flag stays set until scoreRecorded clears it, whether the
    // name is entered or skipped.
    if (scores_.qualifies(settings_.lastScore)) {
        switchState(ScreenState::ScoreEntryOpening);
        return;
    }
    // The finished game is over whatever its score: the mode selection must
    // not offer to go back to it, and quitting now must not save it.
    game_->clearGameInProgress();
    menuChoice_ = MenuChoice::NewGame;
    switchState(ScreenState::ModeSelectOpening);
}

void ScreenManager::gameOverAnswered() {
    // Result 0 starts again in the same mode at settings_.maxLevel and passes by the name entry,
    // so that score is not offered to the table.
    if (gameOver_.result() == 0) {
        const int mode = settings_.mode;
        startNewGame(mode, settings_.maxLevel[mode]);
        return;
    }
    askForNameOrChooseMode();
}

void ScreenManager::gameCompleteAnswered() { askForNameOrChooseMode(); }

void ScreenManager::tipsClosed() {
    // The game has been waiting at the start of its level since the tip opened and goes on only
    // with this call.
    game_->resume();
    switchState(ScreenState::Playing);
}

bool ScreenManager::tipsApply(int levelIndex) const {
    // Level indexes count from 0, so 0 to 4 show a tip and 5 does not; a negative index shows
    // none.
    return settings_.showTips != 0 && levelIndex >= 0 && levelIndex < firstLevelWithoutTip;
}

void ScreenManager::openTips(int levelIndex) {
    // The level is set before the switch, whose entry action starts the slide.
    tips_.setLevel(levelIndex);
    switchState(ScreenState::TipsOpening);
}

void ScreenManager::levelReady() {
    if (tipsApply(game_->level())) {
        openTips(game_->level());
        return;
    }
    // Without a tip the game goes straight on and the state is left as it is.
    game_->resume();
}

void ScreenManager::gameEnded() {
    gameResult_ = game_->result();
    game_->showBoard(false);
    boardOver_.visible = 1;
    // Kept now because the flows that follow need it later: qualifies tests it and scoreRecorded
    // inserts it, and by then the game may have moved on.
    settings_.lastScore = game_->score();
    gameOver_.setGameResult(gameResult_);
    switchState(gameResult_ == GameOutcome::AllLevelsDone ? ScreenState::GameCompleteOpening
                                                         : ScreenState::GameOverOpening);
}
