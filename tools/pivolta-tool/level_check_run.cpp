/*
 * Plays a whole plan of level runs on several threads and condenses the results into report lines.
 * runPlan flattens the plan into a task list, and workers draw task indices from one atomic
 * counter, each writing only to the slots of the indices it drew. Seeds come from the task alone,
 * so they do not depend on which thread takes it or when. After the join, results and end boards
 * are put in report order together; summarise then works on the finished list and needs no
 * particular order in it.
 */
#include "level_check_run.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <tuple>

#include "game/GameScreen.h"
#include "gfx/SpriteList.h"

namespace levelcheck {
namespace {

struct Task {
    int level;
    int mode;
    PlayerKind player;
    int run;
};

// Takes its own copy because sorting reorders it. An even count gives the upper of the two middle
// values, not their mean: 3, 5, 8, 9 picks index 2, which is 8. An empty list gives zero.
template <typename T>
T median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

constexpr int kSpriteCapacity = 4000;

struct RunOutcome {
    LevelCheckResult result;
    EndBoard board;
};

// One run on a fresh screen of its own, keeping the board it ended with.
std::optional<RunOutcome> playOnFreshScreen(const std::filesystem::path& dataFolder, int mode, int level,
                                            const LevelCheckOptions& options) {
    // The screen gets a pointer to settings, and sprites are registered with it, so both are
    // declared before it and destroyed after it.
    SettingsRecord settings{};
    settings.setDefaults();
    GameScreenLinks links;
    links.settings = &settings;
    SpriteList sprites(kSpriteCapacity);
    GameScreen screen(links, options.seed);
    if (!screen.loadGameParameters(dataFolder)) return std::nullopt;
    screen.registerSprites(sprites);
    RunOutcome outcome{playLevel(screen, mode, level, options), {}};
    outcome.board = endBoardOf(screen, mode, level);
    return outcome;
}

}  // namespace

// Neither mode nor player enters the seed, so both robots meet the same seed for a given level and
// run. Level 0 gives 1000020 for run 0 and 1007939 for run 1; large values wrap, as unsigned
// arithmetic does.
uint32_t dealSeed(int level, int run) { return 1000003u * uint32_t(level + 1) + 7919u * uint32_t(run) + 17u; }

std::optional<std::vector<LevelCheckResult>> runPlan(const std::filesystem::path& dataFolder, const CheckPlan& plan,
                                                     std::vector<EndBoard>* boards) {
    const auto counts = levelCounts(dataFolder);
    if (!counts) return std::nullopt;
    std::vector<Task> tasks;
    for (int mode : plan.modes) {
        const int levels = mode == 0 ? counts->first : counts->second;
        for (int level = 0; level < levels; ++level) {
            // The filter only thins out levels the mode has: a number beyond the count is dropped
            // silently, and one listed twice still runs once.
            if (!plan.levels.empty() && std::find(plan.levels.begin(), plan.levels.end(), level) == plan.levels.end())
                continue;
            for (PlayerKind player : plan.players)
                for (int run = 0; run < plan.runs; ++run) tasks.push_back({level, mode, player, run});
        }
    }
    // Sized in full before any thread starts: the vectors never grow while workers write, so
    // distinct slots need no lock.
    std::vector<LevelCheckResult> results(tasks.size());
    std::vector<EndBoard> ends(tasks.size());
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        // The atomic increment hands every index to one worker only. A worker stops when the index
        // it draws is past the end.
        for (size_t i = next++; i < tasks.size(); i = next++) {
            const Task& t = tasks[i];
            LevelCheckOptions options = plan.options;
            options.player = t.player;
            options.seed = dealSeed(t.level, t.run);
            // The added 0 or 1 gives the two robots different seeds on the same deal.
            options.playerSeed = options.seed * 2654435761u + uint32_t(t.player == PlayerKind::Casual);
            auto outcome = playOnFreshScreen(dataFolder, t.mode, t.level, options);
            if (!outcome) {
                // A failed task does not stop the others; the whole plan is given up after the
                // join, before boards is touched.
                failed = true;
            } else {
                results[i] = std::move(outcome->result);
                ends[i] = std::move(outcome->board);
            }
        }
    };
    std::vector<std::thread> workers;
    // The calling thread is a worker too, so jobs = 2 starts one extra thread, and zero or less
    // leaves the caller to do everything.
    for (int j = 1; j < std::max(plan.jobs, 1); ++j) workers.emplace_back(work);
    work();
    for (std::thread& w : workers) w.join();
    if (failed) return std::nullopt;
    // Tasks run mode by mode; the report reads level by level. Runs keep their
    // order within a line, and each board stays beside its run.
    std::vector<size_t> order(tasks.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Indices are sorted instead of results, so one order serves both vectors. The run number is
    // not in the key, which is why the sort must be stable. Nothing may be moved out of results
    // until it ends, since the comparison reads them.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const LevelCheckResult& x = results[a];
        const LevelCheckResult& y = results[b];
        return std::tuple(x.level, x.mode, int(x.player)) < std::tuple(y.level, y.mode, int(y.player));
    });
    std::vector<LevelCheckResult> sorted;
    sorted.reserve(order.size());
    if (boards) boards->clear();
    for (size_t i : order) {
        sorted.push_back(std::move(results[i]));
        if (boards) boards->push_back(std::move(ends[i]));
    }
    return sorted;
}

std::vector<LevelSummary> summarise(const std::vector<LevelCheckResult>& results) {
    // The map's key order gives the lines their order by level, mode and player. The pointers
    // refer into the caller's results, which must stay unchanged meanwhile.
    std::map<std::tuple<int, int, int>, std::vector<const LevelCheckResult*>> groups;
    for (const auto& r : results) groups[{r.level, r.mode, int(r.player)}].push_back(&r);
    std::vector<LevelSummary> lines;
    for (const auto& [key, runs] : groups) {
        LevelSummary s;
        s.level = std::get<0>(key);
        s.mode = std::get<1>(key);
        s.player = PlayerKind(std::get<2>(key));
        s.runs = int(runs.size());
        std::vector<int> turns, indicator;
        std::vector<int32_t> score;
        for (const LevelCheckResult* r : runs) {
            s.won += r->won;
            s.outOfIndicator += r->ending == Ending::OutOfIndicator;
            s.noMoves += r->ending == Ending::NoMoves;
            s.turnCap += r->ending == Ending::TurnCap;
        }
        // A second pass, because the choice of runs to keep depends on the final count of wins.
        for (const LevelCheckResult* r : runs) {
            if (s.won > 0 && !r->won) continue;
            turns.push_back(r->turns);
            indicator.push_back(r->indicatorPercent);
            score.push_back(r->score);
        }
        s.medianTurns = median(turns);
        s.medianScore = median(score);
        s.medianIndicator = median(indicator);
        lines.push_back(s);
    }
    return lines;
}

}  // namespace levelcheck
