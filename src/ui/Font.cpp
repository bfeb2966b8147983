/*
 * Reads the glyph metrics into a table at init, then moves a pen along the text by that table,
 * both to measure and to draw. The drawing functions differ in the pixel rule they hand to
 * render(), which does the range checks and calls the rule for each pixel that has ink. Until
 * init() succeeds the picture pointer is null, so measuring gives 0 and nothing is drawn. The
 * glyph shapes are not copied, so the picture's mask must stay in place while the font is used.
 */
#include "ui/Font.h"

#include "gfx/Image.h"
#include "ui/PixelPlanes.h"

namespace {
// Two heights of 2 bytes and 96 entries of 8 bytes, so the mask must be at least 772 columns wide.
constexpr int metricsRowBytes = 4 + 8 * 96;
constexpr int firstGlyphCode = 33;
constexpr int lastGlyphCode = 127;

// Put together from single bytes, so neither alignment nor the machine's byte order matters.
uint16_t readU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
int16_t readI16(const uint8_t* p) { return static_cast<int16_t>(readU16(p)); }

struct ColourBytes {
    int blue, green, red;
    explicit ColourBytes(uint32_t colour)
        : blue(static_cast<int>(colour & 0xFF)),
          green(static_cast<int>((colour >> 8) & 0xFF)),
          red(static_cast<int>((colour >> 16) & 0xFF)) {}
};

// Coverage weighs the background: d 200, k 0 and coverage 128 give 100. At 255 the shift by 8
// would give 199 instead of 200, so render() skips such pixels.
uint8_t towardInk(int d, int k, int coverage) { return static_cast<uint8_t>(k + (((d - k) * coverage) >> 8)); }
// The weight is at most 255 * 255 = 65025, a little under 65536, so full opacity comes close to
// the ink colour: d 0 and k 255 give 253.
uint8_t fadedInk(int d, int k, int weight) { return static_cast<uint8_t>(d + (((k - d) * weight) >> 16)); }
}  // namespace

// Starts from an empty font, so a failed call leaves no glyphs or picture from an earlier one.
bool Font::init(const Image* fontImage, uint16_t spaceWidth) {
    *this = Font{};
    spaceWidth_ = spaceWidth;
    if (fontImage == nullptr || fontImage->width < metricsRowBytes || fontImage->height < 1) return false;
    const auto planes = readablePlanes(*fontImage);
    if (planes.mask == nullptr) return false;
    const uint8_t* row = planes.mask;
    heightA_ = readU16(row);
    heightB_ = readU16(row + 2);
    const int lineHeight = heightA_ + heightB_;
    // Row 0 holds the metrics, so a picture 21 rows high has room for a line height of 20. The sum
    // of two 16-bit heights can also exceed what lineHeight_ holds.
    if (lineHeight > fontImage->height - 1 || lineHeight > INT16_MAX) {
        heightA_ = heightB_ = 0;
        return false;
    }
    lineHeight_ = static_cast<int16_t>(lineHeight);
    for (int i = 0; i < 96; ++i) {
        const uint8_t* entry = row + 4 + 8 * i;
        glyphs_[static_cast<std::size_t>(i)] = Glyph{readI16(entry), readI16(entry + 2), readI16(entry + 4),
                                                     readI16(entry + 6)};
    }
    // Set after all checks have passed, since a non-null picture is what marks the font as ready.
    image_ = fontImage;
    glyphMask_ = planes.mask;
    glyphMaskWidth_ = fontImage->width;
    return true;
}

bool Font::initWithHalfLineSpace(const Image* fontImage) {
    const bool ok = init(fontImage, 0);
    // The line height is known only after init(), which is why that call gets 0 first. If it
    // failed, the space stays 0 wide.
    setSpaceWidth(static_cast<uint16_t>(getLineHeight() / 2));
    return ok;
}

int Font::advanceOf(unsigned char code) const {
    if (code == ' ') return spaceWidth_;
    if (code < firstGlyphCode || code > lastGlyphCode) return 0;
    // Codes 33 to 127 map to entries 1 to 95; entry 0 belongs to the space, which was handled
    // above.
    const Glyph& glyph = glyphs_[code - 32u];
    return glyph.before + glyph.width + glyph.after;
}

