#pragma once
// The global numbers and tip texts the configuration file gives besides the
// level definitions. The game screen owns one GameParameters and fills it once
// at start-up; every missing key reads as 0 (tips: an empty text), so a
// damaged file still gives a playable, if plain, game. The two divisors,
// numPhotos and indicatorBase, are raised to at least 1.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class ConfigFile;
struct SettingsRecord;

// Mode 0 is Strategy, mode 1 Arcade; both read the same "mode0." keys.
inline constexpr int kModeCount = 2;
inline constexpr int32_t kMinCatchlightTime = 1000;

struct GameParameters {
    int16_t numPhotos[kModeCount] = {0, 0};
    int16_t numLevels[kModeCount] = {0, 0};
    int16_t startingLevel[kModeCount] = {0, 0};  // negative: start at level 0
    int16_t continueLevel[kModeCount] = {0, 0};  // negative: the last level ends the game
    int32_t indicatorBase = 1;                   // the indicator holds 0..indicatorBase * 100
    int32_t indicatorBonus = 0;                  // level bonus (percent) for a full indicator
    int32_t catchlightTime = kMinCatchlightTime; // ms between catchlight sweeps
    int32_t catchlightInterval = kMinCatchlightTime;
    int32_t catchlightDelay = 0;                 // frames per glint image

    int16_t tipCount = 0;
    std::vector<int32_t> tipTime;       // idle ms before the time-driven tip shows
    std::vector<int16_t> tipNumClicks;  // turns before the click-driven tip shows
    std::vector<int32_t> tipLifeTime;   // ms the tip stays
    std::vector<std::string> tipMsg;
};

// Reads every parameter from an already loaded file. The physics switch lives
// in the settings record, which was loaded just before and is overwritten here
// so the configuration, not an old save, decides it; the record's level
// progress is clamped here to the levels the file defines.
void loadGameParameters(const ConfigFile& config, GameParameters& parameters, SettingsRecord& settings);

// Start-up in one call: loads pivolta.cfg from the data folder into `config`
// (which the level loader keeps using) and reads the parameters from it.
// False when the file is missing or empty; the player is then told the game's
// files are damaged, and nothing else has been changed.
bool loadGameConfiguration(const std::filesystem::path& dataFolder, ConfigFile& config, GameParameters& parameters,
                           SettingsRecord& settings);
