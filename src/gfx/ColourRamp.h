#pragma once
#include <array>
#include <cstdint>

// 255 colours that tint a grey picture: index k has a brightness of about k,
// running from black through the base colour (at its mean brightness) to
// near white. Used as the palette of the palette draw modes.
using ColourRamp = std::array<uint32_t, 255>;

// colour is 0x00RRGGBB. Black and white have no tint to give; both answer the
// plain grey ramp (entry k is grey k).
void buildColourRamp(uint32_t colour, ColourRamp& ramp);
