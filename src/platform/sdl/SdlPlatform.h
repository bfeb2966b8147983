#pragma once
#include <bitset>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/WindowPlatform.h"
#include "platform/sdl/SdlGamepads.h"
#include "platform/sdl/SdlLifetime.h"
#include "platform/sdl/WindowFramebuffer.h"
#include "platform/sdl/WindowSystemWait.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform {

// The platform on SDL2: a borderless window whose own pixels receive each
// changed rectangle, scaled and converted by the game (WindowFramebuffer);
// where the desktop offers no such surface, an accelerated (or software)
// renderer with the back buffer streamed into one BGR24 texture. Desktop full
// screen with the picture scaled and letter-boxed, window dragging through
// the window manager (SDL_SetWindowHitTest), and SDL's clocks and clipboard.
//
// The window opens at a whole multiple of the picture (platform/Scaling.h)
// and the picture is scaled with nearest sampling. Where the
// picture lands is worked out from the window's actual size at every present
// and every pointer event, never from the size asked for, because a desktop
// may leave a full-screen or resize request undone.
//
// SDL's video starts early (beginCreateWindow): on X that is the connection,
// its extensions and the input method with the locale's Compose table, most
// of the window's start-up. It starts on the game's thread while that is
// still the process's only one: once a second thread exists, every character
// the C library reads through stdio takes a lock, and Xlib reads the Compose
// table (half a megabyte for UTF-8) one character at a time, so reading it
// on a helper thread beside the loading game cost several times what it
// costs here. The window itself is made when first needed, after the game
// has loaded; every method that touches the window first finishes it. SDL
// sets the process's C locale for the input method and puts it back before
// anything else runs.
class SdlPlatform final : public WindowPlatform {
public:
    SdlPlatform();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    WindowResult createWindow(std::string_view title, int width, int height) override;
    bool beginCreateWindow(std::string_view title, int width, int height) override;
    void showWindow() override;
    void setWindowTitle(std::string_view title) override;
    void minimizeWindow() override;
    void restoreWindow() override;
    void requestClose() override;
    void centreWindow(int& x, int& y) override;
    void moveWindow(int x, int y) override;
    void cursorPosition(int& x, int& y) override;

    bool pollMessage(WindowMessage& message) override;
    void waitForMessage(uint32_t timeoutMs) override;

    bool clipboardText(std::string& text) override;
    bool setClipboardText(std::string_view text) override;
    void showMessageBox(std::string_view caption, std::string_view text) override;

    void present(const uint8_t* bits, int pitch, int width, int height, const Rect& rect) override;
    bool setFullScreen(bool on) override;
    void setDragAreas(const Rect* areas, int count) override;
    void showCursor(bool show) override;
    void confineCursor(bool confine) override;

    std::unique_ptr<EffectDevice> openEffectDevice() override;
    std::unique_ptr<WaveFallback> openWaveFallback() override;
    std::shared_ptr<MixerDevice> openMixer() override;
    std::unique_ptr<Sequencer> openSequencer() override;
    void firstFrameShown() override;

    uint32_t ticks() override;
    uint64_t counterFrequency() override;
    uint64_t counterValue() override;
    bool minimumTimerPeriod(uint32_t& periodMs) override;
    bool beginTimerPeriod(uint32_t periodMs) override;
    void endTimerPeriod(uint32_t periodMs) override;

    void setUnattended(bool unattended) override { unattended_ = unattended; }
    void setWindowScale(int scale) override { requestedScale_ = scale; }
    // The scale the window opened at (1 before it exists).
    int windowScale() const { return windowScale_; }
    // For tests that play the desktop resizing the window.
    SDL_Window* sdlWindow() const { return window_; }
    long presentCount() const override { return presentCount_; }
    bool isDragPointOnWindow(int x, int y) const;
    // The picture pixel under a window point; false in the bars or outside.
    bool pictureFromWindow(int windowX, int windowY, int& x, int& y) const;

private:
    void setVideoHints();
    WindowResult makeWindow(const std::string& title, int width, int height);
    void finishOpening();
    void readEvents();
    void translate(const SDL_Event& event);
    void translateWindowEvent(const SDL_Event& event);
    void translateKey(const SDL_Event& event);
    void translateButton(const SDL_Event& event);
    void translateText(const SDL_Event& event);
    void presentWhole();
    int openingScale() const;
    void checkFullScreenTookEffect();
    void coverDisplay();
    bool pushPointer(MessageKind kind, int windowX, int windowY, MouseButton button = MouseButton::Left);
    WindowMessage wholePicturePaint() const;

    // First: made before and ended after every other part of SDL.
    SdlLifetime lifetime_;
    // A window begun (beginCreateWindow) and not yet made.
    bool openingPending_ = false;
    bool openingBegun_ = false;
    std::string openingTitle_;
    int openingWidth_ = 0;
    int openingHeight_ = 0;
    WindowResult openResult_ = WindowResult::NoWindowSystem;
    bool videoStarted_ = false;
    bool shown_ = false;  // showWindow has run
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    // The usual way to the screen; the renderer and texture only exist
    // where the desktop offers no window surface.
    WindowFramebuffer framebuffer_;
    WindowSystemWait waiter_;
    int width_ = 0;
    int height_ = 0;
    bool fullScreen_ = false;
    // A full-screen request is checked once, a moment after it was made:
    // when the desktop left the window as it was (no window manager), the
    // window is moved over the whole display instead.
    bool fullScreenUnchecked_ = false;
    uint32_t fullScreenAskedAt_ = 0;
    bool coveringDisplay_ = false;
    int requestedScale_ = 0;
    int windowScale_ = 1;
    int display_ = 0;  // the display the window opened on
    bool unattended_ = false;
    long presentCount_ = 0;
    std::deque<WindowMessage> pending_;
    // The last key press (SDL keycode and modifiers), which decides about the
    // text it types; and the virtual keys whose press was kept from the game
    // (Alt, Alt+key, F10), whose release is then kept too.
    int32_t lastPressedKey_ = 0;
    uint16_t lastPressedMod_ = 0;
    std::bitset<256> withheldPresses_;
    struct Press {
        bool seen = false;  // until then SDL's count alone decides
        int x = 0;
        int y = 0;
    };
    Press lastPress_[2];  // left, right: where the button last went down
    std::vector<Rect> dragAreas_;
    SdlGamepads gamepads_;
};

}  // namespace platform
