#pragma once
// The proportional, anti-aliased font the screens write their running text
// with. The font picture carries everything: its mask holds the glyph shapes
// (255 background, 0 full ink, values between partial coverage) in rows
// 1..lineHeight, and mask row 0 holds the metrics, little-endian: heightA,
// heightB (u16 each), then for every character code 32..127 four i16 values
// srcX, before, width, after. A glyph is the mask columns srcX - 1 ..
// srcX - 2 + width; drawn at pen x its first column lands on x + before and
// the pen moves on to x + before + width + after. A space moves the pen by
// spaceWidth instead; other codes are skipped.
//
// Texts are drawn whole or not at all vertically: a line that starts outside
// the target or would not fit below y is left out, never clipped. Columns
// beyond the right edge (or left of it, for a glyph with a negative offset)
// are cut. The metrics are copied at init, so a Font costs no allocation.
#include <array>
#include <cstdint>

class Image;

class Font {
public:
    static constexpr int wholeText = 0x7FFFFFFF;

    // Reads the metrics of the font picture (not owned; it must outlive the
    // font). False, and a font that measures 0 and draws nothing, when the
    // picture has no mask wide enough for the metrics row or is shorter than
    // its line height says.
    bool init(const Image* fontImage, uint16_t spaceWidth);
    // The usual set-up of a screen's font: init, then half the line height as
    // the width of a space.
    bool initWithHalfLineSpace(const Image* fontImage);

    void setSpaceWidth(uint16_t width) { spaceWidth_ = width; }
    uint16_t spaceWidth() const { return spaceWidth_; }
    int16_t getLineHeight() const { return lineHeight_; }
    uint16_t heightA() const { return heightA_; }
    uint16_t heightB() const { return heightB_; }
    bool ready() const { return image_ != nullptr; }

    int16_t measure(const char* text) const { return measurePrefix(text, wholeText); }
    // Width of the first count characters (fewer when the text ends first;
    // none for a count of 0 or less).
    int16_t measurePrefix(const char* text, int count) const;

    // Blends the ink into the colour pixels (colour 0x00RRGGBB).
    void draw(Image& target, int x, int y, const char* text, uint32_t colour) const;
    // Only the first count characters (none for a count of 0 or less).
    void drawPrefix(Image& target, int x, int y, const char* text, int count, uint32_t colour) const;
    // Blends with an overall opacity 0..255; the target's mask stays.
    void drawFaded(Image& target, int x, int y, const char* text, uint32_t colour, uint8_t opacity) const;
    // Writes the colour and the glyph coverage into both planes, so a sprite
    // picture prepared fully transparent receives anti-aliased text.
    void drawInto(Image& target, int x, int y, const char* text, uint32_t colour) const;

private:
    struct Glyph {
        int16_t srcX = 0;
        int16_t before = 0;
        int16_t width = 0;
        int16_t after = 0;
    };

    template <typename PixelRule>
    void render(Image& target, int x, int y, const char* text, int count, PixelRule rule) const;
    int advanceOf(unsigned char code) const;

    const Image* image_ = nullptr;
    const uint8_t* glyphMask_ = nullptr;  // mask of the font picture
    int glyphMaskWidth_ = 0;
    uint16_t spaceWidth_ = 0;
    int16_t lineHeight_ = 0;
    uint16_t heightA_ = 0;
    uint16_t heightB_ = 0;
    std::array<Glyph, 96> glyphs_{};
};
