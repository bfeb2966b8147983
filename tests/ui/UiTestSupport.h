#pragma once
// Small pictures built in memory for the toolkit's tests: plain images, a
// proportional font picture with hand-made metrics and a numbered picture
// source standing in for the bitmap store.
#include <cstdint>
#include <map>
#include <memory>

#include "gfx/Image.h"
#include "gfx/ImageSource.h"
#include "gfx/Surface.h"

namespace uitest {

inline uint32_t pixelAt(const Image& image, int x, int y) {
    const uint8_t* p = pixelData(image) + (y * image.width + x) * 3;
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

inline uint32_t pixelAt(const Surface& surface, int x, int y) {
    const uint8_t* p = surface.bits() + y * surface.pitch() + x * 3;
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

inline void setPixel(Image& image, int x, int y, uint32_t colour) {
    uint8_t* p = pixelData(image) + (y * image.width + x) * 3;
    p[0] = colour & 0xFF;
    p[1] = (colour >> 8) & 0xFF;
    p[2] = (colour >> 16) & 0xFF;
}

inline uint8_t maskAt(const Image& image, int x, int y) { return maskData(image)[y * image.width + x]; }
inline void setMask(Image& image, int x, int y, uint8_t value) { maskData(image)[y * image.width + x] = value; }

// A picture of one colour; masked types get the given mask value everywhere.
inline std::unique_ptr<Image> solidImage(int w, int h, uint32_t colour, uint8_t type = DrawMode::Opaque,
                                         uint8_t mask = 0) {
    auto image = newImage(w, h, 0, type);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            setPixel(*image, x, y, colour);
            if (image->mask) setMask(*image, x, y, mask);
        }
    return image;
}

// Pixels of the picture that differ from colour.
inline int countNot(const Image& image, uint32_t colour) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += pixelAt(image, x, y) != colour;
    return n;
}

// A font picture: metrics in mask row 0, glyph shapes below, everything else
// background. Glyph columns are placed from column 800 on.
class FontPicture {
public:
    static constexpr int width = 1800;

    FontPicture(int heightA, int heightB) : lineHeight_(heightA + heightB) {
        image_ = newImage(width, lineHeight_ + 1, 0, DrawMode::Masked);
        for (int y = 0; y <= lineHeight_; ++y)
            for (int x = 0; x < width; ++x) setMask(*image_, x, y, 255);
        for (int x = 0; x < 772; ++x) setMask(*image_, x, 0, 0);
        put16(0, heightA);
        put16(2, heightB);
    }

    // A glyph whose every pixel has the given coverage (0 full ink).
    void addGlyph(unsigned char code, int before, int glyphWidth, int after, uint8_t coverage) {
        const int srcX = nextColumn_ + 1;
        nextColumn_ += glyphWidth + 1;
        const int entry = 4 + 8 * (code - 32);
        put16(entry, srcX);
        put16(entry + 2, before);
        put16(entry + 4, glyphWidth);
        put16(entry + 6, after);
        for (int column = 0; column < glyphWidth; ++column)
            for (int row = 1; row <= lineHeight_; ++row) setMask(*image_, srcX - 1 + column, row, coverage);
    }

    const Image* image() const { return image_.get(); }
    Image& mutableImage() { return *image_; }

private:
    void put16(int offset, int value) {
        setMask(*image_, offset, 0, uint8_t(value & 0xFF));
        setMask(*image_, offset + 1, 0, uint8_t((value >> 8) & 0xFF));
    }

    int lineHeight_;
    int nextColumn_ = 800;
    std::unique_ptr<Image> image_;
};

class TestImages : public ImageSource {
public:
    Image* put(int index, std::unique_ptr<Image> image) {
        Image* raw = image.get();
        images_[index] = std::move(image);
        return raw;
    }
    const Image* image(int index) const override {
        auto it = images_.find(index);
        return it == images_.end() ? nullptr : it->second.get();
    }

private:
    std::map<int, std::unique_ptr<Image>> images_;
};

}  // namespace uitest
