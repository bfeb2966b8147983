/*
 * Keeps a sprite's frame in step with the button's status and advances it on each update while
 * animating. setup clears the animation, so setAnimation belongs after it, and before status 4 or
 * 5, which loads the countdown from the period. The hit test uses the circle's own centre,
 * independent of the sprite's position.
 */
#include "ui/RoundButton.h"

void RoundButton::setup(int baseImage, int px, int py, int cx, int cy, int r) {
    normalImage = static_cast<int16_t>(baseImage + 1);
    activeImage = static_cast<int16_t>(baseImage);
    frame = Fixed::fromInt(baseImage + 1);
    centreX = static_cast<int16_t>(cx);
    centreY = static_cast<int16_t>(cy);
    radius = static_cast<int16_t>(r);
    radiusSquared = r * r;
    hitBox = Rect{static_cast<int16_t>(cx - r - 1), static_cast<int16_t>(cy - r - 1), static_cast<int16_t>(cx + r + 1),
                  static_cast<int16_t>(cy + r + 1)};
    x = Fixed::fromInt(px);
    y = Fixed::fromInt(py);
    setStatus(0);
    resetAnimation();
}

void RoundButton::setAnimation(int first, int count, Fixed newPeriod, Fixed newStep) {
    animFirst = static_cast<int16_t>(first);
    animCount = static_cast<int16_t>(count);
    period = newPeriod;
    step = newStep;
}

void RoundButton::resetAnimation() {
    animFirst = -1;
    animCount = 0;
    step = Fixed::fromInt(1);
    period = Fixed::fromInt(1);
}

void RoundButton::setStatus(uint8_t newStatus) {
    status = newStatus;
    switch (newStatus) {
        case 0: visible = 0; break;
        case 1:
            visible = 1;
            frame = Fixed::fromInt(normalImage);
            break;
        case 2:
        case 3:
            visible = 1;
            frame = Fixed::fromInt(activeImage);
            break;
        case 4:
        // Visibility is left alone here, so a hidden button must first be given status 1, 2 or 3
        // for its animation to show.
        case 5: countdown = period; break;
        default: break;
    }
}

void RoundButton::update() {
    if (!visible || (status != 4 && status != 5)) return;
    countdown -= step;
    if (countdown > Fixed{}) return;
    // Reloaded rather than added to, so any overshoot is dropped; with period 3 and step 1 the
    // frame moves on every third update.
    countdown = period;
    // First 20 and count 4 give last 23: forwards 23 is followed by 20, backwards 20 by 23.
    const int last = animFirst + animCount - 1;
    if (status == 4) {
        frame += Fixed::fromInt(1);
        if (frame.toInt() > last) frame = Fixed::fromInt(animFirst);
    } else {
        frame -= Fixed::fromInt(1);
        if (frame.toInt() < animFirst) frame = Fixed::fromInt(last);
    }
}

bool RoundButton::hitTest(int px, int py) const {
    if (status == 0 || !hitBox.contains(px, py)) return false;
    const int dx = centreX - px, dy = centreY - py;
    // Comparing squares avoids a root; a point exactly on the circle counts as a hit.
    return dx * dx + dy * dy <= radiusSquared;
}
