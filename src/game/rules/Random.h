#pragma once
#include <cstdint>

// The game's one random generator. Every random choice of play (colourings,
// new triangles, effects) draws from it in a fixed order, so a given seed
// always deals the same game.
class Random {
public:
    Random() = default;
    explicit Random(uint32_t seed) : state_(seed) {}

    void seed(uint32_t value) { state_ = value; }
    uint32_t state() const { return state_; }

    // 0..32767.
    int next() {
        state_ = state_ * 1103515245u + 12345u;
        return int((state_ >> 16) & 0x7FFFu);
    }

    // 0..n-1. A count of 0 would divide by zero: callers never pass it, and
    // it answers 0 without drawing if they ever do.
    int below(int n) {
        if (n <= 0) return 0;
        return next() % n;
    }

private:
    uint32_t state_ = 0;
};
