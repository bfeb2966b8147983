/*
 * Places one picture in another, either copied outright or blended through its mask. Both ways
 * first have findArea() cut the placed rectangle to the clip and the destination, then work
 * through the remaining rows from the top. Blending falls back on the plain copy when the source
 * has no mask. The destination's own mask is not written.
 */
#include "ui/ImageCopy.h"

#include <algorithm>
#include <cstring>

#include "gfx/Image.h"
#include "gfx/Rect.h"
#include "ui/PixelPlanes.h"

namespace {
// The part to draw, in destination coordinates, and where it starts in the
// source picture.
struct CopyArea {
    int left, top, right, bottom;  // inclusive
    int sourceX, sourceY;
};

bool findArea(const PixelPlanes& dst, const SourcePlanes& src, int x, int y, const Rect* clip, CopyArea& area) {
    // Edges are inclusive: a picture 10 wide at x 5 covers 5 to 14.
    area = CopyArea{x, y, x + src.width - 1, y + src.height - 1, 0, 0};
    if (clip != nullptr) {
        // The clip is meant to lie within the placed picture; one that reaches
        // beyond it must not make the copy read outside the picture.
        area.left = std::max(area.left, int(clip->left));
        area.top = std::max(area.top, int(clip->top));
        area.right = std::min(area.right, int(clip->right));
        area.bottom = std::min(area.bottom, int(clip->bottom));
    }
    if (area.left >= dst.width || area.top >= dst.height) return false;
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, dst.width - 1);
    area.bottom = std::min(area.bottom, dst.height - 1);
    // Catches what lies wholly left of or above the destination, and a clip that misses the
    // picture. A picture 10 wide at x -20 has right -11, while left was raised to 0.
    if (area.left > area.right || area.top > area.bottom) return false;
    // Taken after all cuts, so that a picture placed at x -4 is read from its column 4.
    area.sourceX = area.left - x;
    area.sourceY = area.top - y;
    return true;
}

// The mask value weighs the destination: s 100, d 200 and a 64 give 125. At 255 the result could
// be one off the old pixel, so the caller skips that value.
uint8_t blendByte(int s, int d, int a) { return static_cast<uint8_t>(s + (((d - s) * a) >> 8)); }
}  // namespace

void copyImage(Image& destination, const Image& image, int x, int y, const Rect* clip) {
    const PixelPlanes dst = writablePlanes(destination);
    const SourcePlanes src = readablePlanes(image);
    CopyArea area;
    if (!dst.usable() || src.colour == nullptr || !findArea(dst, src, x, y, clip, area)) return;
    const std::size_t bytes = static_cast<std::size_t>(area.right - area.left + 1) * 3;
    for (int row = 0; row + area.top <= area.bottom; ++row) {
        // Rows follow each other without padding, so the pixel index is row times width plus
        // column, at 3 bytes a pixel.
        const uint8_t* from =
            src.colour + (static_cast<std::size_t>(area.sourceY + row) * src.width + area.sourceX) * 3;
        // memmove copes with source and destination bytes that overlap within a row, as can happen
        // when both are the same picture.
        std::memmove(dst.pixel(area.left, area.top + row), from, bytes);
    }
}

void blendImage(Image& destination, const Image& image, int x, int y, const Rect* clip) {
    const PixelPlanes dst = writablePlanes(destination);
    const SourcePlanes src = readablePlanes(image);
    if (src.mask == nullptr) {
        copyImage(destination, image, x, y, clip);
        return;
    }
    CopyArea area;
    if (!dst.usable() || src.colour == nullptr || !findArea(dst, src, x, y, clip, area)) return;
    for (int row = 0; row + area.top <= area.bottom; ++row) {
        // One pixel index serves both planes: the mask has one byte per pixel, the colours have
        // three.
        const std::size_t sourceIndex = static_cast<std::size_t>(area.sourceY + row) * src.width + area.sourceX;
        const uint8_t* mask = src.mask + sourceIndex;
        const uint8_t* from = src.colour + sourceIndex * 3;
        uint8_t* to = dst.pixel(area.left, area.top + row);
        for (int column = 0; column + area.left <= area.right; ++column, from += 3, to += 3) {
            const int a = mask[column];
            if (a == 255) continue;
            if (a == 0) {
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
                continue;
            }
            to[0] = blendByte(from[0], to[0], a);
            to[1] = blendByte(from[1], to[1], a);
            to[2] = blendByte(from[2], to[2], a);
        }
    }
}
