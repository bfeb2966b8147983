#pragma once
// The frame and ring pieces knocked off by a removal: each rises in an arc,
// turns, and falls while it fades. One piece per peeled layer of a search,
// from a fixed pool.
#include <cstdint>

#include "gfx/Sprite.h"

struct FlyingLayer {
    Sprite sprite;
    Fixed vx;
    Fixed vy;
    Fixed gravity;
    int16_t fadeStep = 0;
    int16_t delay = 0;
    uint8_t phase = 0;  // 0 free, 2 waiting, 3 rising, 4 falling and fading

    // Takes the picture and place of the layer sprite that was peeled.
    void launch(const Sprite& layer, Fixed vx, Fixed vy, Fixed gravity, int fadeStep, int delay);
    void step();
    void clear();
    bool busy() const { return phase >= 2; }
};

class FlyingLayers {
public:
    static constexpr int kCount = 156;
    static constexpr int kFadeStep = 10;

    // The launch speeds of a size class: sideways (sign chosen per piece) and up.
    static Fixed sidewaysSpeed(int sizeClass);
    static Fixed upwardSpeed(int sizeClass);
    static Fixed gravity();

    FlyingLayer& operator[](int index) { return pieces_[index]; }
    void stepAll();
    void clear();
    bool busy() const;

private:
    FlyingLayer pieces_[kCount];
};
