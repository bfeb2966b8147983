#pragma once
// The platform boundary. Everything the game needs from the operating system
// apart from files goes through this one interface: a borderless 800 x 600
// window, its event queue (already translated into WindowMessage, with
// Windows virtual-key codes, so the game's input logic is the same on every
// back end), the millisecond clock and high-resolution counter, the
// clipboard, message boxes, copying a rectangle of the 24-bit back buffer to
// the screen, full screen, the cursor, the areas by which the window can be
// dragged, and the back end's sound devices (platform/audio). The game above
// it never sees a native handle or an SDL type.
//
// Two implementations: SdlPlatform (sdl/) for play, and HeadlessPlatform
// (headless/) with a virtual clock, a scripted input queue, a frame buffer
// that can be saved as PNG and sound devices that only keep a log, for
// automated runs of the whole program. Policy lives above this line: how a
// key press becomes KEY_COPY, whether a press drags the window or reaches the
// game, when frames run. Below it there is only mechanism, so a back end
// stays small and both behave the same.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/Rect.h"
#include "platform/Clock.h"
#include "platform/WindowMessage.h"
#include "platform/audio/EffectDevice.h"
#include "platform/audio/MixerDevice.h"
#include "platform/audio/Sequencer.h"

namespace platform {

enum class WindowResult { Created, NoWindowSystem, NoWindow };

class Platform : public Clock {
public:
    // Opens the window hidden, without caption or border, width x height
    // pixels of picture. NoWindowSystem when the video system cannot start.
    virtual WindowResult createWindow(std::string_view title, int width, int height) = 0;
    // Starts opening that window where the back end can (its window system's
    // start), before the game loads and before the game has started any
    // thread; true when it did. createWindow then finishes it and answers as
    // ever, and anything else asked of the window in between finishes it
    // first.
    virtual bool beginCreateWindow(std::string_view /*title*/, int /*width*/, int /*height*/) { return false; }
    virtual void showWindow() = 0;
    virtual void setWindowTitle(std::string_view title) = 0;
    virtual void minimizeWindow() = 0;
    virtual void restoreWindow() = 0;
    // Queues a Close message, as the window manager's close button would.
    virtual void requestClose() = 0;

    // Window placement in screen pixels. Some window systems do not let a
    // program place its window; moving then does nothing.
    virtual void centreWindow(int& x, int& y) = 0;
    virtual void moveWindow(int x, int y) = 0;
    // The pointer in picture coordinates, also outside the window.
    virtual void cursorPosition(int& x, int& y) = 0;

    // Takes the next queued message; false when the queue is empty.
    virtual bool pollMessage(WindowMessage& message) = 0;
    // Returns when a message is waiting or timeoutMs have passed.
    virtual void waitForMessage(uint32_t timeoutMs) = 0;

    // Clipboard text in Latin-1. False when the clipboard cannot be reached.
    virtual bool clipboardText(std::string& text) = 0;
    virtual bool setClipboardText(std::string_view text) = 0;

    virtual void showMessageBox(std::string_view caption, std::string_view text) = 0;

    // Copies rect of a 24-bit picture (bytes blue, green, red; rows pitch
    // bytes apart, top row first) to the same place on screen. Only the part
    // of rect inside width x height is copied.
    virtual void present(const uint8_t* bits, int pitch, int width, int height, const Rect& rect) = 0;

    // Full screen shows the picture scaled to the whole display with its
    // aspect kept. False when it could not be had; the window stays as it was.
    virtual bool setFullScreen(bool on) = 0;

    // A press inside one of these (platform::isDragPoint) moves the window
    // and never reaches the game. The array is copied.
    virtual void setDragAreas(const Rect* areas, int count) = 0;
    virtual void showCursor(bool show) = 0;
    virtual void confineCursor(bool confine) = 0;

    // Sound output. Null (or a device that plays nothing) when the machine has
    // none; the game then stays silent.
    virtual std::unique_ptr<EffectDevice> openEffectDevice() = 0;
    virtual std::unique_ptr<WaveFallback> openWaveFallback() = 0;
    virtual std::shared_ptr<MixerDevice> openMixer() = 0;
    virtual std::unique_ptr<Sequencer> openSequencer() = 0;

    // The first frame is on screen: the back end may now start what that
    // frame did not need (the window's sound output).
    virtual void firstFrameShown() {}
};

}  // namespace platform
