/*
 * Fills a table of 360 entries once, at the first lookup, and answers every later sine from it.
 */
#include "gfx/SineTable.h"

#include <cmath>
#include <numbers>

SineTable::SineTable() {
    for (int d = 0; d < 360; ++d) {
        double value = 256.0 * std::sin(d * std::numbers::pi / 180.0);
        entries_[static_cast<unsigned>(d)] = Fixed::fromRaw(static_cast<int32_t>(std::trunc(value)));
    }
    entries_[30] = Fixed::fromRaw(128);
    entries_[330] = Fixed::fromRaw(-127);
}

const SineTable& SineTable::instance() {
    static const SineTable table;
    return table;
}

Fixed sine(int degrees) {
    int index = degrees % 360;
    // Negating after the remainder keeps the index in 0 to 359: -390 leaves -30, then 30.
    if (index < 0) index = -index;
    return SineTable::instance()[index];
}
