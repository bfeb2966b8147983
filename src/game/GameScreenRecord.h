#pragma once
// GameRecord: the game in progress as it goes into save file 1000, byte for
// byte (little-endian). The layout is the file format, so fields must not
// move; the reserved bytes stay zero in a fresh record.
#include <cstddef>
#include <cstdint>

// The game screen's states. Value 6 is not used; the numbers are saved.
enum class GameState : uint8_t {
    Playing = 0,
    Idle = 1,
    Rotating = 2,
    TurnEnded = 3,
    Removing = 4,
    Falling = 5,
    Refilling = 7,
    Checking = 8,
    LevelReady = 9,
    LevelCompleted = 10,
    CaptionsOut = 11,
    LevelCaptionIn = 12,
    LevelCaptionShown = 13,
    LevelCaptionOut = 14,
    NextLevel = 15,
    NoMoreMoves = 16,
    TimeUp = 17,
    OutOfClicks = 18,
    AllLevelsDone = 19,
    GameOver = 20,
    NewGame = 21,
};

// How a game ended.
namespace GameResult {
inline constexpr int16_t Playing = -1;
inline constexpr int16_t NoMoreMoves = 0;
inline constexpr int16_t OutOfClicks = 1;
inline constexpr int16_t TimeUp = 2;
inline constexpr int16_t AllLevelsDone = 3;
}  // namespace GameResult

struct GameRecord {
    int32_t score;
    int16_t level;
    int16_t numColors;
    int16_t size;
    int16_t sizeClass;
    int16_t mode;  // 0 Strategy, 1 Arcade
    uint8_t reserved14[2];
    int32_t total;
    int32_t remaining;
    float percentPerLayer;
    int32_t gameInProgress;
    int16_t result;
    uint8_t reserved34[2];
    int32_t reserved36;
    uint8_t clicked;
    uint8_t reserved41[3];
    int32_t clickCount;
    int32_t indicatorPos;
    int32_t indicatorInc;
    int32_t indicatorMult;
    int32_t indicatorDec;
    int32_t indicatorPeriod;
    int32_t indicatorValue;
    int16_t lastRow;
    int16_t lastColumn;
    uint8_t lastDirection;
    uint8_t reserved77;
    int16_t rows;
    int16_t cols;
    int16_t colourCount;
    uint8_t reserved84[2];
    int8_t colourList[4];
    int16_t checkRow;
    int16_t checkColumn;
    int16_t fromRow;
    int16_t fromColumn;
    int16_t toRow;
    int16_t toColumn;
    uint8_t reserved102[2];
    int16_t hintRow;
    int16_t hintColumn;
    uint8_t reserved108[944];
};

static_assert(sizeof(GameRecord) == 1052, "save file 1000 holds exactly 1052 bytes");
static_assert(offsetof(GameRecord, total) == 16);
static_assert(offsetof(GameRecord, gameInProgress) == 28);
static_assert(offsetof(GameRecord, result) == 32);
static_assert(offsetof(GameRecord, clicked) == 40);
static_assert(offsetof(GameRecord, clickCount) == 44);
static_assert(offsetof(GameRecord, indicatorValue) == 68);
static_assert(offsetof(GameRecord, lastRow) == 72);
static_assert(offsetof(GameRecord, lastDirection) == 76);
static_assert(offsetof(GameRecord, rows) == 78);
static_assert(offsetof(GameRecord, colourCount) == 82);
static_assert(offsetof(GameRecord, colourList) == 86);
static_assert(offsetof(GameRecord, checkRow) == 90);
static_assert(offsetof(GameRecord, hintRow) == 104);
static_assert(offsetof(GameRecord, reserved108) == 108);
