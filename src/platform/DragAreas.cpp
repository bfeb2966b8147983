/*
 * Tries the registered areas in order and stops at the first holding the point.
 */
#include "platform/DragAreas.h"

namespace platform {

bool isDragPoint(int x, int y, const Rect* areas, int areaCount) {
    if (areaCount <= 0) return y <= 5;
    for (int i = 0; i < areaCount; ++i) {
        if (areas[i].contains(x, y)) return true;
    }
    return false;
}

}  // namespace platform
