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
//
// A sleep that ran its full time with the connection silent also tells that
// SDL has nothing new to read, as long as nothing was asked of the X server
// since SDL last pumped (a request's reply may bring events along, which
// Xlib then holds without the connection showing them): the next look at
// the events then skips SDL's pump (four reads of the connection and the
// pads' device monitors) and only takes what SDL queued already, e.g. from
// the sound thread. A still game asks nothing of the server, so this is
// its every frame. SDL still pumps at least every pumpGapMs, for what it
// does on its own clock (a delayed focus change, the screen saver's
// keep-alive, a SIGTERM turned into a quit, a pad plugged in).
class WindowSystemWait {
public:
    static constexpr uint32_t pumpGapMs = 100;

    void open(SDL_Window* window);
    // Returns when the window system has input or timeoutMs have passed.
    void wait(uint32_t timeoutMs, bool padsOpen);
    // Whether the direct wait is in use.
    bool direct() const { return fd_ >= 0; }
    // Whether SDL must pump before the events are read at time now (ms);
    // false only right after a silent sleep with no request since the last
    // pump, and never pumpGapMs after it. pumped() follows each pump.
    bool pumpNeeded(uint32_t now);
    void pumped(uint32_t now);

private:
    bool inputBuffered() const;

    int fd_ = -1;
    void* display_ = nullptr;
    using EventsQueued = int (*)(void*, int);
    using NextRequest = unsigned long (*)(void*);
    unsigned long nextRequest() const;

    EventsQueued eventsQueued_ = nullptr;
    NextRequest nextRequest_ = nullptr;
    unsigned long requestAtPump_ = 0;
    bool silent_ = false;  // the last sleep ran out with nothing to read
    bool pumped_ = false;
    uint32_t lastPump_ = 0;
};

}  // namespace platform
