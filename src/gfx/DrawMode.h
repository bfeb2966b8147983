#pragma once
#include <cstdint>

// Pixel rules, numbered as image types and sprite draw modes. An image's type
// says how it is drawn; a sprite may override it with its own draw mode.
namespace DrawMode {
inline constexpr uint8_t Opaque = 0;       // copy
inline constexpr uint8_t Keyed = 1;        // copy except the colour key
inline constexpr uint8_t Masked = 2;       // transparency mask
inline constexpr uint8_t MaskedFade = 3;   // mask scaled by the sprite's opacity
inline constexpr uint8_t Spare4 = 4;       // allocated like a masked image, never drawn
inline constexpr uint8_t Spare5 = 5;       // likewise
inline constexpr uint8_t OwnType = 6;      // sprite only: use the image's own type
inline constexpr uint8_t PaletteFade = 10; // palette, masked, with opacity
inline constexpr uint8_t Palette = 12;     // palette, masked
inline constexpr uint8_t Brighten = 13;    // lighten toward white by the mask
inline constexpr uint8_t Shadow = 14;      // darken toward black by the mask
}  // namespace DrawMode
