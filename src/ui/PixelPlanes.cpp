/*
 * Reduces a picture or a locked surface to raw pointers, a row pitch and a size. Both functions
 * start from empty planes and fill them in only after checking the buffers, so a failed check
 * shows up as null pointers.
 */
#include "ui/PixelPlanes.h"

#include "gfx/Image.h"
#include "gfx/Surface.h"

namespace {
bool holds(const PixelBufferRef& buffer, std::size_t bytes) { return buffer && buffer->size() >= bytes; }

std::size_t pixelCount(const Image& image) {
    if (image.width <= 0 || image.height <= 0) return 0;
    // Widened before multiplying, so that a large picture cannot overflow int.
    return static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}
}  // namespace

PixelPlanes writablePlanes(Image& target) {
    PixelPlanes planes;
    if (auto* surface = dynamic_cast<Surface*>(&target)) {
        if (surface->lockedBits() == nullptr || surface->width <= 0 || surface->height <= 0) return planes;
        planes.colour = surface->lockedBits();
        planes.pitch = surface->pitch();
        planes.width = surface->width;
        planes.height = surface->height;
        return planes;
    }
    const std::size_t count = pixelCount(target);
    if (count == 0 || !holds(target.pixels, count * 3)) return planes;
    planes.colour = target.pixels->data();
    planes.pitch = static_cast<std::size_t>(target.width) * 3;
    planes.width = target.width;
    planes.height = target.height;
    // A missing or short mask leaves only the mask null; the colour plane stays usable.
    if (holds(target.mask, count)) planes.mask = target.mask->data();
    return planes;
}

SourcePlanes readablePlanes(const Image& source) {
    SourcePlanes planes;
    const std::size_t count = pixelCount(source);
    if (count == 0) return planes;
    planes.width = source.width;
    planes.height = source.height;
    // Colour and mask are checked separately after the size is set, so a caller must test each
    // pointer, not just the size.
    if (holds(source.pixels, count * 3)) planes.colour = source.pixels->data();
    if (holds(source.mask, count)) planes.mask = source.mask->data();
    return planes;
}