int16_t Font::measurePrefix(const char* text, int count) const {
    if (text == nullptr || image_ == nullptr || count <= 0) return 0;
    int width = 0;
    for (int i = 0; i < count && text[i] != '\0'; ++i)
        width += advanceOf(static_cast<unsigned char>(text[i]));
    return static_cast<int16_t>(width);
}

template <typename PixelRule>
void Font::render(Image& target, int x, int y, const char* text, int count, PixelRule rule) const {
    if (text == nullptr || image_ == nullptr) return;
    const PixelPlanes planes = writablePlanes(target);
    if (!planes.usable()) return;
    // This settles the vertical range for the whole line, so the loops below need to check columns
    // only.
    if (x < 0 || x >= planes.width || y < 0 || y >= planes.height || y + lineHeight_ > planes.height) return;
    int pen = x;
    for (int i = 0; i < count && text[i] != '\0'; ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (code < firstGlyphCode || code > lastGlyphCode) {
            pen += advanceOf(code);
            continue;
        }
        const Glyph& glyph = glyphs_[code - 32u];
        const int left = pen + glyph.before;
        for (int column = 0; column < glyph.width; ++column) {
            const int dx = left + column;
            const int sx = glyph.srcX - 1 + column;
            // Later columns lie further right, so the glyph is finished here; a column left of the
            // target is merely skipped, as later ones may still be inside.
            if (dx >= planes.width) break;
            if (dx < 0 || sx < 0 || sx >= glyphMaskWidth_) continue;
            for (int row = 0; row < lineHeight_; ++row) {
                const int coverage = glyphMask_[static_cast<std::size_t>(row + 1) * glyphMaskWidth_ + sx];
                if (coverage == 255) continue;
                const int dy = y + row;
                uint8_t* maskByte =
                    planes.mask ? planes.mask + static_cast<std::size_t>(dy) * planes.width + dx : nullptr;
                rule(planes.pixel(dx, dy), maskByte, coverage);
            }
        }
        // Adds up to the same step as advanceOf(), even when columns were cut, so drawn and
        // measured widths agree.
        pen = left + glyph.width + glyph.after;
    }
}

void Font::draw(Image& target, int x, int y, const char* text, uint32_t colour) const {
    drawPrefix(target, x, y, text, wholeText, colour);
}

void Font::drawPrefix(Image& target, int x, int y, const char* text, int count, uint32_t colour) const {
    if (count <= 0) return;
    const ColourBytes k(colour);
    render(target, x, y, text, count, [k](uint8_t* p, uint8_t*, int a) {
        if (a == 0) {
            p[0] = static_cast<uint8_t>(k.blue);
            p[1] = static_cast<uint8_t>(k.green);
            p[2] = static_cast<uint8_t>(k.red);
            return;
        }
        p[0] = towardInk(p[0], k.blue, a);
        p[1] = towardInk(p[1], k.green, a);
        p[2] = towardInk(p[2], k.red, a);
    });
}

void Font::drawFaded(Image& target, int x, int y, const char* text, uint32_t colour, uint8_t opacity) const {
    const ColourBytes k(colour);
    const int alpha = opacity;
    render(target, x, y, text, wholeText, [k, alpha](uint8_t* p, uint8_t*, int a) {
        // 255 - a turns background coverage into an amount of ink. Coverage 55 at opacity 128
        // gives a weight of 25600, which takes 100 towards 200 as far as 139.
        const int weight = (255 - a) * alpha;
        p[0] = fadedInk(p[0], k.blue, weight);
        p[1] = fadedInk(p[1], k.green, weight);
        p[2] = fadedInk(p[2], k.red, weight);
    });
}

void Font::drawInto(Image& target, int x, int y, const char* text, uint32_t colour) const {
    const ColourBytes k(colour);
    render(target, x, y, text, wholeText, [k](uint8_t* p, uint8_t* mask, int a) {
        // The colour goes in at full strength even on glyph edges; the softness is carried by the
        // mask alone, whose old value is replaced.
        p[0] = static_cast<uint8_t>(k.blue);
        p[1] = static_cast<uint8_t>(k.green);
        p[2] = static_cast<uint8_t>(k.red);
        if (mask != nullptr) *mask = static_cast<uint8_t>(a);
    });
}
