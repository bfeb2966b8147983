// What the restoring harness itself adds to each timed call (the timer's
// pause and resume, spread over a batch); the passes timed on restored
// scenes include it.
#include "GameScene.h"

namespace {

void BM_RestoreHarnessOverhead(benchmark::State& state) {
    gamebench::runOnRestoredScenes(
        state, [](gamebench::Scene&) {}, [](gamebench::Scene&) { return true; });
}
BENCHMARK(BM_RestoreHarnessOverhead)->Unit(benchmark::kMicrosecond);

}  // namespace
