#pragma once
// The numbers of the bar below the board: it runs down with turns (and in
// the Arcade mode with time), fills up with matches, and the game is over
// when it is empty. A plain value; the game's TimeIndicator draws it.
#include <cstdint>

#include "game/rules/ScoreArithmetic.h"

class IndicatorValue {
public:
    enum Colour { Red = 0, Yellow = 1, Green = 2 };

    // base is the game's indicatorBase (the maximum is base * 100); a base
    // below 1 counts as 1 so no rule divides by zero.
    void setUp(int32_t base, int32_t start, int32_t decrement, int32_t period);
    // One period step: every `period` calls the value drops by `decrement`
    // (a period of 0 means 65536 calls).
    void tick();
    void add(int32_t amount);
    int32_t subtract(int32_t amount);
    void set(int32_t amount);
    bool isLow() const { return value_ < redBelow_; }

    int32_t value() const { return value_; }
    int32_t base() const { return base_; }
    int32_t maximum() const { return saturated(int64_t(base_) * 100); }
    bool isFull() const { return value_ == maximum(); }
    // Of `segments` segments, how many are lit.
    int litSegments(int segments) const;
    Colour colour() const;

private:
    int32_t value_ = 0;
    uint16_t period_ = 1;
    uint16_t countdown_ = 1;
    int32_t decrement_ = 0;
    int32_t greenFrom_ = 56;
    int32_t redBelow_ = 27;
    int32_t base_ = 1;
};
