// The passes that follow a removal: triangles sliding down and new ones
// filling the board from the top.
#include "GameScene.h"

namespace {

using gamebench::Scene;

// The first pass after the planted groups were removed: every cell above
// the emptied ones moves down by one cell.
void BM_Settle_AfterRemoval(benchmark::State& state) {
    gamebench::runOnRestoredScenes(
        state, [](Scene& scene) { scene.removePlantedGroups(); },
        [](Scene& scene) { return scene.falling.settle(); });
}
BENCHMARK(BM_Settle_AfterRemoval)->Unit(benchmark::kMicrosecond);

// Once everything has slid down: the empty cells at the top of the hit
// columns are filled and start falling in.
void BM_Refill_AfterRemoval(benchmark::State& state) {
    gamebench::runOnRestoredScenes(
        state,
        [](Scene& scene) {
            scene.removePlantedGroups();
            scene.settleCompletely();
        },
        [](Scene& scene) { return scene.falling.refill(); });
}
BENCHMARK(BM_Refill_AfterRemoval)->Unit(benchmark::kMicrosecond);

// The upper bound: all 576 triangles new.
void BM_Refill_EmptyBoard(benchmark::State& state) {
    gamebench::runOnRestoredScenes(
        state,
        [](Scene& scene) {
            for (int r = 0; r < scene.board.rows(); ++r)
                for (int c = 0; c < scene.board.cols(); ++c)
                    for (Triangle& t : scene.board.cellAt(r, c).triangles) t.colour = 0;
        },
        [](Scene& scene) { return scene.falling.refill(); });
}
BENCHMARK(BM_Refill_EmptyBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
