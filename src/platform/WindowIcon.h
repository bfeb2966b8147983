#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// The program's icon, drawn rather than loaded: one board cell cut along its
// diagonals into four triangles of four colours, in a thin gold rim. Pixels
// are 0xAARRGGBB, size x size, rows top to bottom.
std::vector<uint32_t> drawWindowIcon(int size);

}  // namespace platform
