#include "game/rules/IndicatorValue.h"

#include <algorithm>

void IndicatorValue::setUp(int32_t base, int32_t start, int32_t decrement, int32_t period) {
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
void IndicatorValue::tick() {
    countdown_ = uint16_t(countdown_ - 1);
    if (countdown_ != 0) return;
    countdown_ = period_;
    value_ = std::max<int32_t>(saturatedAdd(value_, -int64_t(decrement_)), 0);
}

void IndicatorValue::add(int32_t amount) { value_ = std::clamp(saturatedAdd(value_, amount), 0, maximum()); }

int32_t IndicatorValue::subtract(int32_t amount) {
    value_ = std::max<int32_t>(saturatedAdd(value_, -int64_t(amount)), 0);
    return value_;
}

void IndicatorValue::set(int32_t amount) { value_ = std::min(amount, maximum()); }

int IndicatorValue::litSegments(int segments) const {
    return int(std::clamp<int64_t>((int64_t(value_) * segments / base_) / 100, 0, segments));
}

IndicatorValue::Colour IndicatorValue::colour() const {
    if (value_ < redBelow_) return Red;
    if (value_ < greenFrom_) return Yellow;
    return Green;
}
