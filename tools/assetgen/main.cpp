/*
 * Runs the asset build: it fixes the output and source folders, reads the options, then runs the
 * registered steps one after another. Each step gets the same context and reports success as a
 * bool, and the first failure ends the run. The exit status is 2 for bad usage, 1 for a failed
 * step and 0 otherwise.
 */
#include "AssetStep.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace assetgen {
std::vector<AssetStep>& assetSteps() {
    static std::vector<AssetStep> steps;
    return steps;
}
}  // namespace assetgen

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pivolta-assets OUT [--source DIR] [--only STEP]\n");
        return 2;
    }
    assetgen::AssetContext context{argv[1], PIVOLTA_SOURCE_DATA_DIR};
    std::string_view only;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string_view flag = argv[i];
        if (flag == "--source") context.sourceDir = argv[i + 1];
        else if (flag == "--only") only = argv[i + 1];
        else {
            std::fprintf(stderr, "pivolta-assets: unknown option '%s'\n", argv[i]);
            return 2;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(context.outDir, ec);
    auto steps = assetgen::assetSteps();
    // Registrations from different source files have no fixed initialization order, so sorting
    // this copy by name makes the run order repeatable.
    std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& step : steps) {
        if (!only.empty() && step.name != only) continue;
        if (!step.run(context)) {
            std::fprintf(stderr, "pivolta-assets: step '%.*s' failed\n", int(step.name.size()), step.name.data());
            return 1;
        }
    }
    return 0;
}
