#pragma once
// The game's desktop icon: one cell of four coloured triangles, as on the
// board and in the title bar's emblem, inside a gold frame on night blue.
// It is painted afresh at every size (not scaled down from the largest), so
// the frame and the cell's diagonals land on whole pixels at 48 px too.
#include <cairo.h>

#include <array>

namespace assetgen::icons {

// The sizes the desktop's hicolor theme gets, in pixels.
inline constexpr std::array<int, 3> kIconSizes = {48, 128, 256};

// Paints the size x size icon onto a cleared (transparent) surface.
void paintAppIcon(cairo_t* cr, int size);

}  // namespace assetgen::icons
