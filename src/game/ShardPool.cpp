/*
 * Keeps a fixed pool of fragments that wait, fly in a straight line and fade out. spawn takes free
 * slots and lists them in live_; update steps the listed shards first and then drops the finished
 * ones. inUse_ marks the same slots that live_ lists, so the two must change together.
 */
#include "game/ShardPool.h"

#include "game/BoardGeometry.h"
#include "game/Cell.h"
#include "game/TriangleImages.h"

namespace {

// Up, up-right, right, down-right, down, down-left, left, up-left; fast, then slow.
constexpr int8_t kSpeedX[16] = {0, 2, 2, 2, 0, -2, -2, -2, 0, 1, 1, 1, 0, -1, -1, -1};
constexpr int8_t kSpeedY[16] = {-2, -2, 0, 2, 2, 2, 0, -2, -1, -1, 0, 1, 1, 1, 0, -1};

}  // namespace

void ShardPool::spawn(int position, int fadeStep, int colourIndex, const Sprite& body, int delay, int sizeClass) {
    // From 248 live shards on, a burst is dropped before any random number is drawn.
    if (liveCount_ + kPerBurst >= kCapacity) return;
    const int side = boardGeometry(sizeClass).side;
    const int half = side / 2, quarter = side / 4;
    const bool upright = position == Top || position == Bottom;
    const Fixed startX = body.x + Fixed::fromInt(upright ? half : quarter);
    const Fixed startY = body.y + Fixed::fromInt(upright ? quarter : half);
    for (int k = 0; k < kPerBurst; ++k) {
        int index = 0;
        while (index < kCapacity && inUse_[index]) ++index;
        if (index == kCapacity) continue;
        Shard& s = shards_[index];
        const int j1 = k + 8 * random_.below(2);
        // The two axes draw fast or slow separately: for k = 1, vx can be 2 while vy is -1, which
        // takes the path off the exact diagonal.
        const int j2 = k + 8 * random_.below(2);
        s.vy = kSpeedY[j1];
        s.vx = kSpeedX[j2];
        s.delay = int16_t(delay);
        s.fadeStep = int16_t(fadeStep);
        s.colourIndex = uint8_t(colourIndex);
        s.sprite.palette = body.palette;
        s.sprite.x = startX;
        s.sprite.y = startY;
        s.sprite.frame = Fixed::fromInt(kFragmentImageBase + 8 * clampSizeClass(sizeClass) + random_.below(8));
        s.sprite.visible = 0;
        s.sprite.drawMode = DrawMode::Palette;
        s.phase = 1;
        live_[liveCount_++] = uint16_t(index);
        inUse_[index] = 1;
    }
}

void ShardPool::step(Shard& s) {
    if (s.phase == 1) {
        if (--s.delay >= 0) return;
        s.phase = 2;
        s.sprite.visible = 1;
        s.sprite.drawMode = DrawMode::PaletteFade;
        s.sprite.opacity = 255;
    } else if (s.phase == 2) {
        s.sprite.x += Fixed::fromInt(s.vx);
        s.sprite.y += Fixed::fromInt(s.vy);
        const int opacity = s.sprite.opacity - s.fadeStep;
        s.sprite.opacity = uint8_t(opacity < 0 ? 0 : opacity);
        // With a fadeStep of 30 the eighth flying step takes 45 down to 15, less than one step,
        // and the shard ends there instead of fading to 0.
        if (opacity >= s.fadeStep) return;
        s.sprite.visible = 0;
        s.phase = 0;
    }
}

void ShardPool::update() {
    for (int i = 0; i < liveCount_; ++i) step(shards_[live_[i]]);
    for (int i = 0; i < liveCount_;) {
        const int index = live_[i];
        if (shards_[index].phase != 0) {
            ++i;
            continue;
        }
        // The last entry fills the gap, so i stays put to look at the moved one next.
        live_[i] = live_[--liveCount_];
        inUse_[index] = 0;
    }
}

void ShardPool::clear() {
    for (int i = 0; i < kCapacity; ++i) {
        shards_[i].phase = 0;
        shards_[i].sprite.visible = 0;
        inUse_[i] = 0;
    }
    liveCount_ = 0;
}

void ShardPool::retint(const ColourRamp* ramps, const uint8_t* colourMap) {
    if (!ramps || !colourMap) return;
    for (int i = 0; i < liveCount_; ++i) {
        Shard& s = shards_[live_[i]];
        // The masks keep the lookups within four colours and eight ramps. The sprite points into
        // ramps, so they must outlive it.
        s.sprite.palette = ramps[colourMap[s.colourIndex & 3] & 7].data();
    }
}
