#pragma once
// Drawing the picture into a window of another size without a graphics card:
// each changed rectangle of the 24-bit picture is converted to the window's
// 32-bit pixels (0x00RRGGBB) and scaled by nearest sampling, and only the
// window pixels showing that rectangle are written. A still picture then
// costs nothing, and a small change a small copy, at any window size.
//
// Window pixel (X, Y) shows picture pixel (floor((X - area.x) * width /
// area.width), floor((Y - area.y) * height / area.height)): the same rounding
// windowToPicture uses for the pointer, so the pixel under the pointer is the
// pixel shown there. Kept free of SDL so it can be checked without a display.
//
// A picture row is converted once into 32-bit pixels and then spread over the
// window row: a whole scale repeats each pixel, any other scale looks each
// window column's pixel up. Both are plain loops over words, and a picture
// row that covers several window rows is copied, not scaled again.
#include <cstdint>
#include <vector>

#include "gfx/Rect.h"
#include "platform/Scaling.h"

namespace platform {

// A block of window pixels: left, top, width, height in window units.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The window pixels that show the (clipped, inclusive) picture rect when the
// picture fills area; false when none do (an area too small to show it).
bool windowRectFor(const Rect& pictureRect, const PictureArea& area, int pictureWidth, int pictureHeight,
                   WindowRect& out);

// One layout of picture into window, made when the window's size changes so
// that presenting allocates and divides nothing.
class ScaledCopy {
public:
    void layout(const PictureArea& area, int pictureWidth, int pictureHeight);
    const PictureArea& area() const { return area_; }

    // Writes window rect r (from windowRectFor, in the same layout) of target,
    // rows targetPitch pixels apart, from the picture's bits (bytes blue,
    // green, red; rows pitch bytes apart).
    void copy(const uint8_t* bits, int pitch, const WindowRect& r, uint32_t* target, int targetPitch);

private:
    void spreadRow(const WindowRect& r, int firstColumn, uint32_t* out) const;

    PictureArea area_;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    int wholeScale_ = 0;             // window columns per picture column when whole, else 0
    std::vector<int32_t> columns_;   // per window column of the area: its picture column
    std::vector<int32_t> rows_;      // per window row of the area: its picture row
    std::vector<uint32_t> line_;     // the picture row being copied, converted
};

}  // namespace platform
