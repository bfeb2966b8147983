#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gfx/DrawMode.h"
#include "gfx/PixelBuffer.h"

class MaskRuns;

// A picture: 24-bit pixels (bytes blue, green, red; rows top to bottom with no
// gap) or 8-bit palette indices, plus an optional 8-bit mask (0 opaque, 255
// transparent). Colours passed as numbers are 0x00RRGGBB; reading a pixel's
// three bytes as the low part of a little-endian word gives exactly that.
class Image {
public:
    Image() = default;
    virtual ~Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int16_t width = 0;
    int16_t height = 0;
    uint32_t colourKey = 0;   // pixels of this colour are skipped by keyed drawing
    uint8_t type = DrawMode::Opaque;
    PixelBufferRef pixels;    // colour pixels or palette indices; may be null
    PixelBufferRef mask;      // transparency plane; may be null
    // Where the mask shows, kept by the palette blitter after the first draw,
    // with any tinted copies (gfx/MaskRuns.h); not part of the picture.
    mutable std::shared_ptr<MaskRuns> maskRuns;
};

// Sizes of buffers an image allocates for itself. Both have a spare row, and
// the colour buffer three more bytes, so a blitter may read one row past the
// picture and a 32-bit word at its last pixel.
std::size_t colourBufferSize(int width, int height);
std::size_t maskBufferSize(int width, int height);

// Builds an image on the given buffers, allocating those its type needs when
// none is given: colour-sized pixels for every type but 14, a mask for types
// 2, 3, 4, 5 and 14. A buffer that cannot be allocated stays null, and such an
// image must not be drawn. Answers null only when the record itself fails.
std::unique_ptr<Image> newImage(int width, int height, uint32_t colourKey, uint8_t type,
                                PixelBufferRef pixels = nullptr, PixelBufferRef mask = nullptr);

inline uint8_t* pixelData(const Image& image) { return image.pixels ? image.pixels->data() : nullptr; }
inline uint8_t* maskData(const Image& image) { return image.mask ? image.mask->data() : nullptr; }
inline int rowBytes(const Image& image) { return image.width * 3; }
