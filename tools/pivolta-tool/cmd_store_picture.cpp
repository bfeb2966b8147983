/*
 * Turns stored images into plain RGBA pictures and composes them into larger ones. toRgba resolves
 * drawing mode, mask and colour key into colour and alpha, and the other functions work on that
 * result alone: fitInto resamples it, drawOver blends it onto a target, and drawNumber stamps
 * digits beside it. They share no state beyond the constant digit table. An empty picture stays
 * empty through toRgba and fitInto, and drawOver then draws nothing. Drawing is clipped to the
 * target, so positions may lie partly or wholly outside it.
 */
#include "cmd_store_picture.h"

#include <algorithm>

#include "gfx/DrawMode.h"
#include "gfx/Image.h"

namespace storetool {
namespace {

// Bytes of the buffer when it holds at least `size`, else null: a picture
// with a missing buffer exports as transparent instead of reading past it.
const uint8_t* bytesOf(const PixelBufferRef& buffer, std::size_t size) {
    if (!buffer || buffer->data() == nullptr || buffer->size() < size) return nullptr;
    return buffer->data();
}

// Takes rgb as 0xRRGGBB, the layout bgrAt returns, and stores it in R, G, B, A byte order.
void setPixel(uint8_t* out, uint32_t rgb, uint8_t alpha) {
    out[0] = uint8_t(rgb >> 16);
    out[1] = uint8_t(rgb >> 8);
    out[2] = uint8_t(rgb);
    out[3] = alpha;
}

// Pixels are stored blue first, so bytes 10 20 30 (hex) give 0x302010. The colour key is compared
// in this same layout.
uint32_t bgrAt(const uint8_t* pixels, std::size_t i) {
    return uint32_t(pixels[i * 3]) | uint32_t(pixels[i * 3 + 1]) << 8 | uint32_t(pixels[i * 3 + 2]) << 16;
}

// 3 x 5 digits, one row per entry, bit 2 the leftmost column.
constexpr uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// The loop bounds are clamped to the target, so a block over the edge is cut off and never written
// outside the buffer.
void fillBlock(RgbaPicture& target, int x, int y, int size) {
    for (int j = std::max(0, y); j < std::min(target.height, y + size); ++j)
        for (int i = std::max(0, x); i < std::min(target.width, x + size); ++i)
            setPixel(target.at(i, j), 0x101010, 255);
}

}  // namespace

// The output starts as all zero bytes, so a pixel that no case below writes, for want of a buffer,
// stays fully transparent.
RgbaPicture toRgba(const Image& image, const ColourRamp& tint) {
    if (image.width <= 0 || image.height <= 0) return RgbaPicture();
    RgbaPicture out(image.width, image.height);
    const std::size_t area = std::size_t(image.width) * std::size_t(image.height);
    const bool eightBit = image.type == DrawMode::Palette || image.type == DrawMode::PaletteFade;
    // The palette modes store one byte per pixel and the others three, with no padding between
    // rows. The size asked for here is what keeps the reads in the loop within the buffer.
    const uint8_t* pixels = bytesOf(image.pixels, eightBit ? area : area * 3);
    const uint8_t* mask = bytesOf(image.mask, area);
    for (std::size_t i = 0; i < area; ++i) {
        uint8_t* px = out.rgba.data() + i * 4;
        // The mask counts the other way round from alpha: 0 is opaque, 255 fully transparent.
        const uint8_t opacity = mask ? uint8_t(255 - mask[i]) : 255;
        switch (image.type) {
        case DrawMode::Opaque:
            if (pixels) setPixel(px, bgrAt(pixels, i), 255);
            break;
        case DrawMode::Keyed:
            if (pixels) setPixel(px, bgrAt(pixels, i), bgrAt(pixels, i) == image.colourKey ? 0 : 255);
            break;
        case DrawMode::Palette:
        case DrawMode::PaletteFade:
            // An index past the end of the ramp takes its last colour instead of reading beyond
            // it.
            if (pixels && mask) setPixel(px, tint[std::min<std::size_t>(pixels[i], tint.size() - 1)], opacity);
            break;
        case DrawMode::Shadow:
            if (mask) setPixel(px, 0, opacity);
            break;
        default:
            if (pixels && mask) setPixel(px, bgrAt(pixels, i), opacity);
            break;
        }
    }
    return out;
}

RgbaPicture fitInto(const RgbaPicture& picture, int maxWidth, int maxHeight, int maxZoom) {
    if (picture.width <= 0 || picture.height <= 0) return RgbaPicture();
    // The tightest limit wins: 200 x 100 into 96 x 96 with zoom 4 gives min(0.48, 0.96, 4) = 0.48,
    // so 96 x 48.
    const double scale = std::min({double(maxWidth) / picture.width,
                                   double(maxHeight) / picture.height, double(maxZoom)});
    // Rounds to the nearest pixel but keeps at least one, so a very thin picture does not vanish.
    const int width = std::max(1, int(picture.width * scale + 0.5));
    const int height = std::max(1, int(picture.height * scale + 0.5));
    RgbaPicture out(width, height);
    for (int y = 0; y < height; ++y) {
        const int y0 = int(int64_t(y) * picture.height / height);
        // When enlarging, several target rows share one source row and the plain range would be
        // empty. From 2 rows to 4, target row 0 would cover 0 to 0; the minimum of one row makes
        // it 0 to 1. Columns work the same way.
        const int y1 = std::max(y0 + 1, int(int64_t(y + 1) * picture.height / height));
        for (int x = 0; x < width; ++x) {
            const int x0 = int(int64_t(x) * picture.width / width);
            const int x1 = std::max(x0 + 1, int(int64_t(x + 1) * picture.width / width));
            // Averaged with alpha as weight, so transparent pixels lend no colour.
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int j = y0; j < y1; ++j)
                for (int i = x0; i < x1; ++i) {
                    const uint8_t* p = picture.at(i, j);
                    for (int c = 0; c < 3; ++c) sum[c] += uint64_t(p[c]) * p[3];
                    sum[3] += p[3];
                }
            const uint64_t count = uint64_t(x1 - x0) * uint64_t(y1 - y0);
            uint8_t* q = out.at(x, y);
            // Colour is divided by the summed alpha, alpha by the pixel count. One opaque red and
            // one transparent pixel give full red at alpha 127; with no alpha at all the colour is
            // 0, which avoids a division by zero.
            for (int c = 0; c < 3; ++c) q[c] = sum[3] ? uint8_t(sum[c] / sum[3]) : 0;
            q[3] = uint8_t(sum[3] / count);
        }
    }
    return out;
}

