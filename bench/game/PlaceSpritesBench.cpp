// One frame of body placement while a shock wave runs: every triangle of a
// full 12 x 12 board is pushed, 576 displacements.
#include "GameScene.h"

namespace {

using gamebench::Scene;

// A wave started at a removal in the middle of the board and half way
// through its 26 frames, when the push is strongest.
ShockWave waveInMidRun(const Board& board) {
    const Triangle& centre = board.cellAt(6, 6).triangles[Top];
    ShockWave wave;
    wave.trigger(centre.anchorX, centre.anchorY, ShockWave::kRemovalSpeed);
    for (int frame = 0; frame < 12; ++frame) wave.advance();
    return wave;
}

// placeSprites advances the wave, so each frame starts from the same copy.
void placeOneFrame(benchmark::State& state, bool physics) {
    Scene scene;
    const ShockWave prepared = waveInMidRun(scene.board);
    for (auto _ : state) {
        scene.wave = prepared;
        placeSprites(scene.board, scene.wave, physics);
        benchmark::ClobberMemory();
    }
}

void BM_PlaceSprites_ShockWave(benchmark::State& state) { placeOneFrame(state, true); }
BENCHMARK(BM_PlaceSprites_ShockWave)->Unit(benchmark::kMicrosecond);

// The same frame with physics off: bodies go to their anchors, the cost of
// the loop alone.
void BM_PlaceSprites_PhysicsOff(benchmark::State& state) { placeOneFrame(state, false); }
BENCHMARK(BM_PlaceSprites_PhysicsOff)->Unit(benchmark::kMicrosecond);

}  // namespace
