#pragma once
// A glyph-image font for the tests: base image 100, capitals 8 x 12 ("W"
// 10 x 12), digits 7 x 12, "-" 5 x 12, and the no-glyph picture (base + 255)
// 4 x 12. Each glyph is a masked picture of its own colour: 0x0100 * image.
#include "UiTestSupport.h"
#include "ui/TextStyle.h"

namespace uitest {

inline constexpr int glyphBase = 100;

inline uint32_t glyphColour(int image) { return uint32_t(image) * 0x0100; }

inline void addGlyphPictures(TestImages& images) {
    auto add = [&images](int offset, int w, int h) {
        const int index = glyphBase + offset;
        images.put(index, solidImage(w, h, glyphColour(index), DrawMode::Masked, 0));
    };
    for (int letter = 0; letter < 26; ++letter) add(letter, letter == 'W' - 'A' ? 10 : 8, 12);
    for (int digit = 0; digit < 10; ++digit) add(26 + digit, 7, 12);
    add(40, 5, 12);
    add(255, 4, 12);
}

inline TextStyle glyphStyle(const TestImages& images, uint8_t align = 0) {
    TextStyle style;
    style.baseImage = glyphBase;
    style.spaceWidth = 5;
    style.spacing = 1;
    style.align = align;
    style.images = &images;
    return style;
}

}  // namespace uitest
