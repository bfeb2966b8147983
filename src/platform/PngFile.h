#pragma once
#include <cstdint>
#include <string>

namespace platform {

// How the picture's pixels lie in memory: the game's 24-bit blue, green, red,
// or 32-bit red, green, blue, alpha (alpha 255 opaque).
enum class PngPixels { Bgr24, Rgba32 };

// Writes a picture whose rows lie pitch bytes apart as a PNG (RGB or RGBA, as
// the pixels are). False when the file cannot be written; a partial file is
// removed.
bool writePng(const std::string& path, const uint8_t* bits, int pitch, int width, int height,
              PngPixels pixels = PngPixels::Bgr24);

}  // namespace platform
