#pragma once
// Plays one level of one mode with a robot player on a real GameScreen with a
// virtual clock: the game deals, removes, refills and ends the level as it
// does for a person, and the robot (level_check_players.h) only chooses the
// clicks. In Arcade the robot spends `pace` frames on each turn, as a person
// needs time to look and point; the bar runs down meanwhile.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "level_check_players.h"

class GameScreen;

namespace levelcheck {

// How a lost run ended.
enum class Ending { None, OutOfIndicator, NoMoves, TurnCap };

struct Click {
    int frame = 0;  // frames since the level was ready to play
    int x = 0;
    int y = 0;
    bool right = false;
};

struct LevelCheckResult {
    int level = 0;
    int mode = 0;
    PlayerKind player = PlayerKind::Solver;
    uint32_t seed = 0;  // the game's, at the deal
    bool won = false;
    Ending ending = Ending::None;
    int turns = 0;
    int32_t score = 0;
    int indicatorPercent = 0;  // how full the bar was at the end of play
    int layersAtStart = 0;
    int layersLeft = 0;
    std::vector<Click> clicks;  // every click of the run, for a replay
};

struct LevelCheckOptions {
    int turnCap = 300;
    int pace = 45;  // frames a turn takes in Arcade
    uint32_t seed = 12345;  // the game's
    uint32_t playerSeed = 1;  // the robot's own
    PlayerKind player = PlayerKind::Solver;
};

// Plays `level` of `mode` from a fresh game on a screen whose parameters are
// already loaded. The screen's tick source is replaced by the bot's clock.
LevelCheckResult playLevel(GameScreen& screen, int mode, int level, const LevelCheckOptions& options);

// How many levels each mode has (Strategy, Arcade); nothing without a
// configuration.
std::optional<std::pair<int, int>> levelCounts(const std::filesystem::path& dataFolder);

}  // namespace levelcheck
