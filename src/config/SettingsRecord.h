#pragma once
// SettingsRecord: everything about the player that survives a restart apart
// from the game in progress and the high scores. It is save file 0, stored as
// its 180 bytes exactly as they lie in memory (little-endian), so the layout
// below is the file format: fields must not move, and the reserved bytes are
// carried through untouched so a file written by a later version survives.
#include <cstddef>
#include <cstdint>
#include <filesystem>

inline constexpr int32_t kSettingsFileNumber = 0;

struct SettingsRecord {
    int16_t sound;           // effects on (nonzero) or off
    int16_t music;
    int16_t reserved4;
    uint8_t volume;          // 0 LOW, 1 MEDIUM, 2 HIGH
    uint8_t autoContinue;    // resume a saved game at start without the mode selection
    uint8_t saveOnExit;      // keep the game in progress at quit
    uint8_t keepScores;      // zero: both high-score tables are reset at quit
    uint8_t reserved10;
    uint8_t reserved11;
    uint8_t mode;            // 0 Strategy, 1 Arcade
    uint8_t reserved13;
    uint8_t showTips;        // tip pictures before the first levels
    uint8_t padding15;
    int16_t maxLevel[2];     // per mode, the highest level index reached (-1: none)
    int16_t currentLevel[2]; // per mode, the level to continue at (-1: none)
    char playerName[31];     // zero-terminated
    uint8_t reserved55[93];
    uint8_t tipsFinished;    // in-game tip flags of the game screen
    uint8_t clickTipsDone;
    uint8_t timeTipsDone;
    uint8_t reserved151;
    uint8_t physics;         // replaced from the configuration at every start
    uint8_t padding153[3];
    int32_t lastScore;
    uint8_t reserved160[8];
    uint8_t colourMap[4];    // palette entry (0..7, all different) of each triangle colour
    uint8_t fullScreen;      // 1 full screen, 0 window
    uint8_t padding173[7];

    void setDefaults();
    // Reads save file 0; a missing or short file gives the defaults (false).
    // In a file that was read, each implausible field takes its default and
    // every other field is kept: one flipped byte must not cost the player
    // the name and the level progress.
    bool load(const std::filesystem::path& saveFolder);
    // False when the file could not be written; the previous file then stays.
    bool save(const std::filesystem::path& saveFolder) const;
    // The invariants the rest of the game relies on: a name that ends inside
    // its field, a known mode and volume, and a colour map of distinct
    // palette entries.
    bool isPlausible() const;
    // Gives each field that breaks those invariants its default.
    void repairImplausibleFields();
    // Keeps the progress of a mode within the levels that exist (-1: none
    // reached). Only the configuration knows the level count, so the game
    // parameters call this once they are loaded.
    void clampLevelProgress(int mode, int levelCount);
};

static_assert(sizeof(SettingsRecord) == 180, "save file 0 holds exactly 180 bytes");
static_assert(offsetof(SettingsRecord, volume) == 6);
static_assert(offsetof(SettingsRecord, maxLevel) == 16);
static_assert(offsetof(SettingsRecord, currentLevel) == 20);
static_assert(offsetof(SettingsRecord, playerName) == 24);
static_assert(offsetof(SettingsRecord, reserved55) == 55);
static_assert(offsetof(SettingsRecord, tipsFinished) == 148);
static_assert(offsetof(SettingsRecord, physics) == 152);
static_assert(offsetof(SettingsRecord, lastScore) == 156);
static_assert(offsetof(SettingsRecord, colourMap) == 168);
static_assert(offsetof(SettingsRecord, fullScreen) == 172);
