#pragma once

#include "gfx/Rect.h"

class Surface;

// The application's side of drawing: it owns the back buffer the renderer
// draws into and copies rectangles of it to the window.
class Presenter {
public:
    virtual ~Presenter() = default;
    virtual Surface* backBuffer() = 0;
    // Copies the inclusive rect of the back buffer to the same place on screen.
    virtual void present(const Rect& rect) = 0;
};
