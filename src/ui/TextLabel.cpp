/*
 * Measures a text once in setup and later draws it glyph by glyph, moving the stored bounds by the
 * distance between the requested anchor and the original one. The pen runs along the text, down
 * for vertical styles and right otherwise.
 */
#include "ui/TextLabel.h"

#include "gfx/Image.h"
#include "ui/ImageCopy.h"
#include "ui/TextHelpers.h"
#include "ui/TextStyle.h"

void TextLabel::setup(const char* text, int x, int y, const TextStyle* style) {
    text_ = text;
    x_ = static_cast<uint16_t>(x);
    y_ = static_cast<uint16_t>(y);
    style_ = style;
    length_ = static_cast<uint8_t>(textLength(text));
    if (style_ == nullptr) return;
    width_ = static_cast<int16_t>(style_->measure(text));
    // The old bounds go in as well, because align 5 hands them back unchanged.
    bounds_ = layOutText(*style_, x, y, width_, bounds_);
}

void TextLabel::draw(Image& target, int x, int y) const {
    if (style_ == nullptr || text_ == nullptr) return;
    const int dx = x - x_, dy = y - y_;
    const int left = bounds_.left + dx, top = bounds_.top + dy;
    const int column = style_->columnWidth();
    int pen = style_->vertical ? top : left;
    for (int i = 0; text_[i] != '\0'; ++i) {
        const char c = text_[i];
        if (c != ' ') {
            if (const Image* glyph = style_->glyph(c)) {
                if (!style_->vertical) {
                    blendImage(target, *glyph, pen, top);
                } else {
                    int gx = left;
                    // Narrow glyphs are centred in the column: a 6-pixel glyph in a 12-pixel
                    // column moves right by 3.
                    if (style_->align == 1) gx = left + (column - glyph->width) / 2;
                    if (style_->align == 2 || style_->align == 4) gx = left + column - glyph->width;
                    blendImage(target, *glyph, gx, pen);
                }
            }
        }
        // Advances for spaces and missing glyphs too, matching the sum that measure made.
        pen += style_->advance(c);
    }
}
