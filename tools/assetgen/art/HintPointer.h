#pragma once
// The hint arm's pointing hand, shared with the tip that explains it.
#include <cairo.h>

namespace assetgen::art {

// The glove, cuff and rod of the arm's first segment in a 105 x 16 box at the
// origin; the finger tip is the box's left edge.
void paintPointingHand(cairo_t* cr);

}  // namespace assetgen::art
