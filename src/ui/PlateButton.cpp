/*
 * Lays three pictures side by side, cap, caption and cap, and derives the clickable rectangle from
 * their sizes. setup has to come first, since it stores the picture source and base caption that
 * setState and draw rely on; it leaves the state as it was.
 */
#include "ui/PlateButton.h"

#include "gfx/Image.h"
#include "gfx/ImageSource.h"
#include "ui/ImageCopy.h"

namespace {
const Image* pictureOf(const ImageSource* images, int index) { return images ? images->image(index) : nullptr; }
int widthOf(const Image* image) { return image ? image->width : 0; }
}  // namespace

void PlateButton::setup(int captionImage, int px, int py, const ImageSource* images) {
    baseImage = image = static_cast<int16_t>(captionImage);
    x = static_cast<int16_t>(px);
    y = static_cast<int16_t>(py);
    store = images;
    const Image* caption = pictureOf(store, captionImage);
    const int width = widthOf(pictureOf(store, leftCapImage)) + widthOf(pictureOf(store, rightCapImage)) +
                      widthOf(caption);
    const int height = caption ? caption->height : 0;
    // Right and bottom are the last pixels inside: at x 100 with a total width of 80, right is
    // 179.
    hitBox = Rect{x, y, static_cast<int16_t>(px + width - 1), static_cast<int16_t>(py + height - 1)};
}

void PlateButton::setState(uint8_t newState) {
    state = newState;
    // Counted from baseImage, not the current image, so repeated calls do not drift: base 40 in
    // state 2 gives 41.
    if (newState >= 1 && newState <= 3) image = static_cast<int16_t>(baseImage + newState - 1);
}

void PlateButton::draw(Image& target, int px, int py) const {
    if (state == 0) return;
    const Image* leftCap = pictureOf(store, leftCapImage);
    const Image* caption = pictureOf(store, image);
    const Image* rightCap = pictureOf(store, rightCapImage);
    int pen = px;
    if (leftCap) blendImage(target, *leftCap, pen, py);
    pen += widthOf(leftCap);
    if (caption) copyImage(target, *caption, pen, py);
    pen += widthOf(caption);
    if (rightCap) blendImage(target, *rightCap, pen, py);
}
