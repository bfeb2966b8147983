#pragma once
// One character of a Caption: a sprite whose status is the caption mode it
// follows. Statuses 0, 4, 10 show the picture as it is; 1, 2, 6 hide it; 3
// shows it fading in from opacity 0 and 5 fading out from 255, by 10 per
// update (8-bit arithmetic, the caption switches mode before it matters);
// 7, 8, 9 leave how it looks alone.
#include "gfx/Sprite.h"

class SpriteList;

class CharSprite : public Sprite {
public:
    static constexpr uint8_t fadeStep = 10;

    CharSprite() { opacity = 255; }
    void setStatus(uint8_t newStatus) override;
    void update() override;
    // Adds the sprite to a renderer's list; false when the list is full.
    virtual bool registerIn(SpriteList& list);

    bool isSpace = false;  // a laid-out space: always hidden, no mode touches it
};
