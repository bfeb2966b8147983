#pragma once
// The board's animations that are neither turns nor falls, in one place the
// game screen owns: the shock wave, the fragments, the flying layer pieces,
// the catchlight and the hover marker, plus the lingering and fading of
// triangles and cells. It is the visible side of every removal.
#include "game/Board.h"
#include "game/Catchlight.h"
#include "game/FlyingLayers.h"
#include "game/HoverMarker.h"
#include "game/Random.h"
#include "game/RemovalEffects.h"
#include "game/ShardPool.h"
#include "game/ShockWave.h"

class BitmapStore;

class BoardEffects : public RemovalEffects {
    Board& board_;
    Random& random_;
    const BitmapStore* store_ = nullptr;

public:
    static constexpr int kShardFadeStep = 10;

    BoardEffects(Board& board, Random& random) : board_(board), random_(random), shards(random) {}

    void triangleBursts(const Cell& cell, int row, int column, int position, int fragmentDelay) override;
    void layerFlies(const Triangle& triangle, int layersLeft, int slot, int vxSign, int delay) override;

    // One frame of removal effects; true while any still runs.
    bool stepRemoval();
    // The end of a level or a game: every active cell fades, in random order,
    // two frames apart.
    void cellsVanish();
    // One frame of it; true while a cell is still fading.
    bool stepVanish();
    // Fragments and flying pieces gone at once (a new game).
    void clear();
    // Where the pieces' pictures come from (none in a screen without one).
    void setPictures(const BitmapStore* store) { store_ = store; }
    // A level was loaded: the hover marker of its size, hidden; no wave; the
    // pictures of its pieces readied for drawing.
    void levelLoaded(int sizeClass);

    ShockWave wave;
    ShardPool shards;
    FlyingLayers flying;
    Catchlight catchlight;
    HoverMarker hover;
};
