#pragma once
// A 12 x 12 level as the game deals it, with everything the gameplay passes
// work on, and the means to put it back exactly as it was: the passes change
// the board they measure, so every timed call must start from the same state.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/Board.h"
#include "game/Falling.h"
#include "game/LevelLoader.h"
#include "game/MatchSearch.h"
#include "game/Random.h"
#include "game/ShockWave.h"

namespace gamebench {

inline constexpr uint32_t kSeed = 20261215;
inline constexpr int kLargeBoard = 12;

// No holes, so every one of the 576 triangles is searched, moved and pushed.
// About a third of the cells carry one or two layers, as in the later levels.
inline LevelDefinition largeLevel() {
    LevelDefinition level;
    level.numColors = 4;
    level.size = kLargeBoard;
    level.numBows = 12;
    for (int r = 0; r < kLargeBoard; ++r)
        for (int c = 0; c < kLargeBoard; ++c) {
            const bool twoLayers = (r + 2 * c) % 7 == 0;
            const bool oneLayer = (3 * r + c) % 4 == 1;
            level.field.push_back(twoLayers ? 3 : oneLayer ? 2 : kPlainCell);
        }
    return level;
}

struct Scene {
    Board board;
    Random random{kSeed};
    MatchSearch search{board, random};
    Falling falling{board, random};
    ShockWave wave;

    Scene() {
        LevelDefinition level = largeLevel();
        sanitizeLevel(level);
        loadLevel(board, level);
        startLevel(board, level);
        colourBoard(board, random, level.numBows);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Whole cells of one colour, so that the removal leaves room for the
    // cells above to fall in one piece: a plus of four cells in the middle
    // and a column of two on the right, 24 triangles (more if neighbours of
    // the same colour join them).
    void plantGroups() {
        paintCell(5, 4, 1);
        paintCell(5, 5, 1);
        paintCell(5, 6, 1);
        paintCell(6, 5, 1);
        paintCell(8, 9, 2);
        paintCell(9, 9, 2);
    }

    // The board right after the planted groups were removed by a search of
    // the whole board, as after a refill.
    void removePlantedGroups() {
        plantGroups();
        searchWholeBoard();
        search.findMatches();
    }

    // Every triangle slid down as far as it goes: only the top of the
    // columns the removal hit is left empty.
    void settleCompletely() {
        while (falling.settle()) {
            while (falling.stepFall()) {
            }
        }
    }

    void searchWholeBoard() {
        board.checkArea.reset();
        board.checkArea.widen(0, 0);
        board.checkArea.widen(board.rows() - 1, board.cols() - 1);
    }

    int emptyTriangles() const {
        int count = 0;
        for (int r = 0; r < board.rows(); ++r)
            for (int c = 0; c < board.cols(); ++c)
                for (const Triangle& t : board.cellAt(r, c).triangles) count += t.colour == 0;
        return count;
    }

    void remember() {
        saved_.clear();
        for (int r = 0; r < board.rows(); ++r)
            for (int c = 0; c < board.cols(); ++c) saved_.push_back(board.cellAt(r, c));
        savedArea_ = board.checkArea;
        savedColours_ = board.colours;
        savedRandom_ = random.state();
    }

    void restore() {
        std::size_t i = 0;
        for (int r = 0; r < board.rows(); ++r)
            for (int c = 0; c < board.cols(); ++c) board.cellAt(r, c) = saved_[i++];
        board.checkArea = savedArea_;
        board.colours = savedColours_;
        random.seed(savedRandom_);
    }

private:
    void paintCell(int row, int column, int colour) {
        Cell& cell = board.cellAt(row, column);
        for (Triangle& t : cell.triangles) t.colour = int8_t(colour);
        board.refreshCell(cell);
    }

    std::vector<Cell> saved_;
    CheckArea savedArea_;
    ColourList savedColours_;
    uint32_t savedRandom_ = 0;
};

// Times `pass` on scenes that are put back between calls. Restoring a board
// copies about 175 KB, far more than most passes cost, so it stays out of the
// timing; to keep the timer's own pause and resume from dominating the
// result, it is paused once for a batch of scenes rather than once per call.
template <class Prepare, class Pass>
void runOnRestoredScenes(benchmark::State& state, Prepare prepare, Pass pass) {
    constexpr int kBatch = 8;
    std::vector<std::unique_ptr<Scene>> scenes;
    for (int i = 0; i < kBatch; ++i) {
        scenes.push_back(std::make_unique<Scene>());
        prepare(*scenes.back());
        scenes.back()->remember();
    }
    // A pass that does nothing on the prepared state would time a shortcut.
    Scene probe;
    prepare(probe);
    const int emptyBefore = probe.emptyTriangles();
    if (!pass(probe)) {
        state.SkipWithError("the prepared scene gives the pass nothing to do");
        return;
    }
    // How much the pass had to do: empty places before and after one call.
    state.counters["emptyBefore"] = emptyBefore;
    state.counters["emptyAfter"] = probe.emptyTriangles();
    int next = 0;
    for (auto _ : state) {
        if (next == kBatch) {
            state.PauseTiming();
            for (auto& scene : scenes) scene->restore();
            next = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(pass(*scenes[std::size_t(next++)]));
        benchmark::ClobberMemory();
    }
}

}  // namespace gamebench