void drawOver(RgbaPicture& target, const RgbaPicture& picture, int x, int y) {
    for (int j = 0; j < picture.height; ++j) {
        if (y + j < 0 || y + j >= target.height) continue;
        for (int i = 0; i < picture.width; ++i) {
            if (x + i < 0 || x + i >= target.width) continue;
            const uint8_t* s = picture.at(i, j);
            uint8_t* d = target.at(x + i, y + j);
            // Adding 127 rounds to nearest. Source 16 at alpha 128 over 240 gives (2048 + 30480 +
            // 127) / 255 = 128.
            for (int c = 0; c < 3; ++c) d[c] = uint8_t((s[c] * s[3] + d[c] * (255 - s[3]) + 127) / 255);
            // The blend ignores the target's own alpha and leaves the pixel opaque, so it suits an
            // opaque background such as the contact sheet.
            d[3] = 255;
        }
    }
}

int numberWidth(int number, int scale) {
    int digits = 1;
    for (int n = number; n >= 10; n /= 10) ++digits;
    // Each digit takes three columns plus a gap, and the last gap is dropped: 12 at scale 2 is (2
    // * 4 - 1) * 2 = 14 wide. drawNumber uses the same spacing, so the two must change together.
    return (digits * 4 - 1) * scale;
}

void drawNumber(RgbaPicture& target, int number, int x, int y, int scale) {
    // A negative number is drawn as 0, which keeps the glyph lookup within the ten digits and
    // matches the one-digit width numberWidth gives it.
    const std::string text = std::to_string(number < 0 ? 0 : number);
    for (std::size_t d = 0; d < text.size(); ++d) {
        const uint8_t* glyph = kDigits[text[d] - '0'];
        const int left = x + int(d) * 4 * scale;
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (glyph[row] & (4 >> column))
                    fillBlock(target, left + column * scale, y + row * scale, scale);
    }
}

}  // namespace storetool
