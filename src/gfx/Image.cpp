/*
 * Sizes and allocates picture buffers: newImage keeps the buffers it is handed and creates those
 * its type needs, using the size functions offered to callers.
 */
#include "gfx/Image.h"

#include <new>

namespace {
std::size_t area(int width, int height) {
    // No width or a negative height counts as no pixels, which leaves sizes of 3 and 1 bytes. A 10
    // x 4 picture counts 50 pixels with its spare row, giving 153 and 51.
    if (width <= 0 || height < 0) return 0;
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height + 1);
}

bool allocatesMask(uint8_t type) {
    // PaletteFade, Palette and Brighten are not listed, so their mask stays null unless the caller
    // passes one.
    return type == DrawMode::Masked || type == DrawMode::MaskedFade || type == DrawMode::Spare4 ||
           type == DrawMode::Spare5 || type == DrawMode::Shadow;
}
}  // namespace

std::size_t colourBufferSize(int width, int height) { return area(width, height) * 3 + 3; }
std::size_t maskBufferSize(int width, int height) { return area(width, height) + 1; }

std::unique_ptr<Image> newImage(int width, int height, uint32_t colourKey, uint8_t type,
                                PixelBufferRef pixels, PixelBufferRef mask) {
    std::unique_ptr<Image> image(new (std::nothrow) Image());
    if (!image) return nullptr;
    image->width = static_cast<int16_t>(width);
    image->height = static_cast<int16_t>(height);
    image->colourKey = colourKey;
    image->type = type;
    if (!pixels && type != DrawMode::Shadow) pixels = PixelBuffer::create(colourBufferSize(width, height));
    if (!mask && allocatesMask(type)) mask = PixelBuffer::create(maskBufferSize(width, height));
    image->pixels = std::move(pixels);
    image->mask = std::move(mask);
    return image;
}
