/*
 * Lays out a box picture and its label in setup(), which has to run first; draw() then repeats the
 * same offsets from whatever position it is given.
 */
#include "ui/CheckBox.h"

#include <algorithm>

#include "gfx/Image.h"
#include "gfx/ImageSource.h"
#include "ui/ImageCopy.h"
#include "ui/TextStyle.h"

namespace {
const Image* pictureOf(const TextStyle* style, int index) {
    return (style && style->images) ? style->images->image(index) : nullptr;
}
}  // namespace

void CheckBox::setup(int px, int py, const char* labelText, int boxImage, const TextStyle* labelStyle) {
    x = static_cast<int16_t>(px);
    y = static_cast<int16_t>(py);
    text = labelText;
    baseImage = image = static_cast<int16_t>(boxImage);
    style = labelStyle;
    label.setup(labelText, px, py, labelStyle);

    const Image* box = pictureOf(style, baseImage);
    const int boxWidth = box ? box->width : 0, boxHeight = box ? box->height : 0;
    // A box 20 high with a label 14 high gives 3; a label 26 high gives -3, which moves it up.
    labelOffsetY = static_cast<int16_t>((boxHeight - label.height()) / 2);
    const int width = label.width() + boxWidth + labelGap;
    const int height = std::max(label.height(), boxHeight);
    // The 2 is the same as draw() adds to the label; with an offset of -3 the hit area starts at
    // py - 1.
    const int top = std::min(py, py + labelOffsetY + 2);
    hitBox = Rect{x, static_cast<int16_t>(top), static_cast<int16_t>(px + width - 1),
                  static_cast<int16_t>(top + height - 1)};
}

void CheckBox::setChecked(bool flag) {
    // Without this return, a repeated call would move the picture number a second step.
    if (flag == checked) return;
    checked = flag;
    image = static_cast<int16_t>(image + (flag ? 1 : -1));
}

bool CheckBox::hitTest(int px, int py) const { return !isHidden() && hitBox.contains(px, py); }

void CheckBox::draw(Image& target, int px, int py) const {
    if (isHidden()) return;
    const Image* box = pictureOf(style, image);
    const int boxWidth = box ? box->width : 0;
    if (box) blendImage(target, *box, px, py);
    label.draw(target, px + boxWidth + labelGap, py + labelOffsetY + 2);
}
