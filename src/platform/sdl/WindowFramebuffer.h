#pragma once
// Presenting through the window's own pixels (SDL's window surface, shared
// memory with the X server) rather than through a renderer: the game scales
// and converts only the changed rectangle itself and hands just that part to
// the window system. Sitting still then costs nothing at any window size,
// no graphics driver is loaded (which on a machine without a graphics card
// means no software GL with its compiler, tens of megabytes and a slow
// start), and a frame's cost follows what changed, not the window's size.
//
// Desktops without window surfaces of their own (SDL offers none on some)
// get false from open; the platform then keeps its renderer.
#include <cstdint>
#include <vector>

#include "gfx/Rect.h"
#include "platform/ScaledCopy.h"

struct SDL_Window;
struct SDL_Surface;

namespace platform {

class WindowFramebuffer {
public:
    bool open(SDL_Window* window, int pictureWidth, int pictureHeight);
    bool isOpen() const { return window_ != nullptr; }

    // Copies the inclusive rect of the picture (already clipped to it) into
    // the window's pixels and queues it for send(). After the window changed
    // size the whole picture goes out, with black bars around it. False when
    // the window has no surface just now.
    bool present(const uint8_t* bits, int pitch, const Rect& rect);
    // Hands every queued rectangle to the window system in one update: each
    // update waits for the X server once, so the pieces a frame presents
    // (a glint along a row) cost one round trip, not one each.
    bool send();
    int queuedRects() const { return queuedCount_; }
    bool wholeQueued() const { return wholeQueued_; }
    // The same into the window's pixels only, for a window not yet shown:
    // what an unmapped window is sent is lost, and showing it sends all.
    bool draw(const uint8_t* bits, int pitch, const Rect& rect);
    // Shows again what the window surface holds (an exposed window).
    void refresh();

private:
    SDL_Surface* currentSurface();
    bool write(const uint8_t* bits, int pitch, const Rect& rect, bool send);

    SDL_Window* window_ = nullptr;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    int surfaceWidth_ = -1;
    int surfaceHeight_ = -1;
    bool direct_ = false;              // the surface's pixels are 0x00RRGGBB words
    std::vector<uint32_t> staging_;    // otherwise: scaled here, converted by SDL
    ScaledCopy copy_;
    // Window rectangles presented since the last send, or the whole window.
    static constexpr int kQueueSize = 32;
    WindowRect queued_[kQueueSize];
    int queuedCount_ = 0;
    bool wholeQueued_ = false;
};

}  // namespace platform
