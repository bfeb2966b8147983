#pragma once
#include "platform/Platform.h"

namespace platform {

// A platform with a real window: what the program sets up on it besides the
// common interface. The window module (WindowModule.h) hands out one of these,
// so the program reaches the SDL back end without seeing its type.
class WindowPlatform : public Platform {
public:
    // Unattended runs (smoke tests) must not wait for a click on a message
    // box; their boxes go to stderr instead.
    virtual void setUnattended(bool unattended) = 0;
    // A whole window scale chosen by the player; 0 lets the desktop's size
    // decide. Takes effect at createWindow.
    virtual void setWindowScale(int scale) = 0;
    // Frames that reached the screen; the smoke test reports it.
    virtual long presentCount() const = 0;
};

}  // namespace platform
