#pragma once
// A robot player for checking that every configured level can be played
// through: it plays one level of one mode on a GameScreen with a virtual
// clock, turning the hinted cell each time, and reports how it went.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

class GameScreen;

namespace levelcheck {

struct LevelCheckResult {
    int level = 0;
    int mode = 0;
    bool won = false;
    bool capped = false;  // stopped at the turn limit; counted as not won
    int turns = 0;
    int32_t score = 0;
};

struct LevelCheckOptions {
    int turnCap = 400;
    uint32_t seed = 12345;
};

// Plays `level` of `mode` from a fresh game on a screen whose parameters are
// already loaded. The screen's tick source is replaced by the bot's clock.
LevelCheckResult playLevel(GameScreen& screen, int mode, int level, const LevelCheckOptions& options);

// Every level of both modes of the configuration in `dataFolder`; nothing
// when the configuration could not be read.
std::optional<std::vector<LevelCheckResult>> checkAllLevels(const std::filesystem::path& dataFolder,
                                                            const LevelCheckOptions& options);

}  // namespace levelcheck
