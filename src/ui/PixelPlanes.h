#pragma once
// The writable planes of a drawing target. Text and image copies draw into
// pictures of the bitmap store (rows of width * 3 bytes, optional mask) and
// into the back buffer (rows pitch bytes apart, reachable only while locked,
// no mask); this gives both one shape so the drawing loops need not care.
#include <cstddef>
#include <cstdint>

class Image;

struct PixelPlanes {
    uint8_t* colour = nullptr;  // null: nothing can be drawn
    std::size_t pitch = 0;      // bytes from one colour row to the next
    uint8_t* mask = nullptr;    // null when the target has no usable mask
    int width = 0;
    int height = 0;

    bool usable() const { return colour != nullptr && width > 0 && height > 0; }
    uint8_t* pixel(int x, int y) const { return colour + static_cast<std::size_t>(y) * pitch + x * 3; }
};

// An unlocked surface, or an image whose buffers are smaller than its size
// says, gives planes that are not usable (or no mask).
PixelPlanes writablePlanes(Image& target);

// The colour and mask planes of a source picture, read only. The same checks.
struct SourcePlanes {
    const uint8_t* colour = nullptr;
    const uint8_t* mask = nullptr;
    int width = 0;
    int height = 0;
};
SourcePlanes readablePlanes(const Image& source);
