#pragma once
// The object that plays the game: it owns the board and runs the one state
// machine that sequences turning, removing, falling, refilling, checking, the
// level-complete show and the end of a game. It drives the time indicator,
// the score, the hints, the board effects and the in-game tips, and saves and
// restores a game in progress. The host screen hands it the frame update and
// the mouse, and is called back when a level is ready and when a game ends.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "config/ConfigFile.h"
#include "config/GameParameters.h"
#include "config/SettingsRecord.h"
#include "game/Board.h"
#include "game/BoardEffects.h"
#include "game/CellTurn.h"
#include "game/Falling.h"
#include "game/GameScreenLinks.h"
#include "game/GameScreenRecord.h"
#include "game/HintPointer.h"
#include "game/InGameTips.h"
#include "game/LevelDefinition.h"
#include "game/MatchSearch.h"
#include "game/Random.h"
#include "game/Score.h"
#include "game/TimeIndicator.h"
#include "game/rules/RuleCascade.h"
#include "ui/Font.h"

class BitmapStore;
class Caption;
class SpriteList;
struct TextStyle;

// The links the host gives at creation; any may be null except that a
// missing settings record is replaced by the screen's own defaults.
struct GameScreenLinks {
    GameScreenHost* host = nullptr;
    BitmapStore* store = nullptr;
    SettingsRecord* settings = nullptr;
    Caption* scoreDisplay = nullptr;
    Caption* levelDisplay = nullptr;
    GameSoundEffects* sounds = nullptr;
};

class GameScreen : private MatchEvents {
public:
    using TickSource = std::function<uint32_t()>;

    static constexpr int kFrameMs = 30;
    static constexpr int kLevelCaptionMs = 3000;
    static constexpr int kGameOverWaitMs = 100;
    static constexpr int kLowWarningDelayMs = 700;
    static constexpr int32_t kFirstCatchlightWait = 1000;

    explicit GameScreen(const GameScreenLinks& links, uint32_t seed = 0);
    ~GameScreen() override;
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // --- set-up by the host ---
    // Every sprite once, in drawing order. False when the list ran full.
    bool registerSprites(SpriteList& list);
    // pivolta.cfg of the data folder; false when it is missing or empty.
    bool loadGameParameters(const std::filesystem::path& dataFolder);
    void setPhotoPanel(GamePhotoPanel* panel) { photo_ = panel; }
    void setFont(const TextStyle* style) { style_ = style; }
    void setLeftDirection(int direction) { leftDirection_ = direction == kAnticlockwise ? 0 : 1; }
    void setTipImage(int imageNumber);
    void setSaveFolder(const std::filesystem::path& folder) { saveFolder_ = folder; }
    void setTickSource(TickSource source) { ticks_ = std::move(source); }

    // --- games ---
    void newGame(int mode);
    // Files firstFile .. firstFile + 3 of the save folder; false when any
    // could not be written.
    bool saveGame(int firstFile);
    // True when a game in progress was read; a damaged or missing save
    // leaves a reset game and answers false.
    bool restoreGame(int firstFile);

    // --- every frame and the mouse ---
    void update();
    void showBoard(bool visible);
    bool buttonDown(int x, int y);
    bool doubleClick(int x, int y);
    bool leftButtonUp(int x, int y) { return buttonUp(x, y, leftDirection_); }
    bool rightButtonUp(int x, int y) { return buttonUp(x, y, kAnticlockwise); }
    bool mouseMove(int x, int y);

    // --- the keyboard and gamepad cell cursor ---
    // Moves the cursor by rows and columns (clamped to the board) and shows
    // it with the hover marker; the first move starts from the cell last
    // hovered or the board's centre. False when nothing can be pointed at.
    bool moveCursor(int rows, int columns);
    // The screen point at the centre of the cursor's cell, the point a mouse
    // click on that cell would use; false before the cursor has a cell.
    bool cursorPoint(int& x, int& y) const;
    // The marker shows the keys' cursor picture or the mouse's plain one.
    void showCursorLook(bool keys);
    // Seeds the game's random generator: a fixed seed deals the same games.
    void seedRandom(uint32_t seed) { random_.seed(seed); }

    // --- hints ---
    bool requestHint();
    bool hasMove();
    bool findHint();
    bool stepHintIn() { return hint_.stepIn(); }
    bool stepHintOut() { return hint_.stepOut(); }
    void retractHint() { hint_.retract(); }

