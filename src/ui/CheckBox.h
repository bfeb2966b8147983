#pragma once
// A check box of the options dialogs: a box picture (base unchecked, base + 1
// checked) with a glyph-image label 8 pixels to its right, vertically centred
// on the box. The hit area covers box and label.
#include <cstdint>

#include "gfx/Rect.h"
#include "ui/Control.h"
#include "ui/TextLabel.h"

struct TextStyle;

class CheckBox : public Control {
public:
    static constexpr int labelGap = 8;

    // Text and style are not owned; the box picture comes from the style's
    // picture source.
    void setup(int px, int py, const char* text, int image, const TextStyle* style);
    void setChecked(bool flag);
    bool hitTest(int px, int py) const override;
    void draw(Image& target, int px, int py) const override;

    bool checked = false;
    int16_t image = 0;
    int16_t baseImage = 0;
    const char* text = nullptr;
    TextLabel label;
    const TextStyle* style = nullptr;
    int16_t labelOffsetY = 0;
    Rect hitBox;
};
