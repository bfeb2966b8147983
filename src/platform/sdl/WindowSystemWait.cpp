#include "platform/sdl/WindowSystemWait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

namespace platform {

void WindowSystemWait::open(SDL_Window* window) {
    fd_ = -1;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // Xlib is reached through SDL's already loaded copy (see RealWindowSize).
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library) return;
    eventsQueued_ = reinterpret_cast<EventsQueued>(SDL_LoadFunction(library, "XEventsQueued"));
    nextRequest_ = reinterpret_cast<NextRequest>(SDL_LoadFunction(library, "XNextRequest"));
    if (!eventsQueued_ || !nextRequest_) return;
    display_ = info.info.x11.display;
    fd_ = ConnectionNumber(info.info.x11.display);
#else
    (void)window;
#endif
}

// Events Xlib has read already, or SDL holds, would not wake a sleep on the
// connection: with them the wait ends at once.
bool WindowSystemWait::inputBuffered() const {
    constexpr int queuedAlready = 0;  // Xlib's QueuedAlready: no reading, no flushing
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE || eventsQueued_(display_, queuedAlready) > 0;
}

void WindowSystemWait::wait(uint32_t timeoutMs, bool padsOpen) {
    silent_ = false;
    if (fd_ < 0 || padsOpen) {
        SDL_WaitEventTimeout(nullptr, int(timeoutMs));
        return;
    }
    if (timeoutMs == 0 || inputBuffered()) return;
    pollfd connection{fd_, POLLIN, 0};
    // Woken or interrupted (a signal): SDL pumps next time.
    silent_ = poll(&connection, 1, int(timeoutMs)) == 0;
}

// Xlib's number for the next request: unchanged means nothing was sent.
unsigned long WindowSystemWait::nextRequest() const { return nextRequest_ ? nextRequest_(display_) : 0; }

bool WindowSystemWait::pumpNeeded(uint32_t now) {
    const bool skip = silent_ && pumped_ && now - lastPump_ < pumpGapMs && nextRequest() == requestAtPump_;
    silent_ = false;
    return !skip;
}

void WindowSystemWait::pumped(uint32_t now) {
    pumped_ = true;
    lastPump_ = now;
    requestAtPump_ = nextRequest();
}

}  // namespace platform
