#pragma once
// The screen manager's view of the game screen. The manager owns exactly one
// game for the whole run, made through a GameScreenFactory when the manager
// is created; the game calls back through the ScreenEvents it is given.
// Everything here is what the manager needs to start, resume, save and end
// games, feed them the board-area input and show their results.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

class BitmapStore;
class Caption;
class ImageSource;
class LevelSource;
class PhotoPanel;
class ScreenEvents;
class SoundPlayer;
class SpriteList;
struct SettingsRecord;
struct TextStyle;

// Game states the manager looks at.
namespace GameStateId {
inline constexpr int Playing = 0;
inline constexpr int LevelReady = 9;
}  // namespace GameStateId

// Result of a finished game.
namespace GameOutcome {
inline constexpr int None = -1;
inline constexpr int NoMoreMoves = 0;
inline constexpr int OutOfClicks = 1;
inline constexpr int TimeUp = 2;
inline constexpr int AllLevelsDone = 3;
}  // namespace GameOutcome

class GameScreenLink {
public:
    virtual ~GameScreenLink() = default;

    // Reads pivolta.cfg and the game parameters; false when the file is
    // missing (the game is then unplayable but the screens still run).
    virtual bool loadGameParameters() = 0;
    virtual void setFont(const TextStyle* style) = 0;
    // Adds every sprite of the game, in drawing order.
    virtual void registerSprites(SpriteList& list) = 0;
    virtual void setPhotoPanel(PhotoPanel* panel) = 0;
    virtual void setLeftDirection(int direction) = 0;
    // The level a new game of the mode begins with (negative: the first).
    virtual void setStartingLevel(int mode, int level) = 0;

    virtual void newGame(int mode) = 0;
    virtual bool restoreGame(int firstFile) = 0;
    virtual bool saveGame(int firstFile) = 0;
    virtual void showBoard(bool visible) = 0;
    virtual void update() = 0;
    virtual void resume() = 0;

    // Each answers whether it changed something.
    virtual bool buttonDown(int x, int y) = 0;
    virtual bool doubleClick(int x, int y) = 0;
    virtual bool leftButtonUp(int x, int y) = 0;
    virtual bool rightButtonUp(int x, int y) = 0;
    virtual bool mouseMove(int x, int y) = 0;
    // The keyboard and gamepad cell cursor (see GameScreen::moveCursor).
    virtual bool moveCursor(int /*rows*/, int /*columns*/) { return false; }
    virtual bool cursorPoint(int& /*x*/, int& /*y*/) const { return false; }
    // A fixed seed for the game's random generator (--seed, recordings).
    virtual void seedRandom(uint32_t /*seed*/) {}

    // False when no promising cell is known.
    virtual bool requestHint() = 0;
    // True once the pointer has fully arrived.
    virtual bool stepHintIn() = 0;
    // True once the pointer has fully gone.
    virtual bool stepHintOut() = 0;
    virtual void retractHint() = 0;

    virtual int state() const = 0;
    virtual int32_t score() const = 0;
    virtual int level() const = 0;
    virtual int mode() const = 0;
    virtual int result() const = 0;
    virtual bool gameInProgress() const = 0;
    virtual void clearGameInProgress() = 0;
    // Every triangle takes the settings' colour map again.
    virtual void retintAll() {}

    // The level keys of the loaded configuration (null when there is none)
    // and the number of levels a mode plays; the level selection shows its
    // miniatures from them.
    virtual const LevelSource* levelSource() const { return nullptr; }
    virtual int numLevels(int /*mode*/) const { return 0; }
};

// What the game is given when it is made. None of the pointers is owned.
struct GameScreenContext {
    ScreenEvents* events = nullptr;
    BitmapStore* store = nullptr;
    const ImageSource* images = nullptr;
    SettingsRecord* settings = nullptr;
    Caption* scoreLabel = nullptr;
    Caption* levelLabel = nullptr;
    SoundPlayer* sound = nullptr;
    int tipCanvasId = -1;
    std::filesystem::path dataFolder;  // empty: the working folder
    std::filesystem::path saveFolder;  // empty: nothing is read or written
    std::function<uint32_t()> clock;   // the manager's millisecond clock
};

using GameScreenFactory = std::function<std::unique_ptr<GameScreenLink>(const GameScreenContext&)>;
