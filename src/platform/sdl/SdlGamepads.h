#pragma once
// Game controllers on SDL's GameController layer, with hot-plug: a pad
// plugged in while the game runs is opened at once, an unplugged one is
// closed and its held directions released. Buttons and the left stick
// become PadDown / PadUp messages (platform/PadInput.h).
#include <deque>
#include <vector>

#include "platform/PadInput.h"
#include "platform/WindowMessage.h"

union SDL_Event;
struct _SDL_GameController;

namespace platform {

class SdlGamepads {
public:
    SdlGamepads() = default;
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Starts SDL's controller subsystem; without it the game simply has no
    // pads (pads already connected arrive as device-added events).
    void start();
    bool anyOpen() const { return !open_.empty(); }
    // Answers whether the event was a controller's; its messages are
    // appended to out.
    bool translate(const SDL_Event& event, std::deque<WindowMessage>& out);

private:
    void stick(int axis, int value, std::deque<WindowMessage>& out);
    void releaseStick(std::deque<WindowMessage>& out);

    bool started_ = false;
    std::vector<_SDL_GameController*> open_;
    StickAxis horizontal_;
    StickAxis vertical_;
};

}  // namespace platform
