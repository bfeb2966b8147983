#pragma once
// A line of glyph-image text laid out once and drawn into a picture on
// request (the labels of check boxes and option dialogs). Text and style are
// not owned and must outlive the label.
#include <cstdint>

#include "gfx/Rect.h"

class Image;
struct TextStyle;

class TextLabel {
public:
    void setup(const char* text, int x, int y, const TextStyle* style);
    // Draws with the whole layout moved so the anchor lies at (x, y); the
    // label's own position stays.
    void draw(Image& target, int x, int y) const;

    const Rect& bounds() const { return bounds_; }
    // Extent of the laid-out text (right - left, bottom - top of bounds).
    int width() const { return bounds_.right - bounds_.left; }
    int height() const { return bounds_.bottom - bounds_.top; }
    int advance() const { return width_; }
    int length() const { return length_; }

private:
    uint16_t x_ = 0;
    uint16_t y_ = 0;
    uint8_t length_ = 0;
    int16_t width_ = 0;
    const TextStyle* style_ = nullptr;
    const char* text_ = nullptr;
    Rect bounds_;
};
