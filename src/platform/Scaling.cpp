#include "platform/Scaling.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// How many whole pictures fit in limit (never negative).
int64_t multiplesIn(int64_t limit, int picture) { return std::max<int64_t>(limit, 0) / picture; }

// Division rounding towards minus infinity, so the bar left of the picture
// maps to negative picture columns rather than to column 0.
int64_t floorDivide(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

int windowScaleForDesktop(Extent display, Extent usable, Extent picture) {
    if (picture.width <= 0 || picture.height <= 0) return 1;
    // Whole-number sums: scale * picture <= display * 85 / 100.
    const int64_t byShare = std::min(multiplesIn(int64_t(display.width) * desktopSharePercent / 100, picture.width),
                                     multiplesIn(int64_t(display.height) * desktopSharePercent / 100, picture.height));
    const int64_t byUsable = std::min(multiplesIn(usable.width, picture.width), multiplesIn(usable.height, picture.height));
    return int(std::clamp<int64_t>(std::min(byShare, byUsable), 1, 64));
}

int limitScaleToDesktop(int requested, Extent usable, Extent picture) {
    if (picture.width <= 0 || picture.height <= 0) return 1;
    const int64_t fits = std::min(multiplesIn(usable.width, picture.width), multiplesIn(usable.height, picture.height));
    return int(std::max<int64_t>(1, std::min<int64_t>(requested, fits)));
}

PictureArea letterbox(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
    PictureArea area;
    if (windowWidth <= 0 || windowHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return area;
    // Compare the aspects crosswise to stay in whole numbers; the free
    // dimension is rounded down so the picture never spills out.
    if (int64_t(windowWidth) * pictureHeight <= int64_t(windowHeight) * pictureWidth) {
        area.width = windowWidth;
        area.height = int(int64_t(windowWidth) * pictureHeight / pictureWidth);
    } else {
        area.height = windowHeight;
        area.width = int(int64_t(windowHeight) * pictureWidth / pictureHeight);
    }
    area.x = (windowWidth - area.width) / 2;
    area.y = (windowHeight - area.height) / 2;
    return area;
}

bool windowToPicture(int x, int y, const PictureArea& area, int pictureWidth, int pictureHeight, int& pictureX,
                     int& pictureY) {
    if (area.width <= 0 || area.height <= 0) return false;
    const int insideX = x - area.x;
    const int insideY = y - area.y;
    // The same rounding down the renderer's nearest sampling uses, so the
    // pixel under the pointer is the pixel shown there.
    pictureX = int(floorDivide(int64_t(insideX) * pictureWidth, area.width));
    pictureY = int(floorDivide(int64_t(insideY) * pictureHeight, area.height));
    return insideX >= 0 && insideY >= 0 && insideX < area.width && insideY < area.height;
}

}  // namespace platform
