#pragma once
// What the screens ask of the window they live in, beyond drawing (which
// goes through the Presenter): full screen, minimising, closing and the
// strip of the title bar by which the player drags the window. The
// application implements it; tests record the calls.
#include "gfx/Rect.h"

class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    // False when the display refused; the caller's setting stays as chosen.
    virtual bool setFullScreen(bool on) = 0;
    virtual void minimize() = 0;
    // Asks the window to close; the main loop ends and exit() follows.
    virtual void close() = 0;
    virtual bool addDragArea(const Rect& rect) = 0;
};
