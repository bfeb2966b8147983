/*
 * Supplies synthetic pictures and an in-memory image list and screen, so that drawing can be timed
 * without asset files or a window. Images takes ownership of what pattern() builds and hands it
 * out by the index add() returned. Screen offers one surface as back buffer and ignores present(),
 * so showing a frame adds no cost.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/Image.h"
#include "gfx/ImageSource.h"
#include "gfx/Presenter.h"
#include "gfx/Surface.h"

namespace benchscene {

inline constexpr int screenWidth = 800;
inline constexpr int screenHeight = 600;
inline constexpr int screenPixels = screenWidth * screenHeight;

// Pictures with realistic content: a colour gradient and a mask that is
// mostly fully opaque or fully clear with soft edges in between, as the
// game's anti-aliased pieces are.
inline std::unique_ptr<Image> pattern(int w, int h, uint8_t type) {
    auto image = newImage(w, h, 0x00FF00FF, type);
    const bool indexed = type == 10 || type == 12;
    if (indexed) image->mask = PixelBuffer::create(maskBufferSize(w, h));
    uint8_t* pixels = image->pixels ? image->pixels->data() : nullptr;
    uint8_t* mask = image->mask ? image->mask->data() : nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            // Indexed pictures use one byte per pixel, with values 0 to 254: x + y = 300 gives 45.
            if (pixels && indexed) pixels[i] = static_cast<uint8_t>((x + y) % 255);
            if (pixels && !indexed) {
                pixels[i * 3] = static_cast<uint8_t>(x);
                pixels[i * 3 + 1] = static_cast<uint8_t>(y);
                pixels[i * 3 + 2] = static_cast<uint8_t>(x ^ y);
                if (type == 1 && (x / 7 + y / 5) % 3 == 0) {
                    // About a third of the 7 x 5 tiles get the colour passed to newImage above.
                    pixels[i * 3] = 0xFF, pixels[i * 3 + 1] = 0x00, pixels[i * 3 + 2] = 0xFF;
                }
            }
            if (mask) {
                const int band = (x / 9 + y / 13) % 10;
                // Bands 0 to 3 give 0 and 4 to 7 give 255. Band 8 gives 240 to 246; band 9 gives
                // 270 to 276, which the cast wraps to 14 to 20.
                mask[i] = band < 4 ? 0 : band < 8 ? 255 : static_cast<uint8_t>(30 * band + x % 7);
            }
        }
    return image;
}

class Images : public ImageSource {
public:
    int add(std::unique_ptr<Image> image) {
        list.push_back(std::move(image));
        return static_cast<int>(list.size()) - 1;
    }
    // An index outside the list yields null. The list keeps ownership of the image returned.
    const Image* image(int index) const override {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get()
                                                                    : nullptr;
    }
    std::vector<std::unique_ptr<Image>> list;
};

class Screen : public Presenter {
public:
    Surface* backBuffer() override { return surface.get(); }
    void present(const Rect&) override {}
    std::unique_ptr<Surface> surface = Surface::create(screenWidth, screenHeight);
};

}  // namespace benchscene
