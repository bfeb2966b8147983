/*
 * Starts and steps the animations of removals and of the vanishing board. Removals launch waves,
 * fragments and flying layers through triangleBursts and layerFlies, and stepRemoval then runs
 * once a frame until it returns false; cellsVanish and stepVanish pair up in the same way. Both
 * step functions also advance the animation states kept in the cells.
 */
#include "game/BoardEffects.h"

#include "game/BodyPictures.h"
#include "game/TriangleAnimation.h"

void BoardEffects::triangleBursts(const Cell& cell, int, int, int position, int fragmentDelay) {
    const Triangle& t = cell.triangles[position];
    wave.trigger(t.body.x, t.body.y, ShockWave::kRemovalSpeed);
    // The fragments take a colour counted from 0, so the triangle must still have its colour when
    // this is called.
    shards.spawn(position, kShardFadeStep, t.colour - 1, t.body, fragmentDelay, cell.sizeClass);
}

void BoardEffects::layerFlies(const Triangle& t, int layersLeft, int slot, int vxSign, int delay) {
    if (slot < 0 || slot >= FlyingLayers::kCount) return;
    // layersLeft is the count after the loss: 0 means the first layer came off, otherwise the
    // second.
    const Sprite& layer = layersLeft == 0 ? t.layerOne : t.layerTwo;
    const Fixed vx = FlyingLayers::sidewaysSpeed(t.sizeClass);
    flying[slot].launch(layer, vxSign < 0 ? -vx : vx, FlyingLayers::upwardSpeed(t.sizeClass),
                        FlyingLayers::gravity(), FlyingLayers::kFadeStep, delay);
}

// Flying pieces and cells advance three steps a frame, fragments two. A fall or a running wave
// alone does not keep the result true.
bool BoardEffects::stepRemoval() {
    // Stepping a cell also steps a fall still under way in it.
    board_.markAnchorsMoved();
    for (int i = 0; i < 3; ++i) flying.stepAll();
    for (int r = 0; r < board_.rows(); ++r)
        for (int c = 0; c < board_.cols(); ++c)
            for (int i = 0; i < 3; ++i) stepCell(board_.cellAt(r, c));
    shards.update();
    shards.update();
    if (flying.busy() || shards.liveCount() > 0) return true;
    for (int r = 0; r < board_.rows(); ++r)
        for (int c = 0; c < board_.cols(); ++c)
            for (const Triangle& t : board_.cellAt(r, c).triangles)
                if (t.animation == TriangleState::WaitingToDisappear) return true;
    return false;
}

void BoardEffects::cellsVanish() {
    CellIndex pool[Board::kStoredCells];
    int left = 0;
    for (int r = 0; r < board_.rows(); ++r)
        for (int c = 0; c < board_.cols(); ++c)
            if (board_.cellAt(r, c).active) pool[left++] = {r, c};
    for (int k = 0; left > 0; ++k) {
        const int pick = random_.below(left);
        // The delay grows by 2 per cell drawn: 0, 2, 4.
        startCellVanish(board_.cellAt(pool[pick].row, pool[pick].column), k * 10 / 5);
        pool[pick] = pool[--left];
    }
}

// Does not return at the first fading triangle, since the remaining cells would then miss their
// steps.
bool BoardEffects::stepVanish() {
    board_.markAnchorsMoved();
    bool fading = false;
    for (int r = 0; r < board_.rows(); ++r)
        for (int c = 0; c < board_.cols(); ++c) {
            Cell& cell = board_.cellAt(r, c);
            stepCell(cell);
            stepCell(cell);
            // Holes are stepped but cannot prolong the fade.
            if (!cell.active) continue;
            for (const Triangle& t : cell.triangles)
                fading |= t.animation == TriangleState::WaitingToFade || t.animation == TriangleState::Fading;
        }
    return fading;
}

void BoardEffects::clear() {
    shards.clear();
    flying.clear();
}

void BoardEffects::levelLoaded(int sizeClass) {
    hover.setSizeClass(sizeClass);
    wave.stop();
    // The store must be set before a level loads, or no pictures are prepared for it.
    if (store_ != nullptr) prepareBodyPictures(*store_, board_.palette(), sizeClass);
}
