#pragma once
// Score and indicator numbers are signed 32-bit, but levels, saves and a long
// run of colour bonuses can push them past that range. Every such sum or
// product is worked out in 64 bits and stops at the nearest end of the
// 32-bit range instead of wrapping round (a doubled score never turns
// negative).
#include <cstdint>
#include <limits>

inline int32_t saturated(int64_t value) {
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    return int32_t(value < lowest ? lowest : value > highest ? highest : value);
}

inline int32_t saturatedAdd(int32_t a, int64_t b) { return saturated(int64_t(a) + b); }