    // After the colour scheme changed.
    void retintAll();

    // --- accessors ---
    void resume() { enterState(GameState::Playing); }
    bool isState(GameState s) const { return state_ == s; }
    GameState state() const { return state_; }
    int32_t score() const { return record_.score; }
    int level() const { return record_.level; }
    int32_t gameInProgress() const { return record_.gameInProgress; }
    void setGameInProgress(int32_t value) { record_.gameInProgress = value; }
    int result() const { return record_.result; }
    const GameRecord& record() const { return record_; }
    const GameParameters& parameters() const { return params_; }
    GameParameters& parameters() { return params_; }
    const ConfigFile& config() const { return config_; }
    ConfigFile& config() { return config_; }

    // For tests and tools that look inside a running game.
    Board& board() { return board_; }
    const TimeIndicator& indicator() const { return indicator_; }
    TimeIndicator& indicator() { return indicator_; }
    const HintPointer& hintPointer() const { return hint_; }
    const InGameTips& tips() const { return tips_; }
    const BoardEffects& effects() const { return effects_; }
    Caption& congratulationsCaption() { return *congratulations_; }
    Caption& completedCaption() { return *completed_; }
    Caption& popupCaption() { return *popup_; }
    Caption& bonusCaption() { return *bonus_; }

private:
    // MatchEvents
    void layerPeeled() override;
    void coloursLeft(int count) override;
    void groupRemoved(int size) override;

    void enterState(GameState s);
    void enterTurnEnded();
    void enterLevelCompleted();
    void enterGameLost(GameState s, int16_t result);
    void runStateFrame();
    void runPlayingFrame();
    void stepBonusCountdown();
    void warnWhileLow();
    bool buttonUp(int x, int y, int direction);
    void pressCellAt(int x, int y);
    bool pressedIsTurningCell() const;
    void startTurn(int row, int column, int direction);

    void resetGame();
    void buildLevel();
    void readLevelDefinition();
    void startLevelState();
    void setUpIndicator();
    void refreshDisplays(bool scoreOnly);
    void advanceLevel();
    void updatePhotoProgress();
    int photoOfLevel() const;
    int modeIndex() const;
    bool runMatchSearch();
    bool refillBoard();
    void runCascadeStep(CascadeAfter after);
    void play(int sound);
    uint32_t now() const;
    void syncRecordFromBoard();
    bool readSavedBoard(int firstFile);
    void takeBoardFromRecord();

    GameScreenHost* host_;
    BitmapStore* store_;
    SettingsRecord ownSettings_{};
    SettingsRecord* settings_;
    Caption* scoreDisplay_;
    Caption* levelDisplay_;
    GameSoundEffects* sounds_;
    GamePhotoPanel* photo_ = nullptr;
    const TextStyle* style_ = nullptr;
    std::filesystem::path saveFolder_;
    TickSource ticks_;

    Board board_;
    Random random_;
    CellTurn turn_;
    MatchSearch search_;
    Falling falling_;
    BoardEffects effects_;
    TimeIndicator indicator_;
    BonusCountdown bonusCount_;
    HintPointer hint_;
    InGameTips tips_;
    Font tipFont_;
    std::unique_ptr<Caption> congratulations_;
    std::unique_ptr<Caption> completed_;
    std::unique_ptr<Caption> popup_;
    std::unique_ptr<Caption> bonus_;
    GameParameters params_;
    ConfigFile config_;
    LevelDefinition definition_;

    GameRecord record_{};
    GameState state_ = GameState::Playing;
    int16_t pressedRow_ = -1;
    int16_t pressedColumn_ = -1;
    int16_t cursorRow_ = -1;
    int16_t cursorColumn_ = -1;
    // The keys' cursor picture of each cell size (image number; -1 not made yet).
    int cursorPictures_[3] = {-1, -1, -1};
    int leftDirection_ = kClockwise;
    int queuedTurn_ = -1;
    uint32_t stateStamp_ = 0;
    bool lowFlag_ = false;
    bool suppressCaptionSound_ = false;
    bool photoReloadPending_ = false;
    bool endReported_ = false;
    CascadeColours cascadeColours_;
    bool firstUpdateTaken_ = false;
    uint32_t firstUpdateTick_ = 0;
};
