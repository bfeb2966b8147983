// level-check [--data DIR]: plays every level of both modes with a robot
// player and prints one row per level (level, mode, won, turns, score, layers
// left of those at the start, how a lost level ended), so a level nobody can
// finish shows up before a player meets it. Losing levels is
// the report, not an error; only a missing configuration fails.
#include "ToolCommand.h"
#include "config/DataFolder.h"
#include "game/LevelDefinition.h"
#include "level_check_bot.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

int usage() {
    std::fprintf(stderr, "usage: pivolta-tool level-check [--data DIR]\n");
    return 2;
}

const char* modeName(int mode) { return mode == kArcadeMode ? "arcade" : "strategy"; }

void printTable(const std::vector<levelcheck::LevelCheckResult>& results, int turnCap) {
    std::printf("%-6s %-9s %-4s %6s %8s %7s  %s\n", "level", "mode", "won", "turns", "score", "layers", "ending");
    int won[2] = {0, 0};
    int played[2] = {0, 0};
    for (const auto& r : results) {
        const char* verdict = r.won ? "yes" : r.capped ? "cap" : "no";
        std::printf("%-6d %-9s %-4s %6d %8d %3d/%-3d  %s\n", r.level, modeName(r.mode), verdict, r.turns, int(r.score),
                    r.layersLeft, r.layersAtStart, r.ending);
        const int m = r.mode == kArcadeMode ? 1 : 0;
        ++played[m];
        won[m] += r.won ? 1 : 0;
    }
    std::printf("won: strategy %d/%d, arcade %d/%d (turn cap %d)\n", won[0], played[0], won[1], played[1],
                turnCap);
}

int runLevelCheck(int argc, char** argv) {
    std::string data;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--data" || i + 1 >= argc) return usage();
        data = argv[++i];
    }
    const auto folder = resolveDataFolder(dataFolderInputsFromEnvironment(data));
    if (!folder) {
        std::fprintf(stderr, "level-check: no data folder found (use --data DIR)\n");
        return 1;
    }
    const levelcheck::LevelCheckOptions options;
    const auto results = levelcheck::checkAllLevels(*folder, options);
    if (!results) {
        std::fprintf(stderr, "level-check: no configuration in %s\n", folder->c_str());
        return 1;
    }
    printTable(*results, options.turnCap);
    return 0;
}

static tool::ToolCommandRegistration reg{{"level-check", "[--data DIR]", &runLevelCheck}};

}  // namespace
