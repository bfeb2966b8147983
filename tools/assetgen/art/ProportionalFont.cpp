// Image 0: the proportional font of the dialogs' running text. Glyphs sit in
// the mask rows 1..lineHeight; row 0 of the mask carries the metrics: heightA,
// heightB, then (srcX, before, width, after) for character codes 32..127, all
// little-endian 16-bit. srcX counts columns from 1.
#include <algorithm>
#include <cstring>

#include "art/Fonts.h"
#include "art/FontMetrics.h"
#include "art/ImageSet.h"

namespace assetgen::art {
namespace {

constexpr int kPixelSize = 14;
constexpr int kTopPadding = 2;     // room above the tallest accent
constexpr int kBottomPadding = 2;  // room below the deepest descender
constexpr int kGlyphGap = 1;
constexpr int kMinWidth = kFontMetricsBytes;

// Code 127 has no letter of its own; the house sign is its usual picture.
uint32_t characterFor(int code) { return code == 127 ? 0x2302u : uint32_t(code); }

struct RenderedGlyph {
    int before = 0;
    int width = 0;
    int after = 0;
    int top = 0;  // rows above the baseline
    std::vector<uint8_t> coverage;  // width x rows, 0 none .. 255 full
    int rows = 0;
};

RenderedGlyph renderGlyph(FT_Face face, int code) {
    RenderedGlyph glyph;
    if (FT_Load_Char(face, characterFor(code), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int advance = int((slot->advance.x + 32) >> 6);
    glyph.before = slot->bitmap_left;
    glyph.width = int(bitmap.width);
    glyph.top = slot->bitmap_top;
    glyph.rows = int(bitmap.rows);
    glyph.coverage.resize(size_t(glyph.width) * glyph.rows);
    for (int y = 0; y < glyph.rows; ++y)
        std::memcpy(glyph.coverage.data() + size_t(y) * glyph.width, bitmap.buffer + y * bitmap.pitch,
                    size_t(glyph.width));
    glyph.after = advance - glyph.before - glyph.width;
    return glyph;
}

void putU16(std::vector<uint8_t>& row, int offset, int value) {
    row[size_t(offset)] = uint8_t(value & 0xFF);
    row[size_t(offset) + 1] = uint8_t((value >> 8) & 0xFF);
}

}  // namespace

void paintProportionalFont(ImageSet& images) {
    OwnedFace owned(Face::SansBold);
    if (owned.face == nullptr) return;
    FT_Set_Pixel_Sizes(owned.face, 0, kPixelSize);
    const int ascent = int((owned.face->size->metrics.ascender + 63) >> 6);
    const int descent = int((-owned.face->size->metrics.descender + 63) >> 6);
    const int heightA = ascent + kTopPadding;
    const int heightB = descent + kBottomPadding;
    const int lineHeight = heightA + heightB;

    std::vector<RenderedGlyph> glyphs;
    int total = kGlyphGap;
    for (int code = kFirstFontCode; code <= kLastFontCode; ++code) {
        glyphs.push_back(code == 32 ? RenderedGlyph{} : renderGlyph(owned.face, code));
        total += glyphs.back().width + kGlyphGap;
    }
    const int width = std::max(kMinWidth, total);
    const int height = 1 + lineHeight;

    ArtImage image;
    image.width = width;
    image.height = height;
    image.type = DrawType::Masked;
    image.pixels.assign(size_t(width) * height * 3, 0xFF);
    image.mask.assign(size_t(width) * height, 255);

    std::vector<uint8_t> metrics(size_t(width), 255);
    putU16(metrics, 0, heightA);
    putU16(metrics, 2, heightB);
    int x = kGlyphGap;
    for (int code = kFirstFontCode; code <= kLastFontCode; ++code) {
        const RenderedGlyph& g = glyphs[size_t(code - kFirstFontCode)];
        const int entry = 4 + 8 * (code - kFirstFontCode);
        putU16(metrics, entry, x + 1);
        putU16(metrics, entry + 2, g.before);
        putU16(metrics, entry + 4, g.width);
        putU16(metrics, entry + 6, g.after);
        for (int gy = 0; gy < g.rows; ++gy) {
            const int row = 1 + heightA - g.top + gy;
            if (row < 1 || row > lineHeight) continue;
            for (int gx = 0; gx < g.width; ++gx)
                image.mask[size_t(row) * width + x + gx] = uint8_t(255 - g.coverage[size_t(gy) * g.width + gx]);
        }
        x += g.width + kGlyphGap;
    }
    std::copy(metrics.begin(), metrics.end(), image.mask.begin());
    images[0] = std::move(image);
}

}  // namespace assetgen::art
