#pragma once
// Which display a new window opens on. The window's size is worked out from
// a display before the window exists, so the window must then appear on that
// very display: the one under the pointer, where the player is looking (a
// desktop of several monitors, a laptop beside a 4K screen), else the first.
// Kept free of SDL so the choice can be checked without displays.
#include <span>

namespace platform {

struct DisplayBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The index of the display holding point (x, y) in desktop coordinates; 0
// when none does (a pointer nobody can read, a desktop of one display).
int displayUnderPoint(std::span<const DisplayBounds> displays, int x, int y);

}  // namespace platform
