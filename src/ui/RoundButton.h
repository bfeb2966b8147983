#pragma once
// A round button of the in-game side panel: a sprite with a circular hit area
// and, optionally, a looping frame animation.
//   status 0 hidden; 1 normal picture (base + 1); 2, 3 active picture (base);
//   4 animating forward, 5 backward (both restart the frame countdown and
//   keep the current picture and visibility).
// Each update takes step off the countdown; when it runs out it is reloaded
// with period and the picture moves one frame, wrapping within
// animFirst .. animFirst + animCount - 1.
#include <cstdint>

#include "gfx/Fixed.h"
#include "gfx/Rect.h"
#include "gfx/Sprite.h"

class RoundButton : public Sprite {
public:
    void setup(int baseImage, int x, int y, int centreX, int centreY, int radius);
    void setAnimation(int first, int count, Fixed period, Fixed step);
    void resetAnimation();
    void setStatus(uint8_t newStatus) override;
    void update() override;

    bool hitTest(int px, int py) const;

    int16_t normalImage = 0;
    int16_t activeImage = 0;
    int16_t animFirst = -1;
    int16_t animCount = 0;
    Fixed countdown;
    Fixed period = Fixed::fromInt(1);
    Fixed step = Fixed::fromInt(1);
    int16_t centreX = 0;
    int16_t centreY = 0;
    int16_t radius = 0;
    int32_t radiusSquared = 0;  // wider than the radius, so large circles cannot wrap
    Rect hitBox;
};
