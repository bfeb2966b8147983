#pragma once
// The screen state machine
// ------------------------
// Everything the player sees after the window opens is run by one
// ScreenManager, and which part of it is live is one byte: the screen state
// (ScreenState.h). Each state has an entry action, run by switchState, and a
// frame action, run by update() once a frame before the redraw. Nothing is
// ever created or destroyed while the game runs: every dialog, the pause
// menu, the side panel, the photo panel and the one game are built once and
// only slide, show and hide. The opening picture leaves after 4 s or at the
// first release (Splash -> Reveal), the frame, title bar and side panel
// appear, and the mode selection slides in (27 -> 29 -> 30). Every slide has
// an opening, a resting and a closing state (for example GameOverOpening,
// GameOver, GameOverClosing): openings and closings tick the moving panel
// and ignore clicks; the resting state takes the player's answer, and the
// end of the closing slide decides where to go next (a new game, the level
// selection, the name entry, back to the mode selection). During play
// (Playing) the game gets the frames and the board input; the MENU, HINT and
// toggle of the side panel lead to the pause menu, the hint pointer or the
// turn-direction change. The game reports back through ScreenEvents: a
// level ready to begin (tips for the first five levels come first) and the
// end of a game (game over or game complete). Input goes first to the title
// bar, then to whatever the current state names; time-outs use the injected
// millisecond clock so tests control time.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "audio/SoundPlayer.h"
#include "config/SettingsRecord.h"
#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "screens/AboutDialog.h"
#include "screens/GameCompleteDialog.h"
#include "screens/GameOverDialog.h"
#include "screens/GameScreenLink.h"
#include "screens/HelpDialog.h"
#include "screens/HighScoreTable.h"
#include "screens/LevelSelectDialog.h"
#include "screens/HighScoresDialog.h"
#include "screens/ModeSelectDialog.h"
#include "screens/OptionsDialog.h"
#include "screens/PauseMenu.h"
#include "screens/ScoreEntryDialog.h"
#include "screens/ScreenEvents.h"
#include "screens/ScreenState.h"
#include "screens/SidePanel.h"
#include "screens/TipsDialog.h"
#include "ui/TextStyle.h"
#include "ui/TitleBarButton.h"

class BitmapStore;
class Caption;
class MusicPlayer;
class PhotoPanel;
class Presenter;
class RectList;
class ScreenHost;
class SpriteList;
class StoreImages;

struct ScreenManagerSetup {
    Presenter* presenter = nullptr;  // back buffer and present
    ScreenHost* host = nullptr;      // full screen, minimise, close, drag area
    BitmapStore* store = nullptr;
    // What sprites are drawn from; null: the store itself.
    const ImageSource* images = nullptr;
    SpriteList* sprites = nullptr;
    RectList* dirtyRects = nullptr;
    SoundOutput soundOutput;
    MusicPlayer* music = nullptr;       // may be null
    std::filesystem::path dataFolder;   // empty: the working folder
    std::filesystem::path saveFolder;   // empty: nothing is read or written
    GameScreenFactory makeGame;
    std::function<uint32_t()> clock;    // null: tickCount
};

// What a headless run reports about the screens and the game.
struct ScreenReport {
    int screen = -1;
    int game = -1;
    int score = -1;
    int level = -1;
    int mode = -1;
    int result = -1;
};

class ScreenManager : public Renderer, public ScreenEvents {
public:
    static constexpr int saveGameFile = 1000;
    static constexpr uint32_t splashMs = 4000;
    static constexpr uint32_t slideSoundDelayMs = 100;
    static constexpr int soundCount = 10;
    static constexpr int slideSound = 7;
    static constexpr int minimiseKey = 123;  // F12

    // Null when a part cannot be made (no game, no lists) or allocation fails.
    static std::unique_ptr<ScreenManager> create(ScreenManagerSetup setup);
    ~ScreenManager() override;

    bool build() override;
    void update(int elapsedMs);
    bool exit() override;

    bool keyDown(int key) override;
    bool keyUp(int key) override;
    bool character(int code) override;
    bool leftButtonDown(int x, int y) override;
    bool leftDoubleClick(int x, int y) override;
    bool rightDoubleClick(int x, int y) override;
    bool leftButtonUp(int x, int y) override;
    bool mouseMove(int x, int y) override;
    bool rightButtonDown(int x, int y) override;
    bool rightButtonUp(int x, int y) override;

    void switchState(uint8_t newState);
    void levelReady() override;
    void gameEnded() override;
    void setFullScreen(uint8_t flag);

