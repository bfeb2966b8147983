#pragma once
// A robot player for checking that every configured level can be played
// through: it plays one level of one mode on a GameScreen with a virtual
// clock, clicking the turns its planner picks (level_check_planner.h) with a
// moment of thought between them, and reports how it went. It is a fair but
// short-sighted player: a level it loses is worth playing by hand, not proof
// that nobody can finish it.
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
    const char* ending = "";  // how a lost level ended: "no moves", "out of turns", "time up"
    int turns = 0;
    int32_t score = 0;
    int layersAtStart = 0;
    int layersLeft = 0;  // how far from finished the level was when play stopped
};

struct LevelCheckOptions {
    int turnCap = 400;
    int arcadeThinkFrames = 60;  // frames between turns in Arcade (about two seconds of thought)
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
