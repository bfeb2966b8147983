#pragma once
#include <cstdint>

struct SDL_Window;

namespace platform {

// The sleep between frames. SDL_WaitEventTimeout reads the window system
// twice before it sleeps, although the poll that found the queue empty has
// just done so: a dozen system calls each time, every frame of a still game.
// On X11 the game sleeps on the display connection itself instead, and the
// next poll reads whatever woke it. Elsewhere (Wayland, no window) and while
// a pad is open, whose input arrives on other files, SDL waits as before.
class WindowSystemWait {
public:
    void open(SDL_Window* window);
    // Returns when the window system has input or timeoutMs have passed.
    void wait(uint32_t timeoutMs, bool padsOpen);
    // Whether the direct wait is in use.
    bool direct() const { return fd_ >= 0; }

private:
    bool inputBuffered() const;

    int fd_ = -1;
    void* display_ = nullptr;
    using EventsQueued = int (*)(void*, int);
    EventsQueued eventsQueued_ = nullptr;
};

}  // namespace platform
