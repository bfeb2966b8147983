#include "platform/ScaledCopy.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {

namespace {

// The first window unit (counted from the area's edge) that shows picture
// unit `unit` or a later one: ceil(unit * windowSize / pictureSize).
int64_t firstShowing(int64_t unit, int windowSize, int pictureSize) {
    return (unit * windowSize + pictureSize - 1) / pictureSize;
}

// Picture pixels first..last of a row as 0x00RRGGBB. Each but the last is
// read as one little-endian word whose top byte (the next pixel's blue) is
// masked off; the last is read bytewise, as nothing may follow it.
void convertRow(const uint8_t* in, int first, int last, uint32_t* line) {
    static_assert(std::endian::native == std::endian::little);
    for (int x = first; x < last; ++x) {
        uint32_t word;
        std::memcpy(&word, in + std::ptrdiff_t(x) * 3, sizeof word);
        line[x] = word & 0x00FFFFFFu;
    }
    const uint8_t* p = in + std::ptrdiff_t(last) * 3;
    line[last] = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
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
    columns_.resize(std::size_t(std::max(area.width, 0)));
    rows_.resize(std::size_t(std::max(area.height, 0)));
    line_.resize(std::size_t(std::max(pictureWidth, 0)));
    for (int x = 0; x < area.width; ++x) columns_[std::size_t(x)] = int32_t(int64_t(x) * pictureWidth / area.width);
    for (int y = 0; y < area.height; ++y) rows_[std::size_t(y)] = int32_t(int64_t(y) * pictureHeight / area.height);
    const bool whole = pictureWidth > 0 && area.width >= pictureWidth && area.width % pictureWidth == 0;
    wholeScale_ = whole ? area.width / pictureWidth : 0;
}

void ScaledCopy::copy(const uint8_t* bits, int pitch, const WindowRect& r, uint32_t* target, int targetPitch) {
    const int firstColumn = r.x - area_.x;
    const int firstRow = r.y - area_.y;
    if (r.width <= 0 || r.height <= 0 || firstColumn < 0 || firstRow < 0 || firstColumn + r.width > area_.width ||
        firstRow + r.height > area_.height)
        return;
    const int firstPicture = columns_[std::size_t(firstColumn)];
    const int lastPicture = columns_[std::size_t(firstColumn + r.width - 1)];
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
        // Only the picture pixels the rect shows are converted.
        const uint8_t* in = bits + std::ptrdiff_t(row) * pitch;
        uint32_t* line = line_.data();
        convertRow(in, firstPicture, lastPicture, line);
        spreadRow(r, firstColumn, out);
        previous = out;
        previousRow = row;
    }
}

void ScaledCopy::spreadRow(const WindowRect& r, int firstColumn, uint32_t* out) const {
    const uint32_t* line = line_.data();
    const int k = wholeScale_;
    if (k == 1) {
        std::memcpy(out, line + firstColumn, std::size_t(r.width) * sizeof(uint32_t));
        return;
    }
    if (k > 1 && firstColumn % k == 0 && r.width % k == 0) {
        // Whole blocks: each picture pixel repeated k times.
        const uint32_t* from = line + firstColumn / k;
        const int count = r.width / k;
        if (k == 2) {
            for (int i = 0; i < count; ++i) out[2 * i] = out[2 * i + 1] = from[i];
            return;
        }
        for (int i = 0; i < count; ++i)
            for (int n = 0; n < k; ++n) out[i * k + n] = from[i];
        return;
    }
    const int32_t* columns = columns_.data() + firstColumn;
    for (int i = 0; i < r.width; ++i) out[i] = line[columns[i]];
}

}  // namespace platform
