#pragma once
// A button of the game's own title bar: a sprite with one picture per state
// and a rectangular hit area. Like every widget it only keeps its state and
// answers hit tests; the owning screen changes the state on hover, press and
// release and acts on the click.
//   status 0 hidden, 1 normal picture, 2 highlighted picture (normal + 1).
#include <cstdint>

#include "gfx/Sprite.h"

class ImageSource;

class TitleBarButton : public Sprite {
public:
    // hitWidth / hitHeight 0 mean the size of the picture being shown.
    void setup(int image, int x, int y, int hitWidth, int hitHeight);
    void setStatus(uint8_t newStatus) override;
    void update() override {}

    // The inclusive rectangle of the hit size at the sprite's position.
    bool hitTest(int px, int py, const ImageSource& images) const;

    int16_t normalImage = 0;
    int16_t highlightImage = 0;
    uint16_t hitWidth = 0;
    uint16_t hitHeight = 0;
};
