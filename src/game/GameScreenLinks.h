#pragma once
// What the game screen needs from the screen that hosts it, kept to narrow
// interfaces so the game does not depend on the screens above it.
#include <cstdint>

// Called back when a level is built and shown, and when a game has ended.
class GameScreenHost {
public:
    virtual ~GameScreenHost() = default;
    // The host either opens the level's tip dialog first or calls resume().
    virtual void levelReady() = 0;
    // The host reads result() and score() and shows the end of the game.
    virtual void gameEnded() = 0;
};

// The photo beside the board, revealed as the level's layers are peeled.
class GamePhotoPanel {
public:
    virtual ~GamePhotoPanel() = default;
    virtual void selectPhoto(int index) = 0;
    virtual void refresh() = 0;
    virtual void setPercentage(float percent) = 0;
    virtual void update() = 0;
    virtual void show(bool visible) = 0;
};

// The sound effects, by number.
class GameSoundEffects {
public:
    virtual ~GameSoundEffects() = default;
    virtual void play(int id) = 0;
};

namespace GameSound {
inline constexpr int TurnStarts = 0;
inline constexpr int Match = 1;
inline constexpr int LayerMatch = 2;
inline constexpr int IndicatorFull = 3;
inline constexpr int LevelCaption = 4;
inline constexpr int GameEnds = 5;
inline constexpr int BonusStep = 6;
inline constexpr int Catchlight = 8;
inline constexpr int LowIndicator = 9;
}  // namespace GameSound
