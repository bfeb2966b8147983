// Runs the graphics benchmarks, then sums up each blitter as Mpixel/s and as
// a multiple of the time memcpy needs for the same bytes in this very run.
// The summary uses CPU time: on a shared build machine wall time mostly
// measures the other processes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchScene.h"

namespace {

struct Result {
    std::string name;
    double secondsPerIteration;
    bool perPixel;
};

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration) continue;
            results.push_back({run.benchmark_name(), run.cpu_accumulated_time / static_cast<double>(run.iterations),
                               run.counters.count("items_per_second") > 0});
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::vector<Result> results;
};

void printSummary(const std::vector<Result>& results) {
    double memcpySeconds = 0;
    for (const Result& r : results)
        if (r.name == "BM_Memcpy") memcpySeconds = r.secondsPerIteration;
    std::printf("\n%-26s %12s %12s\n", "800x600 pass (CPU time)", "Mpixel/s", "x memcpy");
    for (const Result& r : results) {
        if (!r.perPixel) continue;
        const double mpix = benchscene::screenPixels / r.secondsPerIteration / 1e6;
        const double ratio = memcpySeconds > 0 ? r.secondsPerIteration / memcpySeconds : 0;
        std::printf("%-26s %12.1f %12.2f\n", r.name.c_str(), mpix, ratio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printSummary(reporter.results);
    return 0;
}
