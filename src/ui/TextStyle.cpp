/*
 * Maps characters to picture numbers and derives the text metrics from the sizes of those
 * pictures. Everything goes through glyphImage: glyph fetches the picture, advance reads its size,
 * and measure adds up the advances. layOutText then turns the total into a rectangle around the
 * anchor.
 */
#include "ui/TextStyle.h"

#include "gfx/Image.h"
#include "gfx/ImageSource.h"

namespace {
int glyphSize(const Image* image, bool vertical) {
    // A missing picture has no size, so such a character advances by the spacing alone.
    if (image == nullptr) return 0;
    return vertical ? image->height : image->width;
}

int16_t edge(int value) { return static_cast<int16_t>(value); }
}  // namespace

std::array<uint8_t, TextStyle::mapSize> TextStyle::defaultMap() {
    std::array<uint8_t, mapSize> map{};
    map.fill(noGlyph);
    auto set = [&map](char c, int offset) { map[static_cast<std::size_t>(c - '!')] = static_cast<uint8_t>(offset); };
    for (char c = 'A'; c <= 'Z'; ++c) set(c, c - 'A');
    for (char c = '0'; c <= '9'; ++c) set(c, 26 + (c - '0'));
    const char punctuation[] = "().,-*:'/";
    // These nine take offsets 36 to 44 in string order, so reordering the string would change
    // which picture each one shows.
    for (int i = 0; punctuation[i] != '\0'; ++i) set(punctuation[i], 36 + i);
    set('@', 46);
    set('\\', 46);
    return map;
}

int TextStyle::glyphImage(char c) const {
    // Going through unsigned char keeps codes above 127 positive, so they fall past the map's end.
    // For 'a' the index is 65 - 33 = 32, the entry of 'A'.
    const int index = static_cast<unsigned char>(upperCase(c)) - static_cast<unsigned char>(firstChar);
    const int offset = (index >= 0 && index < mapSize) ? map[static_cast<std::size_t>(index)] : noGlyph;
    return static_cast<uint16_t>(baseImage + offset);
}

const Image* TextStyle::glyph(char c) const { return images ? images->image(glyphImage(c)) : nullptr; }

int TextStyle::advance(char c) const {
    // Spaces are settled before the monospace rule, so they keep their own width even there.
    if (c == ' ') return spaceAdvance();
    const char reference = vertical ? heightChar : widthChar;
    return glyphSize(glyph(monospace ? reference : c), vertical) + spacing;
}

int TextStyle::measure(const char* text, int* spaces) const {
    int total = 0, spaceCount = 0;
    for (int i = 0; text != nullptr && text[i] != '\0'; ++i) {
        total += advance(text[i]);
        if (text[i] == ' ') ++spaceCount;
    }
    if (spaces) *spaces = spaceCount;
    return total;
}

int TextStyle::lineHeight() const { return glyphSize(glyph(heightChar), true); }
int TextStyle::columnWidth() const { return glyphSize(glyph(heightChar), false); }

Rect layOutText(const TextStyle& style, int x, int y, int advance, const Rect& previous) {
    // The advance runs down the page for vertical text, so it becomes the height.
    const int w = style.vertical ? style.lineHeight() : advance;
    const int h = style.vertical ? advance : style.lineHeight();
    switch (style.align) {
        case 0: return Rect{edge(x), edge(y), edge(x + w), edge(y + h)};
        // The same truncated half is used on both sides: width 7 at x 50 spans 47 to 53.
        case 1: return Rect{edge(x - w / 2), edge(y - h / 2), edge(x + w / 2), edge(y + h / 2)};
        case 2: return Rect{edge(x - w), edge(y), edge(x), edge(y + h)};
        case 3: return Rect{edge(x), edge(y - h), edge(x + w), edge(y)};
        case 4: return Rect{edge(x - w), edge(y - h), edge(x), edge(y)};
        default: return previous;
    }
}
