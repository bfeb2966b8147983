#pragma once
// The eight colours a triangle can be drawn in. The player's colour map
// picks four of them for the colour numbers 1..4; each is a ramp that tints
// the grey triangle pictures.
#include <cstdint>

#include "gfx/ColourRamp.h"

inline constexpr int kPaletteSize = 8;
inline constexpr uint32_t kPaletteColours[kPaletteSize] = {
    0x0A05D6, 0xCFD605, 0x05C5D6, 0xD605BB, 0xD69905, 0xA205D6, 0xD60505, 0x05D619,
};

struct TrianglePalette {
    ColourRamp ramps[kPaletteSize];

    TrianglePalette() {
        for (int i = 0; i < kPaletteSize; ++i) buildColourRamp(kPaletteColours[i], ramps[i]);
    }
};
