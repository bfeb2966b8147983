/*
 * Cuts a rectangle down to the picture, then copies it row by row; the copy checks no bounds
 * itself and relies on the cut having been made.
 */
#include "platform/PictureRect.h"

#include <algorithm>
#include <cstring>

namespace platform {

bool clipToPicture(const Rect& rect, int width, int height, Rect& inside) {
    const int left = std::max<int>(rect.left, 0);
    const int top = std::max<int>(rect.top, 0);
    // Edges are inclusive, so a picture 800 wide ends at column 799.
    const int right = std::min<int>(rect.right, width - 1);
    const int bottom = std::min<int>(rect.bottom, height - 1);
    // An empty overlap returns before inside is written.
    if (left > right || top > bottom) return false;
    inside = Rect{int16_t(left), int16_t(top), int16_t(right), int16_t(bottom)};
    return true;
}

void copyPictureRect(const uint8_t* source, int sourcePitch, uint8_t* target, int targetPitch,
                     const Rect& rect) {
    const std::size_t rowBytes = std::size_t(rect.width()) * 3;
    for (int y = rect.top; y <= rect.bottom; ++y) {
        const std::size_t offset = std::size_t(rect.left) * 3;
        // Both pictures use the same row and byte offset; only their pitches may differ.
        std::memcpy(target + std::size_t(y) * targetPitch + offset,
                    source + std::size_t(y) * sourcePitch + offset, rowBytes);
    }
}

}  // namespace platform
