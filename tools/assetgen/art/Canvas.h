#pragma once
// A cairo drawing surface (premultiplied ARGB) with the conversions to the
// store's picture kinds. Every picture of the game starts as a Canvas.
#include <cairo.h>

#include "art/ArtImage.h"

namespace assetgen::art {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Straight (not premultiplied) channels of one pixel.
    uint8_t alphaAt(int x, int y) const;
    uint8_t redAt(int x, int y) const;
    uint8_t greenAt(int x, int y) const;
    uint8_t blueAt(int x, int y) const;

    ArtImage toOpaque() const;   // alpha ignored
    ArtImage toMasked() const;   // colour + transparency from alpha
    ArtImage toPalette() const;  // brightness index (0..254) + transparency
    ArtImage toShadow() const;   // transparency only

private:
    uint32_t argbAt(int x, int y) const;
    uint8_t straight(int x, int y, int shift) const;

    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace assetgen::art
