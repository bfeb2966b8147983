#pragma once
// A sprite whose picture was redrawn in place (a canvas) looks unchanged to
// the renderer, which compares only position, frame, visibility and opacity.
// Making its last drawn frame differ forces the next pass to redraw it whole,
// old and new rectangles both.
#include "gfx/Sprite.h"

inline void markRedrawn(Sprite& sprite) { sprite.prevFrame = Fixed::fromInt(sprite.frame.toInt() + 1); }

inline void placeSprite(Sprite& sprite, int image, int x, int y) {
    sprite.frame = Fixed::fromInt(image);
    sprite.x = Fixed::fromInt(x);
    sprite.y = Fixed::fromInt(y);
}
