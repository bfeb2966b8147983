#pragma once
#include <algorithm>
#include <cstdint>

// A rectangle of back-buffer pixels; all four sides are inclusive, so
// Rect{10, 10, 10, 10} is exactly one pixel.
struct Rect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;

    constexpr bool contains(int x, int y) const {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Touching in one row or column counts as overlapping.
constexpr bool overlaps(const Rect& a, const Rect& b) {
    return !(a.top > b.bottom || a.right < b.left || b.top > a.bottom || b.right < a.left);
}

// False when they do not overlap; otherwise out holds the common part.
constexpr bool intersect(const Rect& a, const Rect& b, Rect& out) {
    if (!overlaps(a, b)) return false;
    out = Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
    return true;
}

constexpr Rect unite(const Rect& a, const Rect& b) {
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}
