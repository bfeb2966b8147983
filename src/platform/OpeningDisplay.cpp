/*
 * Returns the first match in list order, so overlapping displays go to the earlier one.
 */
#include "platform/OpeningDisplay.h"

namespace platform {

int displayUnderPoint(std::span<const DisplayBounds> displays, int x, int y) {
    for (std::size_t i = 0; i < displays.size(); ++i) {
        const DisplayBounds& d = displays[i];
        // Far edges are exclusive: with x 0 and width 1920, 1920 is outside.
        if (x >= d.x && y >= d.y && x - d.x < d.width && y - d.y < d.height) return int(i);
    }
    return 0;
}

}  // namespace platform
