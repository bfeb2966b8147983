/*
 * Turns a status into visibility, draw mode and a starting opacity, which update() then moves one
 * step at a time while the status is a fading one.
 */
#include "ui/CharSprite.h"

#include "gfx/SpriteList.h"

void CharSprite::setStatus(uint8_t newStatus) {
    status = newStatus;
    switch (newStatus) {
        case 0:
        case 4:
        case 10:
            visible = 1;
            drawMode = DrawMode::OwnType;
            break;
        case 1:
        case 2:
        case 6:
            visible = 0;
            drawMode = DrawMode::OwnType;
            break;
        case 3:
            visible = 1;
            drawMode = DrawMode::MaskedFade;
            opacity = 0;
            break;
        case 5:
            visible = 1;
            drawMode = DrawMode::MaskedFade;
            opacity = 255;
            break;
        default: break;
    }
}

void CharSprite::update() {
    // Nothing clamps the value: 25 steps from 0 reach 250, and a 26th wraps round to 4.
    if (status == 3) opacity = static_cast<uint8_t>(opacity + fadeStep);
    if (status == 5) opacity = static_cast<uint8_t>(opacity - fadeStep);
}

bool CharSprite::registerIn(SpriteList& list) { return list.append(this) >= 0; }
