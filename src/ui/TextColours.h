#pragma once
// The colours a line's markup can ask for with "#0" to "#5".
#include <array>
#include <cstdint>

inline constexpr std::array<uint32_t, 6> textColours = {
    0x000000,  // 0 black
    0xFFFFFF,  // 1 white
    0xFF0000,  // 2 red
    0x00FF00,  // 3 green
    0x0000FF,  // 4 blue
    0xEBDAC9,  // 5 light beige
};

inline constexpr bool isTextColourCode(int code) { return code >= 0 && code < int(textColours.size()); }

// The colour of a code; codes without an entry give black.
inline constexpr uint32_t textColour(int code) { return isTextColourCode(code) ? textColours[std::size_t(code)] : 0; }
