#pragma once
#include <array>

#include "gfx/Fixed.h"

// Sines of whole degrees in fixed point: entry d is 256 * sin(d degrees)
// truncated toward zero, except that 30 and 330 hold 128 and -127, the values
// the game's curves were tuned with.
class SineTable {
public:
    static const SineTable& instance();
    Fixed operator[](int index) const { return entries_[static_cast<unsigned>(index)]; }

private:
    SineTable();
    std::array<Fixed, 360> entries_{};
};

// Reads the entry of |degrees mod 360| with the remainder taking the sign of
// degrees, so a negative angle answers like its absolute remainder:
// sine(-30) == sine(30), not -sine(30).
Fixed sine(int degrees);
