// level-check [--data DIR] [--levels A-B] [--runs N] [--mode strategy|arcade|both]
// [--player solver|casual|both] [--jobs N] [--pace FRAMES] [--chart FILE.png]
// [--replays DIR] [--require-wins PERCENT] [--leftovers]:
// robot players play every level N times from different deals and the tool
// prints one line per level, mode and player: how many runs were won, the
// median turns, score and indicator left, and how the lost runs ended. The
// solver shows whether a good player can win a level, the casual player how
// hard it feels. Levels are numbered from 1 as the game shows them. Losing
// levels is the report, not an error, unless --require-wins asks for a share
// of runs won on every line (exit 3 when one falls short); a missing
// configuration fails. --replays writes every won run as a folder the real
// program replays (level_check_replay.h). --leftovers prints, after the
// table, for every line with lost runs a grid of how often each layered cell
// was still layered when those runs ended (level_check_leftovers.h).
#include "ToolCommand.h"
#include "config/DataFolder.h"
#include "level_check_chart.h"
#include "level_check_leftovers.h"
#include "level_check_replay.h"
#include "level_check_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

namespace {

using namespace levelcheck;

int usage() {
    std::fprintf(stderr,
                 "usage: pivolta-tool level-check [--data DIR] [--levels A-B] [--runs N] "
                 "[--mode strategy|arcade|both] [--player solver|casual|both] [--jobs N] [--pace FRAMES] "
                 "[--chart FILE.png] [--replays DIR] [--require-wins PERCENT] [--leftovers]\n");
    return 2;
}

bool number(std::string_view text, int& out, int least) {
    char* end = nullptr;
    const std::string s(text);
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < least || v > 100000) return false;
    out = int(v);
    return true;
}

// "A-B", "A" or a comma list of both ("1-3,9,14").
bool levelRanges(std::string_view text, CheckPlan& plan) {
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        const size_t dash = part.find('-');
        int first = 0, last = 0;
        if (dash == std::string_view::npos) {
            if (!number(part, first, 1)) return false;
            last = first;
        } else if (!number(part.substr(0, dash), first, 1) || !number(part.substr(dash + 1), last, first)) {
            return false;
        }
        for (int level = first; level <= last; ++level) plan.levels.push_back(level - 1);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return true;
}

bool modes(std::string_view text, CheckPlan& plan) {
    if (text == "strategy") plan.modes = {0};
    else if (text == "arcade") plan.modes = {1};
    else if (text == "both") plan.modes = {0, 1};
    else return false;
    return true;
}

bool players(std::string_view text, CheckPlan& plan) {
    if (text == "solver") plan.players = {PlayerKind::Solver};
    else if (text == "casual") plan.players = {PlayerKind::Casual};
    else if (text == "both") plan.players = {PlayerKind::Solver, PlayerKind::Casual};
    else return false;
    return true;
}

void printLine(const LevelSummary& s) {
    std::printf("%d %s %s won %d/%d turns %d score %d indicator %d%% lost: out of indicator %d, no moves %d, "
                "turn cap %d\n",
                s.level + 1, s.mode == 0 ? "strategy" : "arcade", playerName(s.player), s.won, s.runs,
                s.medianTurns, int(s.medianScore), s.medianIndicator, s.outOfIndicator, s.noMoves, s.turnCap);
}

int runLevelCheck(int argc, char** argv) {
    std::string data;
    std::string chart;
    std::string replays;
    int requiredPercent = 0;
    bool leftovers = false;
    CheckPlan plan;
    plan.modes = {0, 1};
    plan.players = {PlayerKind::Solver, PlayerKind::Casual};
    plan.jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--leftovers") {
            leftovers = true;
            continue;
        }
        if (i + 1 >= argc) return usage();
        const std::string_view value = argv[++i];
        bool ok = true;
        if (arg == "--data") data = value;
        else if (arg == "--chart") chart = value;
        else if (arg == "--replays") replays = value;
        else if (arg == "--levels") ok = levelRanges(value, plan);
        else if (arg == "--require-wins") ok = number(value, requiredPercent, 0);
        else if (arg == "--runs") ok = number(value, plan.runs, 1);
        else if (arg == "--jobs") ok = number(value, plan.jobs, 1);
        else if (arg == "--pace") ok = number(value, plan.options.pace, 1);
        else if (arg == "--mode") ok = modes(value, plan);
        else if (arg == "--player") ok = players(value, plan);
        else ok = false;
        if (!ok) return usage();
    }
    const auto folder = resolveDataFolder(dataFolderInputsFromEnvironment(data));
    if (!folder) {
        std::fprintf(stderr, "level-check: no data folder found (use --data DIR)\n");
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<EndBoard> boards;
    const auto results = runPlan(*folder, plan, &boards);
    if (!results) {
        std::fprintf(stderr, "level-check: no configuration in %s\n", folder->c_str());
        return 1;
    }
    const auto lines = summarise(*results);
    int below = 0;
    for (const LevelSummary& s : lines) {
        printLine(s);
        below += s.won * 100 < requiredPercent * s.runs;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%zu runs in %.1f s on %d jobs (turn cap %d, arcade pace %d frames)\n", results->size(), seconds,
                plan.jobs, plan.options.turnCap, plan.options.pace);
    if (leftovers)
        for (const LeftoverMap& map : leftoverMaps(*results, boards)) std::fputs(formatLeftovers(map).c_str(), stdout);
    if (!chart.empty() && !writeChart(chart, lines)) {
        std::fprintf(stderr, "level-check: cannot write %s\n", chart.c_str());
        return 1;
    }
    if (!replays.empty()) {
        for (const LevelCheckResult& r : *results)
            if (r.won && !writeReplay(std::filesystem::path(replays) / replayName(r), r)) {
                std::fprintf(stderr, "level-check: cannot write a replay in %s\n", replays.c_str());
                return 1;
            }
    }
    if (below > 0) {
        std::fprintf(stderr, "level-check: %d lines won less than %d%% of their runs\n", below, requiredPercent);
        return 3;
    }
    return 0;
}

static tool::ToolCommandRegistration reg{
    {"level-check",
     "[--data DIR] [--levels A-B] [--runs N] [--mode strategy|arcade|both] [--player solver|casual|both] "
     "[--jobs N] [--pace FRAMES] [--chart FILE.png] [--replays DIR] [--require-wins PERCENT] [--leftovers]",
     &runLevelCheck}};

}  // namespace
