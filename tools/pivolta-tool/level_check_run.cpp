#include "level_check_run.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <tuple>

namespace levelcheck {
namespace {

struct Task {
    int level;
    int mode;
    PlayerKind player;
    int run;
};

template <typename T>
T median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

uint32_t dealSeed(int level, int run) { return 1000003u * uint32_t(level + 1) + 7919u * uint32_t(run) + 17u; }

std::optional<std::vector<LevelCheckResult>> runPlan(const std::filesystem::path& dataFolder, const CheckPlan& plan) {
    const auto counts = levelCounts(dataFolder);
    if (!counts) return std::nullopt;
    std::vector<Task> tasks;
    for (int mode : plan.modes) {
        const int levels = mode == 0 ? counts->first : counts->second;
        for (int level = 0; level < levels; ++level) {
            if (!plan.levels.empty() && std::find(plan.levels.begin(), plan.levels.end(), level) == plan.levels.end())
                continue;
            for (PlayerKind player : plan.players)
                for (int run = 0; run < plan.runs; ++run) tasks.push_back({level, mode, player, run});
        }
    }
    std::vector<LevelCheckResult> results(tasks.size());
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++) {
            const Task& t = tasks[i];
            LevelCheckOptions options = plan.options;
            options.player = t.player;
            options.seed = dealSeed(t.level, t.run);
            options.playerSeed = options.seed * 2654435761u + uint32_t(t.player == PlayerKind::Casual);
            auto result = playFresh(dataFolder, t.mode, t.level, options);
            if (!result) failed = true;
            else results[i] = std::move(*result);
        }
    };
    std::vector<std::thread> workers;
    for (int j = 1; j < std::max(plan.jobs, 1); ++j) workers.emplace_back(work);
    work();
    for (std::thread& w : workers) w.join();
    if (failed) return std::nullopt;
    std::sort(results.begin(), results.end(), [](const LevelCheckResult& a, const LevelCheckResult& b) {
        return std::tuple(a.level, a.mode, int(a.player)) < std::tuple(b.level, b.mode, int(b.player));
    });
    return results;
}

std::vector<LevelSummary> summarise(const std::vector<LevelCheckResult>& results) {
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
