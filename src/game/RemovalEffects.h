#pragma once
// The visible side of a removal, called by the match search in board order.
// Implementations may draw from the game's Random: the search relies on them
// drawing in the same order every time.
#include "game/Cell.h"

class RemovalEffects {
public:
    virtual ~RemovalEffects() = default;
    // Before the triangle's colour is cleared: shock wave and fragments.
    virtual void triangleBursts(const Cell& cell, int row, int column, int position,
                                int fragmentDelay) = 0;
    // The layer that was just peeled flies off from pool entry `slot`;
    // layersLeft says which of the two layer pictures it was.
    virtual void layerFlies(const Triangle& triangle, int layersLeft, int slot, int vxSign,
                            int delay) = 0;
};
