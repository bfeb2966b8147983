/*
 * Shows one of two neighbouring pictures by status and tests clicks against a rectangle at the
 * sprite's position. setup leaves the button hidden, so a later setStatus must show it.
 */
#include "ui/TitleBarButton.h"

#include "gfx/Image.h"
#include "gfx/ImageSource.h"

void TitleBarButton::setup(int image, int px, int py, int width, int height) {
    normalImage = static_cast<int16_t>(image);
    highlightImage = static_cast<int16_t>(image + 1);
    hitWidth = static_cast<uint16_t>(width);
    hitHeight = static_cast<uint16_t>(height);
    frame = Fixed::fromInt(image);
    x = Fixed::fromInt(px);
    y = Fixed::fromInt(py);
    setStatus(0);
}

void TitleBarButton::setStatus(uint8_t newStatus) {
    status = newStatus;
    if (newStatus == 0) {
        visible = 0;
    } else if (newStatus == 1) {
        visible = 1;
        frame = Fixed::fromInt(normalImage);
    } else if (newStatus == 2) {
        visible = 1;
        frame = Fixed::fromInt(highlightImage);
    }
}

bool TitleBarButton::hitTest(int px, int py, const ImageSource& images) const {
    if (status == 0) return false;
    int width = hitWidth, height = hitHeight;
    // A zero in either dimension means that the size of the picture now shown is used; without a
    // picture it stays zero and nothing is hit.
    if (width == 0 || height == 0) {
        const Image* shown = images.image(frame.toInt());
        if (width == 0) width = shown ? shown->width : 0;
        if (height == 0) height = shown ? shown->height : 0;
    }
    const int left = x.toInt(), top = y.toInt();
    // Right and bottom edges are exclusive: left 10 and width 16 cover 10 to 25.
    return px >= left && px < left + width && py >= top && py < top + height;
}
