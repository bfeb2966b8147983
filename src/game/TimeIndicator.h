#pragma once
// The bar of 50 segments below the board. It runs down with turns (and in
// the Arcade mode with time), fills up with matches, and the game is over
// when it is empty. Its colour turns from green to yellow to red as it falls.
// The numbers follow the rules' IndicatorValue; this draws them.
#include <cstdint>

#include "game/rules/IndicatorValue.h"
#include "gfx/ColourRamp.h"
#include "gfx/Sprite.h"

class TimeIndicator {
public:
    static constexpr int kSegments = 50;
    enum Colour { Red = 0, Yellow = 1, Green = 2 };

    TimeIndicator();
    // The segments point at the indicator's own tints, so it stays in place.
    TimeIndicator(const TimeIndicator&) = delete;
    TimeIndicator& operator=(const TimeIndicator&) = delete;

    // The numbers are the rules' (game/rules/IndicatorValue.h); these pass
    // them on.
    void setUp(int32_t base, int32_t start, int32_t decrement, int32_t period) {
        bar_.setUp(base, start, decrement, period);
    }
    void tick() { bar_.tick(); }
    void add(int32_t amount) { bar_.add(amount); }
    int32_t subtract(int32_t amount) { return bar_.subtract(amount); }
    void set(int32_t amount) { bar_.set(amount); }
    bool isLow() const { return bar_.isLow(); }
    // Shows the lit segments in the colour of the value.
    void redraw();

    int32_t value() const { return bar_.value(); }
    int32_t base() const { return bar_.base(); }
    int32_t maximum() const { return bar_.maximum(); }
    bool isFull() const { return bar_.isFull(); }
    int litSegments() const { return bar_.litSegments(kSegments); }
    Colour colour() const { return Colour(bar_.colour()); }
    IndicatorValue& bar() { return bar_; }
    const IndicatorValue& bar() const { return bar_; }

    Sprite segmentsTop[kSegments];
    Sprite segmentsBottom[kSegments];

private:
    IndicatorValue bar_;
    ColourRamp tints_[4];
};
