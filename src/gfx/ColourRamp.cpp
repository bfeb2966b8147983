/*
 * Interpolates a 255-entry table in 24.8 fixed point, as two straight stretches that meet at the
 * index equal to the base colour's mean channel.
 */
#include "gfx/ColourRamp.h"

#include <algorithm>

#include "gfx/Fixed.h"

namespace {
uint32_t packed(int red, int green, int blue) {
    return static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(blue);
}
}  // namespace

void buildColourRamp(uint32_t colour, ColourRamp& ramp) {
    const Fixed r = Fixed::fromInt((colour >> 16) & 0xFF);
    const Fixed g = Fixed::fromInt((colour >> 8) & 0xFF);
    const Fixed b = Fixed::fromInt(colour & 0xFF);
    // Equal weights give the plain mean: for 0xFF0000 it is 255 / 3 = 85, so entry 85 is pure red.
    const int n = ((r * 10_fx + g * 10_fx + b * 10_fx) / 30_fx).roundToInt();
    const int split = std::clamp(n, 0, 255);

    // Black up to the base colour at its brightness n...
    if (split > 0) {
        const Fixed count = Fixed::fromInt(split);
        // Quotients truncate to 1/256, so after at most 254 additions a channel is less than one
        // level too low, never too high.
        const Fixed stepR = r / count, stepG = g / count, stepB = b / count;
        Fixed accR, accG, accB;
        for (int k = 0; k < split && k < 255; ++k) {
            ramp[static_cast<unsigned>(k)] = packed(accR.roundToInt(), accG.roundToInt(), accB.roundToInt());
            accR += stepR;
            accG += stepG;
            accB += stepB;
        }
    }
    // ...then on toward white.
    if (split < 255) {
        const Fixed rest = Fixed::fromInt(255 - split);
        const Fixed stepR = (255_fx - r) / rest, stepG = (255_fx - g) / rest, stepB = (255_fx - b) / rest;
        Fixed accR = r, accG = g, accB = b;
        // Starts at split, the entry the first loop stops short of, with the base colour itself.
        // For 0xFF0000 green climbs by 255 / 170 = 1.5 to 253.5, stored as 254, at index 254.
        for (int k = split; k < 255; ++k) {
            ramp[static_cast<unsigned>(k)] = packed(std::min(accR.roundToInt(), 255), std::min(accG.roundToInt(), 255),
                                                    std::min(accB.roundToInt(), 255));
            accR += stepR;
            accG += stepG;
            accB += stepB;
        }
    }
}
