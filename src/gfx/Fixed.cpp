#include "gfx/Fixed.h"

namespace {
constexpr Fixed quarter = Fixed::fromRaw(64);
constexpr Fixed four = Fixed::fromInt(4);

// A power of two near the root, found from the integer part's magnitude.
int32_t startExponent(Fixed x) {
    uint32_t value = static_cast<uint32_t>(x.toInt());
    int32_t k = 0;
    if (value > 65535) {
        k = 8;
        value >>= 16;
    }
    if (value > 255) {
        k += 4;
        value >>= 8;
    }
    if (value > 15) {
        k += 2;
        value >>= 4;
    }
    if (value > 3) k += 1;
    return k;
}
}  // namespace

Fixed sqrtFixed(Fixed x) {
    if (x.raw <= 0) return Fixed{};
    if (x < quarter) return 1_fx / sqrtFixed(1_fx / x);
    Fixed guess = x < four ? x : Fixed::fromInt(1 << startExponent(x));
    for (int step = 0; step < 3; ++step) guess = Fixed::fromRaw((guess + x / guess).raw / 2);
    return guess;
}

Fixed sqrtWhole(Fixed x) {
    if (x.raw <= 0) return Fixed{};
    if (x < quarter) return sqrtFixed(x);
    const int32_t n = x.roundToInt();
    // Values from 1/4 up to 1/2 round to 0, whose root is 0; the Newton step
    // would divide by it.
    if (n == 0) return Fixed{};
    int32_t guess = x < four ? n : (1 << startExponent(x));
    for (int step = 0; step < 5; ++step) guess = (n / guess + guess) / 2;
    return Fixed::fromInt(guess);
}
