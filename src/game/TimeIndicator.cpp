#include "game/TimeIndicator.h"

#include <algorithm>

#include "game/ScoreArithmetic.h"

namespace {

constexpr int kTopImage = 629;
constexpr int kBottomImage = 630;
constexpr uint32_t kTintColours[4] = {0xD23100, 0x9E9900, 0x0C9000, 0x71563A};

}  // namespace

TimeIndicator::TimeIndicator() {
    for (int i = 0; i < 4; ++i) buildColourRamp(kTintColours[i], tints_[i]);
    for (int i = 0; i < kSegments; ++i) {
        segmentsTop[i].frame = Fixed::fromInt(kTopImage);
        segmentsTop[i].x = Fixed::fromInt(299 + 10 * i);
        segmentsTop[i].y = Fixed::fromInt(538);
        segmentsBottom[i].frame = Fixed::fromInt(kBottomImage);
        segmentsBottom[i].x = Fixed::fromInt(301 + 10 * i);
        segmentsBottom[i].y = Fixed::fromInt(541);
        segmentsBottom[i].drawMode = DrawMode::Palette;
        segmentsBottom[i].palette = tints_[Green].data();
    }
}

void TimeIndicator::setUp(int32_t base, int32_t start, int32_t decrement, int32_t period) {
    base_ = std::max<int32_t>(base, 1);
    value_ = start;
    decrement_ = decrement;
    period_ = countdown_ = uint16_t(period);
    greenFrom_ = saturated(int64_t(base_) * 56);
    redBelow_ = saturated(int64_t(base_) * 27);
}

// Both counters are unsigned 16-bit: counting down from 0 wraps to 65535, and
// only reaching 0 costs the decrement. A period of 0 thus costs it once in
// 65536 ticks, and a period of 32768 or more once in that many ticks.
void TimeIndicator::tick() {
    countdown_ = uint16_t(countdown_ - 1);
    if (countdown_ != 0) return;
    countdown_ = period_;
    value_ = std::max<int32_t>(saturatedAdd(value_, -int64_t(decrement_)), 0);
}

void TimeIndicator::add(int32_t amount) { value_ = std::clamp(saturatedAdd(value_, amount), 0, maximum()); }

int32_t TimeIndicator::subtract(int32_t amount) {
    value_ = std::max<int32_t>(saturatedAdd(value_, -int64_t(amount)), 0);
    return value_;
}

void TimeIndicator::set(int32_t amount) { value_ = std::min(amount, maximum()); }

int TimeIndicator::litSegments() const {
    return int(std::clamp<int64_t>((int64_t(value_) * kSegments / base_) / 100, 0, kSegments));
}

TimeIndicator::Colour TimeIndicator::colour() const {
    if (value_ < redBelow_) return Red;
    if (value_ < greenFrom_) return Yellow;
    return Green;
}

void TimeIndicator::redraw() {
    const int lit = litSegments();
    const uint32_t* tint = tints_[colour()].data();
    for (int i = 0; i < kSegments; ++i) {
        segmentsTop[i].visible = i < lit;
        segmentsBottom[i].visible = i < lit;
        segmentsBottom[i].palette = tint;
    }
}