    ScreenReport report() const;
    // False when build found no configuration file: the application then
    // tells the player the game's files are damaged.
    bool gameParametersLoaded() const { return parametersLoaded_; }
    SettingsRecord& settings() { return settings_; }
    const SettingsRecord& settings() const { return settings_; }
    GameScreenLink& game() const { return *game_; }
    SoundPlayer* soundPlayer() const { return soundPlayer_.get(); }
    PhotoPanel& photoPanel() const { return *photoPanel_; }
    const SidePanel& sidePanel() const { return sidePanel_; }
    const PauseMenu& pauseMenu() const { return pauseMenu_; }
    const Caption& levelLabel() const { return *levelLabel_; }
    const TextStyle& textStyle() const { return textStyle_; }
    ModeSelectDialog& modeSelect() { return modeSelect_; }
    TipsDialog& tips() { return tips_; }
    GameOverDialog& gameOver() { return gameOver_; }
    GameCompleteDialog& gameComplete() { return gameComplete_; }
    ScoreEntryDialog& scoreEntry() { return scoreEntry_; }
    HighScoresDialog& highScores() { return highScores_; }
    AboutDialog& about() { return about_; }
    LevelSelectDialog& levelSelect() { return levelSelect_; }
    // The dialog named by menuChoice (options, help, high scores, about).
    OptionsDialog& options() { return options_; }
    HelpDialog& help() { return help_; }
    PanelDialog* subDialog();
    const HighScoreTable& scores() const { return scores_; }
    const TitleBarButton& titleButton(int index) const { return titleBar_[index]; }
    const Sprite& splash() const { return splash_; }
    const Sprite& boardOver() const { return boardOver_; }
    int menuChoice() const { return menuChoice_; }
    int gameResult() const { return gameResult_; }
    bool sliding() const { return sliding_ != 0; }
    int dialogCanvasId() const { return dialogCanvas_; }
    int photoCanvasId() const { return photoCanvas_; }
    int tipCanvasId() const { return tipCanvas_; }

    // The title bar's buttons by index.
    enum TitleButton { Bar = 0, Minimise, GoFullScreen, GoWindowed, Close, TitleButtonCount };

private:
    explicit ScreenManager(ScreenManagerSetup setup);
    bool initialise();
    int addCanvas(int width, int height, uint32_t colour);

    uint32_t now() const;
    void enterState(uint8_t state);
    void runFrame();
    void tickSideAndMenu();
    void pauseMenuSlide(uint8_t nextState);
    void dialogOpeningFrame();
    void dialogFrame();
    void dialogClosingFrame();
    void slideFrame(PanelDialog& dialog, uint8_t openState, uint8_t finishedState);
    void closingFrame(PanelDialog& dialog, void (ScreenManager::*whenClosed)());

    void startOfPlay();
    void modeChosen();
    void continueGame();
    void levelChosen();
    void scoreRecorded();
    void highScoresClosed();
    void gameOverAnswered();
    void gameCompleteAnswered();
    void tipsClosed();
    void askForNameOrChooseMode();
    void startNewGame(int mode, int startingLevel);
    bool tipsApply(int levelIndex) const;
    void openTips(int levelIndex);

    PanelDialog* dialogOfState();
    bool titlePress(int x, int y);
    bool titleRelease(int x, int y);
    void showFullScreenButton();
    void releaseInPlay(int x, int y);
    void releaseInPauseMenu(int x, int y);
    // Keyboard and gamepad play (ScreenManagerKeys.cpp); each answers
    // whether the key was taken.
    bool navigationKeyDown(int key);
    bool navigationKeyUp(int key);
    bool boardKeyUp(int key);
    void playSound(int id) const;

    void buildDialogs();
    void buildTitleBar();
    void buildLabels();
    DialogContext dialogContext();

    ScreenManagerSetup setup_;
    ScreenHost* host_;
    std::unique_ptr<StoreImages> storeImages_;
    const ImageSource* images_ = nullptr;
    std::unique_ptr<SoundPlayer> soundPlayer_;
    std::unique_ptr<Caption> lockedLabel_;
    int gameResult_ = -1;
    SettingsRecord settings_{};
    PauseMenu pauseMenu_;
    HighScoreTable scores_{};
    OptionsDialog options_;
    AboutDialog about_;
    HelpDialog help_;
    HighScoresDialog highScores_;
    ScoreEntryDialog scoreEntry_;
    ModeSelectDialog modeSelect_;
    LevelSelectDialog levelSelect_;
    GameOverDialog gameOver_;
    GameCompleteDialog gameComplete_;
    TipsDialog tips_;
    std::unique_ptr<GameScreenLink> game_;
    SidePanel sidePanel_;
    Sprite boardUnder_;
    Sprite boardOver_;
    TextStyle textStyle_;
    std::unique_ptr<Caption> scoreLabel_;
    std::unique_ptr<Caption> levelLabel_;
    Sprite splash_;
    uint32_t splashShownAt_ = 0;
    int menuChoice_ = 0;
    Sprite frame_;
    TitleBarButton titleBar_[TitleButtonCount];
    std::unique_ptr<PhotoPanel> photoPanel_;
    uint32_t sliding_ = 0;

    int dialogCanvas_ = -1;
    int photoCanvas_ = -1;
    int tipCanvas_ = -1;
    bool firstUpdateSeen_ = false;
    uint32_t firstUpdateAt_ = 0;
    bool parametersLoaded_ = false;
    bool displayFullScreen_ = false;
    bool shiftHeld_ = false;  // Shift+Space and Shift+Tab  // what the display shows now, not the saved choice
};
