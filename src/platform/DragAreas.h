#pragma once
#include "gfx/Rect.h"

namespace platform {

// The window has no caption of its own, so a left press decides whether it
// moves the window or goes to the game. With no drag areas registered the top
// six pixel rows (y <= 5) move the window; once areas are registered only a
// press inside one of them does (inclusive test). Shared by the window
// procedure and the SDL hit test so the two can never disagree.
bool isDragPoint(int x, int y, const Rect* areas, int areaCount);

}  // namespace platform
