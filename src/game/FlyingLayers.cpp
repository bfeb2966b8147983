/*
 * Moves peeled layer pieces through waiting, rising and fading, one step per call, until they are
 * free again. launch fills a piece and starts its wait; stepAll then drives the whole pool, in
 * which free pieces do nothing.
 */
#include "game/FlyingLayers.h"

void FlyingLayer::launch(const Sprite& layer, Fixed speedX, Fixed speedY, Fixed fall, int fade, int wait) {
    sprite.frame = layer.frame;
    sprite.x = layer.x;
    sprite.y = layer.y;
    vx = speedX;
    vy = speedY;
    gravity = fall;
    fadeStep = int16_t(fade);
    delay = int16_t(wait);
    sprite.drawMode = DrawMode::Masked;
    sprite.visible = 1;
    phase = 2;
}

void FlyingLayer::step() {
    switch (phase) {
    case 2:
        if (--delay < 0) phase = 3;
        break;
    case 3:
        sprite.x += vx;
        sprite.y -= vy;
        vy -= gravity;
        // With a raw vy of 256 and raw gravity of 25, ten steps leave 6 and the eleventh gives
        // -19. Gravity is then put back, so the fall starts at 6.
        if (vy.raw >= 0) break;
        vy += gravity;
        sprite.drawMode = DrawMode::MaskedFade;
        sprite.opacity = 255;
        phase = 4;
        break;
    case 4: {
        sprite.x += vx;
        sprite.y += vy;
        vy += gravity;
        const int opacity = sprite.opacity - fadeStep;
        sprite.opacity = uint8_t(opacity < 0 ? 0 : opacity);
        // The piece ends once one more step would use up its opacity: with a fadeStep of 10 that
        // is the 25th falling step, at 5.
        if (opacity > fadeStep) break;
        sprite.drawMode = DrawMode::Masked;
        sprite.visible = 0;
        phase = 0;
        break;
    }
    default: break;
    }
}

void FlyingLayer::clear() {
    phase = 0;
    sprite.visible = 0;
    sprite.drawMode = DrawMode::Masked;
}

Fixed FlyingLayers::sidewaysSpeed(int sizeClass) { return Fixed::fromInt(sizeClass == 2 ? 1 : 2); }
Fixed FlyingLayers::upwardSpeed(int sizeClass) { return Fixed::fromInt(sizeClass == 2 ? 1 : 2); }
Fixed FlyingLayers::gravity() { return Fixed::fromRaw(256 / 10); }

void FlyingLayers::stepAll() {
    for (FlyingLayer& piece : pieces_) piece.step();
}

void FlyingLayers::clear() {
    for (FlyingLayer& piece : pieces_) piece.clear();
}

bool FlyingLayers::busy() const {
    for (const FlyingLayer& piece : pieces_)
        if (piece.busy()) return true;
    return false;
}
