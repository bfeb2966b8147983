// The match search after a turn (one cell) and after a refill (the whole
// board), with and without groups to remove.
#include "GameScene.h"

namespace {

using gamebench::Scene;

// A search that finds nothing leaves the board as it was, so it can run
// again and again on one scene without restoring anything.
void searchWithoutGroups(benchmark::State& state, Scene& scene) {
    if (scene.search.findMatches()) {
        state.SkipWithError("the dealt board holds a group; the search would change it");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(scene.search.findMatches());
}

// After a turn that made no group: four flood fills from the turned cell.
void BM_FindMatches_TurnedCellNoGroup(benchmark::State& state) {
    Scene scene;
    scene.board.checkArea.reset();
    scene.board.checkArea.setSingle(6, 6);
    searchWithoutGroups(state, scene);
}
BENCHMARK(BM_FindMatches_TurnedCellNoGroup)->Unit(benchmark::kMicrosecond);

// After a refill of the whole board that made no group: a flood fill from
// each of the 576 triangles, each after clearing the marks of the square.
// The worst case of a search.
void BM_FindMatches_WholeBoardNoGroup(benchmark::State& state) {
    Scene scene;
    scene.searchWholeBoard();
    searchWithoutGroups(state, scene);
}
BENCHMARK(BM_FindMatches_WholeBoardNoGroup)->Unit(benchmark::kMicrosecond);

// The same search over a board holding two planted groups: both are removed,
// layers peeled and the colour list pruned on the way.
void BM_FindMatches_WholeBoardTwoGroups(benchmark::State& state) {
    gamebench::runOnRestoredScenes(
        state,
        [](Scene& scene) {
            scene.plantGroups();
            scene.searchWholeBoard();
        },
        [](Scene& scene) { return scene.search.findMatches(); });
}
BENCHMARK(BM_FindMatches_WholeBoardTwoGroups)->Unit(benchmark::kMicrosecond);

}  // namespace
