#pragma once
#include <compare>
#include <cstdint>

// Signed 24.8 fixed point: the value times 256 in a 32-bit integer. Positions,
// animation frames and most animation quantities are kept this way so that
// things can move by fractions of a pixel with integer arithmetic only.
//
// Products and quotients are formed in 64 bits and then cut back to 32, so a
// result that fits is exact even when the intermediate (a * b or a << 8) would
// not fit in 32 bits; a result that does not fit wraps.
struct Fixed {
    int32_t raw = 0;

    static constexpr Fixed fromRaw(int32_t value) { return Fixed{value}; }
    static constexpr Fixed fromInt(int32_t n) { return Fixed{static_cast<int32_t>(static_cast<uint32_t>(n) << 8)}; }

    // Rounds toward minus infinity.
    constexpr int32_t toInt() const { return raw >> 8; }
    constexpr int32_t roundToInt() const { return static_cast<int32_t>((static_cast<int64_t>(raw) + 128) >> 8); }
    // 0 ... 255, also for negative values (-0.25 has fraction 192).
    constexpr int32_t fraction() const { return raw - ((raw >> 8) << 8); }

    constexpr Fixed operator-() const { return Fixed{static_cast<int32_t>(0u - static_cast<uint32_t>(raw))}; }
    constexpr Fixed& operator+=(Fixed other) {
        raw = static_cast<int32_t>(static_cast<uint32_t>(raw) + static_cast<uint32_t>(other.raw));
        return *this;
    }
    constexpr Fixed& operator-=(Fixed other) {
        raw = static_cast<int32_t>(static_cast<uint32_t>(raw) - static_cast<uint32_t>(other.raw));
        return *this;
    }
    constexpr Fixed& operator*=(Fixed other) { return *this = *this * other; }
    constexpr Fixed& operator/=(Fixed other) { return *this = *this / other; }

    friend constexpr Fixed operator+(Fixed a, Fixed b) { return a += b; }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return a -= b; }
    friend constexpr Fixed operator*(Fixed a, Fixed b) {
        return Fixed{static_cast<int32_t>((static_cast<int64_t>(a.raw) * b.raw) >> 8)};
    }
    // Truncates toward zero. Division by zero answers 0 instead of trapping.
    friend constexpr Fixed operator/(Fixed a, Fixed b) {
        if (b.raw == 0) return Fixed{0};
        return Fixed{static_cast<int32_t>((static_cast<int64_t>(a.raw) * 256) / b.raw)};
    }
    friend constexpr bool operator==(Fixed, Fixed) = default;
    friend constexpr auto operator<=>(Fixed, Fixed) = default;
};

constexpr Fixed operator""_fx(unsigned long long n) { return Fixed::fromInt(static_cast<int32_t>(n)); }

// Square root by three Newton steps in fixed point.
Fixed sqrtFixed(Fixed x);
// Square root of the rounded value by five Newton steps in whole numbers; for
// large arguments, where fixed-point quotients would lose their range.
Fixed sqrtWhole(Fixed x);
