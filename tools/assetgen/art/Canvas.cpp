/*
 * Wraps a cairo image surface: callers paint through cr(), then one of the to...() methods reads
 * the pixels back row by row into an ArtImage. toMasked and toPalette both start from toShadow,
 * which fills in the size and the transparency mask, then change the type and add pixels. They
 * undo cairo's premultiplied alpha through straight(), while toOpaque takes the raw channels.
 * Colours are stored in the order blue, green, red.
 */
#include "art/Canvas.h"

#include <algorithm>

namespace assetgen::art {

// Members are initialised in the order the class declares them, so surface_ must stay declared
// before cr_, which is created from it.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// The flush makes pending drawing visible in memory. Rows are stride bytes apart, which need not
// equal width * 4. x and y must lie inside the picture; they aren't checked.
uint32_t Canvas::argbAt(int x, int y) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
}

// Divides alpha back out with rounding: alpha 128 and stored 64 give (64 * 255 + 64) / 128 = 128.
// Alpha 0 returns early to avoid dividing by zero.
uint8_t Canvas::straight(int x, int y, int shift) const {
    const uint32_t argb = argbAt(x, y);
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return 0;
    const uint32_t premultiplied = (argb >> shift) & 0xFF;
    return uint8_t(std::min<uint32_t>(255, (premultiplied * 255 + alpha / 2) / alpha));
}

uint8_t Canvas::alphaAt(int x, int y) const { return uint8_t(argbAt(x, y) >> 24); }
uint8_t Canvas::redAt(int x, int y) const { return straight(x, y, 16); }
uint8_t Canvas::greenAt(int x, int y) const { return straight(x, y, 8); }
uint8_t Canvas::blueAt(int x, int y) const { return straight(x, y, 0); }

// Premultiplied channels already equal the colour blended over black, so no division is needed.
// The mask stays empty.
ArtImage Canvas::toOpaque() const {
    ArtImage image;
    image.width = width_;
    image.height = height_;
    image.type = DrawType::Opaque;
    image.pixels.reserve(size_t(width_) * height_ * 3);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Opaque pictures keep what was painted over black.
            const uint32_t argb = argbAt(x, y);
            image.pixels.push_back(uint8_t(argb));
            image.pixels.push_back(uint8_t(argb >> 8));
            image.pixels.push_back(uint8_t(argb >> 16));
        }
    }
    return image;
}

ArtImage Canvas::toMasked() const {
    ArtImage image = toShadow();
    image.type = DrawType::Masked;
    image.pixels.reserve(size_t(width_) * height_ * 3);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            image.pixels.push_back(blueAt(x, y));
            image.pixels.push_back(greenAt(x, y));
            image.pixels.push_back(redAt(x, y));
        }
    }
    return image;
}

ArtImage Canvas::toPalette() const {
    ArtImage image = toShadow();
    image.type = DrawType::Palette;
    image.pixels.reserve(size_t(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // The weights add up to 100 and the 50 rounds. White gives 255 and is capped to 254,
            // so index 255 doesn't occur.
            const int grey = (redAt(x, y) * 30 + greenAt(x, y) * 59 + blueAt(x, y) * 11 + 50) / 100;
            image.pixels.push_back(uint8_t(std::min(grey, 254)));
        }
    }
    return image;
}

// The mask is inverted alpha: 0 is solid, 255 fully transparent.
ArtImage Canvas::toShadow() const {
    ArtImage image;
    image.width = width_;
    image.height = height_;
    image.type = DrawType::Shadow;
    image.mask.reserve(size_t(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) image.mask.push_back(uint8_t(255 - alphaAt(x, y)));
    return image;
}

}  // namespace assetgen::art
