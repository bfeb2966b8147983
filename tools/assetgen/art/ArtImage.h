#pragma once
// A finished picture of the generator, in the form the bitmap store keeps it:
// 24-bit blue, green, red pixels or 8-bit brightness indices, plus an 8-bit
// transparency plane (0 opaque, 255 transparent). Pictures are drawn with
// cairo first (see Canvas.h) and converted to this form at the end.
#include <cstdint>
#include <vector>

namespace assetgen::art {

enum class DrawType : uint8_t {
    Opaque = 0,
    Masked = 2,
    Palette = 12,  // indices 0..254, tinted by a colour ramp at run time
    Shadow = 14,   // transparency plane only
};

struct ArtImage {
    int width = 1;
    int height = 1;
    DrawType type = DrawType::Shadow;
    std::vector<uint8_t> pixels;  // 3 bytes per pixel (B, G, R) or 1 (index); empty for Shadow
    std::vector<uint8_t> mask;    // 1 byte per pixel; empty for Opaque

    // The stand-in of image numbers the game never draws: 1 x 1, fully transparent.
    static ArtImage unused() {
        ArtImage image;
        image.mask.assign(1, 255);
        return image;
    }
};

}  // namespace assetgen::art
