#pragma once
// A font made of one picture per character: character c is drawn with image
// baseImage + map[c - firstChar] of the picture source, and its advance is the
// picture's width (height for vertical text) plus spacing; a space advances by
// spaceWidth + spacing. Lower-case letters use the capitals' pictures. The
// line height is the height of heightChar's picture; with monospace every
// character advances by widthChar's (heightChar's, vertical) picture.
//
// How a laid-out text of advance w and line height h sits around its anchor
// (x, y), by align (for vertical text w and h swap roles):
//   0 x, y, x + w, y + h          3 x, y - h, x + w, y
//   1 centred on (x, y)           4 x - w, y - h, x, y
//   2 x - w, y, x, y + h          5 the rectangle stays; a caption spreads its
//                                   words over it by widening the spaces
#include <array>
#include <cstdint>

#include "gfx/Rect.h"

class Image;
class ImageSource;

struct TextStyle {
    static constexpr int mapSize = 61;  // "!" .. "]"
    static constexpr uint8_t noGlyph = 255;

    uint16_t baseImage = 0;
    uint8_t spaceWidth = 5;
    int8_t spacing = 0;
    uint8_t align = 0;
    bool vertical = false;
    bool monospace = false;
    const ImageSource* images = nullptr;
    std::array<uint8_t, mapSize> map = defaultMap();
    char firstChar = '!';
    char heightChar = 'W';
    char widthChar = 'W';

    static std::array<uint8_t, mapSize> defaultMap();

    // Image number of the character's picture (capitals for lower case);
    // a character without a map entry gives baseImage + 255.
    int glyphImage(char c) const;
    const Image* glyph(char c) const;
    int spaceAdvance() const { return spaceWidth + spacing; }
    // Advance of one character, spaces included.
    int advance(char c) const;
    // Total advance of a text and the number of its spaces.
    int measure(const char* text, int* spaces = nullptr) const;
    int lineHeight() const;
    // Thickness of a vertical text's column: the width of heightChar's picture.
    int columnWidth() const;
};

// The text's rectangle for the style's alignment; previous is kept for align 5.
Rect layOutText(const TextStyle& style, int x, int y, int advance, const Rect& previous);

inline char upperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
