/*
 * Allocates the pixel memory of a surface and fills it with a colour. create() answers null only
 * when the object itself cannot be allocated; otherwise the caller must check bits(). fill()
 * writes through the locked pointer, so without a lock or without memory it does nothing.
 */
#include "gfx/Surface.h"

#include <new>

uint32_t Surface::pitchFor(int width, int bitsPerPixel) {
    if (width <= 0 || bitsPerPixel <= 0) return 0;
    // Rounds the bits up to whole 32-bit units, in 64 bits so the product cannot overflow: width 5
    // at 24 bits gives 151 / 32 = 4 units, 16 bytes.
    return static_cast<uint32_t>(((static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32) * 4);
}

std::unique_ptr<Surface> Surface::create(int width, int height, int bitsPerPixel) {
    std::unique_ptr<Surface> surface(new (std::nothrow) Surface());
    if (!surface) return nullptr;
    surface->width = static_cast<int16_t>(width);
    surface->height = static_cast<int16_t>(height);
    if (width <= 0 || height <= 0 || bitsPerPixel != 24) return surface;
    surface->pitch_ = pitchFor(width, bitsPerPixel);
    std::size_t bytes = static_cast<std::size_t>(surface->pitch_) * static_cast<std::size_t>(height + 1);
    surface->memory_ = zeroedBytes(bytes);
    surface->bits_ = surface->memory_.get();
    return surface;
}

Surface::~Surface() {
    lockedBits_ = nullptr;
    bits_ = nullptr;
}

void Surface::fill(uint32_t colour) {
    if (lockedBits_ == nullptr) return;
    const uint8_t blue = colour & 0xFF, green = (colour >> 8) & 0xFF, red = (colour >> 16) & 0xFF;
    for (int y = 0; y < height; ++y) {
        uint8_t* p = lockedBits_ + static_cast<std::size_t>(y) * pitch_;
        for (int x = 0; x < width; ++x, p += 3) {
            p[0] = blue;
            p[1] = green;
            p[2] = red;
        }
    }
}
