#include "platform/ScaledCopy.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The first window unit (counted from the area's edge) that shows picture
// unit `unit` or a later one: ceil(unit * windowSize / pictureSize).
int64_t firstShowing(int64_t unit, int windowSize, int pictureSize) {
    return (unit * windowSize + pictureSize - 1) / pictureSize;
}

}  // namespace

bool windowRectFor(const Rect& pictureRect, const PictureArea& area, int pictureWidth, int pictureHeight,
                   WindowRect& out) {
    if (area.width <= 0 || area.height <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return false;
    const int64_t left = firstShowing(pictureRect.left, area.width, pictureWidth);
    const int64_t right = firstShowing(int64_t(pictureRect.right) + 1, area.width, pictureWidth);
    const int64_t top = firstShowing(pictureRect.top, area.height, pictureHeight);
    const int64_t bottom = firstShowing(int64_t(pictureRect.bottom) + 1, area.height, pictureHeight);
    out = WindowRect{area.x + int(left), area.y + int(top), int(right - left), int(bottom - top)};
    return out.width > 0 && out.height > 0;
}

void ScaledCopy::layout(const PictureArea& area, int pictureWidth, int pictureHeight) {
    area_ = area;
    pictureWidth_ = pictureWidth;
    pictureHeight_ = pictureHeight;
    columnBytes_.resize(std::size_t(std::max(area.width, 0)));
    rows_.resize(std::size_t(std::max(area.height, 0)));
    for (int x = 0; x < area.width; ++x) columnBytes_[std::size_t(x)] = int32_t(int64_t(x) * pictureWidth / area.width * 3);
    for (int y = 0; y < area.height; ++y) rows_[std::size_t(y)] = int32_t(int64_t(y) * pictureHeight / area.height);
}

void ScaledCopy::copy(const uint8_t* bits, int pitch, const WindowRect& r, uint32_t* target, int targetPitch) const {
    const int firstColumn = r.x - area_.x;
    const int firstRow = r.y - area_.y;
    if (firstColumn < 0 || firstRow < 0 || firstColumn + r.width > area_.width || firstRow + r.height > area_.height)
        return;
    const int32_t* columns = columnBytes_.data() + firstColumn;
    const uint32_t* previous = nullptr;
    int previousRow = -1;
    for (int j = 0; j < r.height; ++j) {
        uint32_t* out = target + std::ptrdiff_t(r.y + j) * targetPitch + r.x;
        const int row = rows_[std::size_t(firstRow + j)];
        if (row == previousRow) {
            // A scaled-up picture row covers several window rows: copy the first.
            std::memcpy(out, previous, std::size_t(r.width) * sizeof(uint32_t));
            continue;
        }
        const uint8_t* in = bits + std::ptrdiff_t(row) * pitch;
        for (int i = 0; i < r.width; ++i) {
            const uint8_t* p = in + columns[i];
            out[i] = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
        }
        previous = out;
        previousRow = row;
    }
}

}  // namespace platform
