#pragma once
// Many runs of level-check at once: every level, mode and player asked for,
// N deals each from different seeds, spread over worker threads. Each run
// has a screen of its own, so the runs share nothing but the results list.
#include <filesystem>
#include <optional>
#include <vector>

#include "level_check_bot.h"
#include "level_check_leftovers.h"

namespace levelcheck {

struct CheckPlan {
    std::vector<int> levels;  // counted from 0; empty: every level of the mode
    int runs = 20;
    std::vector<int> modes;
    std::vector<PlayerKind> players;
    int jobs = 2;
    LevelCheckOptions options;  // turn cap and pace; seeds are set per run
};

// One line of the report: a level of one mode played by one player.
struct LevelSummary {
    int level = 0;
    int mode = 0;
    PlayerKind player = PlayerKind::Solver;
    int runs = 0;
    int won = 0;
    int medianTurns = 0;  // of the won runs, or of all when none was won
    int32_t medianScore = 0;
    int medianIndicator = 0;  // percent left at the end of the won runs (all, when none was won)
    int outOfIndicator = 0;
    int noMoves = 0;
    int turnCap = 0;
};

// The game's seed of run `run` of a level: different for every run and level.
uint32_t dealSeed(int level, int run);

// Every run's result, in plan order (level, mode, player, run); nothing
// when the configuration could not be read. `boards`, when given, receives
// the board each run ended with, in the same order.
std::optional<std::vector<LevelCheckResult>> runPlan(const std::filesystem::path& dataFolder, const CheckPlan& plan,
                                                     std::vector<EndBoard>* boards = nullptr);

std::vector<LevelSummary> summarise(const std::vector<LevelCheckResult>& results);

}  // namespace levelcheck
