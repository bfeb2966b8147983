#pragma once
// The fragments a removed triangle bursts into: eight small pieces that fly
// off in the eight directions, fast or slow, and fade. A fixed pool of 256;
// when it is nearly full, further bursts are simply not shown.
#include <cstdint>

#include "game/Random.h"
#include "gfx/ColourRamp.h"
#include "gfx/Sprite.h"

struct Shard {
    Sprite sprite;
    int16_t vx = 0;
    int16_t vy = 0;
    int16_t fadeStep = 0;
    int16_t delay = 0;
    uint8_t colourIndex = 0;  // the colour number - 1 of the triangle it came from
    uint8_t phase = 0;        // 0 free, 1 waiting, 2 flying
};

class ShardPool {
public:
    static constexpr int kCapacity = 256;
    static constexpr int kPerBurst = 8;

    explicit ShardPool(Random& random) : random_(random) {}

    // Eight fragments from the middle of a triangle's body. Draws from Random
    // (three numbers a fragment) only when there is room for all eight.
    void spawn(int position, int fadeStep, int colourIndex, const Sprite& body, int delay, int sizeClass);
    void update();
    void clear();
    // After the colour map changed: every live fragment takes its colour's
    // new ramp (`ramps` are the eight palette ramps).
    void retint(const ColourRamp* ramps, const uint8_t* colourMap);

    int liveCount() const { return liveCount_; }
    Shard& shard(int index) { return shards_[index]; }

private:
    void step(Shard& shard);

    Random& random_;
    Shard shards_[kCapacity];
    int16_t liveCount_ = 0;
    uint16_t live_[kCapacity] = {};
    uint8_t inUse_[kCapacity] = {};
};
