#pragma once
#include <bitset>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/Platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform {

// The platform on SDL2: a borderless window with an accelerated (or software)
// renderer, the back buffer streamed into one BGR24 texture, desktop full
// screen with the picture scaled and letter-boxed, window dragging through
// the window manager (SDL_SetWindowHitTest), and SDL's clocks and clipboard.
class SdlPlatform final : public Platform {
public:
    SdlPlatform() = default;
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    WindowResult createWindow(std::string_view title, int width, int height) override;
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

    uint32_t ticks() override;
    uint64_t counterFrequency() override;
    uint64_t counterValue() override;
    bool minimumTimerPeriod(uint32_t& periodMs) override;
    bool beginTimerPeriod(uint32_t periodMs) override;
    void endTimerPeriod(uint32_t periodMs) override;

    // Unattended runs (smoke tests) must not wait for a click on a message
    // box; their boxes go to stderr instead.
    void setUnattended(bool unattended) { unattended_ = unattended; }
    // Frames that reached the screen; the smoke test reports it.
    long presentCount() const { return presentCount_; }
    bool isDragPointOnWindow(int x, int y) const;

private:
    void translate(const SDL_Event& event);
    void translateWindowEvent(const SDL_Event& event);
    void translateKey(const SDL_Event& event);
    void translateButton(const SDL_Event& event);
    void translateText(const SDL_Event& event);
    void presentWhole();
    WindowMessage wholePicturePaint() const;

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool fullScreen_ = false;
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
};

}  // namespace platform
