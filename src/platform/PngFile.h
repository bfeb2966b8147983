#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Writes a 24-bit picture (bytes blue, green, red; rows pitch bytes apart) as
// an RGB PNG. False when the file cannot be written; a partial file is removed.
bool writePng(const std::string& path, const uint8_t* bits, int pitch, int width, int height);

}  // namespace platform
