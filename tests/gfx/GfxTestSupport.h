/*
 * Builds pictures and back buffers for the drawing tests and reads their pixels back as 0xRRGGBB
 * numbers. The readers and writers share one colour layout, blue byte first and three bytes a
 * pixel, with surface rows a pitch apart and image rows packed. A test fills a surface, draws
 * under its own lock, then inspects the result with pixelAt or countNot, which take no lock.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/Image.h"
#include "gfx/ImageSource.h"
#include "gfx/Presenter.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace gfxtest {

// Bytes 01 80 FF in memory read as 0xFF8001. Nothing checks the range, so x and y must lie inside
// the buffer.
inline uint32_t pixelAt(const uint8_t* bits, std::ptrdiff_t pitch, int x, int y) {
    const uint8_t* p = bits + y * pitch + x * 3;
    return static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
}

inline uint32_t pixelAt(const Surface& s, int x, int y) { return pixelAt(s.bits(), s.pitch(), x, y); }
inline uint32_t pixelAt(const Image& i, int x, int y) { return pixelAt(pixelData(i), i.width * 3, x, y); }

inline void setPixel(Image& image, int x, int y, uint32_t colour) {
    uint8_t* p = pixelData(image) + (y * image.width + x) * 3;
    p[0] = colour & 0xFF;
    p[1] = (colour >> 8) & 0xFF;
    p[2] = (colour >> 16) & 0xFF;
}

inline void setMask(Image& image, int x, int y, uint8_t value) { maskData(image)[y * image.width + x] = value; }
inline void setIndex(Image& image, int x, int y, uint8_t value) { pixelData(image)[y * image.width + x] = value; }

// A type that lacks one of the buffers is still accepted. For an index picture use colour 0, which
// makes every index 0, since setPixel writes three bytes a pixel.
inline std::unique_ptr<Image> solidImage(int w, int h, uint8_t type, uint32_t colour, uint8_t mask = 0) {
    auto image = newImage(w, h, 0, type);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (image->pixels) setPixel(*image, x, y, colour);
            if (image->mask) setMask(*image, x, y, mask);
        }
    return image;
}

// A back buffer already filled with one colour and left unlocked.
inline std::unique_ptr<Surface> filledSurface(int w, int h, uint32_t colour) {
    // fill has no effect on an unlocked surface, hence the lock around it.
    auto surface = Surface::create(w, h);
    surface->lock();
    surface->fill(colour);
    surface->unlock();
    return surface;
}

// Pixels of the surface that differ from colour, as a bounding count.
inline int countNot(const Surface& s, uint32_t colour) {
    // Keep the top byte of colour zero: pixelAt leaves it clear, so otherwise every pixel would
    // count as different.
    int n = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) n += pixelAt(s, x, y) != colour;
    return n;
}

// Where a random test draw is clipped: half the time only by the picture's own bounds (the blitter is then
// given no clip), else by a random part of the picture, as a dirty area cuts a sprite.
struct RandomClip {
    // Edges are inclusive, and the rectangle is valid even when clipped is false, so a reference
    // model can use it either way.
    Rect rect;
    bool clipped;
};

// below(n) must return 0 to n - 1, and w and h must be positive.
template <typename Below>
RandomClip randomClip(int px, int py, int w, int h, Below&& below) {
    RandomClip clip{{int16_t(px), int16_t(py), int16_t(px + w - 1), int16_t(py + h - 1)}, below(2) == 1};
    if (clip.clipped) {
        // Left and top come first because right and bottom are drawn from what remains. With px 10
        // and w 5, a left of 13 leaves below(2), so right is 13 or 14 and the clip is not empty.
        clip.rect.left = int16_t(px + below(w));
        clip.rect.top = int16_t(py + below(h));
        clip.rect.right = int16_t(clip.rect.left + below(px + w - clip.rect.left));
        clip.rect.bottom = int16_t(clip.rect.top + below(py + h - clip.rect.top));
    }
    return clip;
}

class TestImages : public ImageSource {
public:
    int add(std::unique_ptr<Image> image) {
        images.push_back(std::move(image));
        return static_cast<int>(images.size()) - 1;
    }
    const Image* image(int index) const override {
        if (index < 0 || index >= static_cast<int>(images.size())) return nullptr;
        return images[static_cast<std::size_t>(index)].get();
    }
    std::vector<std::unique_ptr<Image>> images;
};

class TestPresenter : public Presenter {
public:
    TestPresenter(int w, int h, uint32_t colour) : surface(filledSurface(w, h, colour)) {}
    Surface* backBuffer() override { return surface.get(); }
    // Records the rectangles in call order and copies no pixels.
    void present(const Rect& rect) override { presented.push_back(rect); }
    std::unique_ptr<Surface> surface;
    std::vector<Rect> presented;
};

}  // namespace gfxtest
