/*
 * Draws the frame as nested one-pixel rings, brown, gold and brown, so it takes up three pixels on
 * each side. All drawing goes through putPixel, which does the clipping.
 */
#include "screens/FocusFrame.h"

#include <algorithm>
#include <cstdint>

#include "gfx/DrawMode.h"
#include "gfx/Image.h"

namespace {
constexpr uint32_t outerColour = 0x5A3A08;  // dark brown
constexpr uint32_t innerColour = 0xFFD040;  // gold

void putPixel(Image& canvas, int x, int y, uint32_t colour) {
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
    // Rows are rowBytes apart, while the mask below has exactly width bytes per row.
    uint8_t* pixel = pixelData(canvas) + std::size_t(y) * std::size_t(rowBytes(canvas)) + std::size_t(x) * 3;
    // Blue is stored first: 0xFFD040 becomes the bytes 40, D0, FF.
    pixel[0] = uint8_t(colour);
    pixel[1] = uint8_t(colour >> 8);
    pixel[2] = uint8_t(colour >> 16);
    if (uint8_t* mask = maskData(canvas)) mask[std::size_t(y) * std::size_t(canvas.width) + std::size_t(x)] = 0;
}

// Right and bottom are inclusive, so the pixels at those coordinates are painted too.
void ring(Image& canvas, int left, int top, int right, int bottom, uint32_t colour) {
    for (int x = left; x <= right; ++x) {
        putPixel(canvas, x, top, colour);
        putPixel(canvas, x, bottom, colour);
    }
    for (int y = top; y <= bottom; ++y) {
        putPixel(canvas, left, y, colour);
        putPixel(canvas, right, y, colour);
    }
}
}  // namespace

void drawFocusFrame(Image& canvas, const Rect& rect) {
    // putPixel writes three bytes per pixel, which does not suit pixels that are palette indices.
    if (pixelData(canvas) == nullptr || canvas.type == DrawMode::Palette || canvas.type == DrawMode::PaletteFade) return;
    ring(canvas, rect.left, rect.top, rect.right, rect.bottom, outerColour);
    ring(canvas, rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1, innerColour);
    ring(canvas, rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2, outerColour);
}
