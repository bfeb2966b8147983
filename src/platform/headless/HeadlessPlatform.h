#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/ZeroedAllocator.h"
#include "platform/audio/AudioDevices.h"

namespace platform {

// The platform without a window: a virtual millisecond clock that moves only
// when told (or while the caller waits on an empty queue), an input queue the
// caller fills, and presents that copy into a frame buffer the caller can save
// as PNG. Message boxes are recorded and echoed to stderr. Every automated run
// of the whole program uses it, so its behaviour must match SdlPlatform's
// wherever the game can tell.
class HeadlessPlatform final : public Platform {
public:
    HeadlessPlatform() = default;

    // Test controls.
    void advance(uint32_t ms) { ticks_ += ms; }
    void post(const WindowMessage& message);
    // A message that arrives at virtual time `at` (posts in time order): a
    // wait on an empty queue ends then, as a window's would.
    void postAt(uint32_t at, const WindowMessage& message);
    void failWindowWith(WindowResult result) { windowFailure_ = result; }
    // Plays a back end that begins its window before the game loads: the
    // window is then made when createWindow finishes it.
    void openWindowsEarly(bool early) { openEarly_ = early; }
    void setClipboardAvailable(bool available) { clipboardAvailable_ = available; }
    void setFullScreenAvailable(bool available) { fullScreenAvailable_ = available; }

    // What happened.
    bool saveFrame(const std::string& path) const;
    using FrameBytes = std::vector<uint8_t, ZeroedAllocator<uint8_t>>;
    const FrameBytes& frame() const { return frame_; }
    int framePitch() const { return width_ * 3; }
    int frameWidth() const { return width_; }
    int frameHeight() const { return height_; }
    long presentCount() const { return presentCount_; }
    const Rect& lastPresented() const { return lastPresented_; }
    const std::vector<std::pair<std::string, std::string>>& messageBoxes() const { return messageBoxes_; }
    const std::string& clipboard() const { return clipboard_; }
    bool windowShown() const { return shown_; }
    int windowsBegun() const { return windowsBegun_; }  // early openings asked for
    bool minimized() const { return minimized_; }  // the game asked to minimise
    bool isFullScreen() const { return fullScreen_; }
    bool cursorShown() const { return cursorShown_; }
    bool cursorConfined() const { return cursorConfined_; }
    const std::vector<Rect>& dragAreas() const { return dragAreas_; }
    const std::string& title() const { return title_; }
    size_t queuedMessages() const { return queue_.size(); }
    int sleeps() const { return sleeps_; }  // waits that let time pass
    // Every call the game made on its sound devices.
    const std::shared_ptr<AudioRecord>& audioRecord() const { return audioRecord_; }

    WindowResult createWindow(std::string_view title, int width, int height) override;
    bool beginCreateWindow(std::string_view, int, int) override {
        if (openEarly_) ++windowsBegun_;
        return openEarly_;
    }
    void showWindow() override { shown_ = true; }
    void setWindowTitle(std::string_view title) override { title_ = title; }
    // Like a desktop that ignores the requests (a tiling window manager): they
    // are only noted. Tests post Minimize and Restore to play a desktop that
    // answers.
    void minimizeWindow() override { minimized_ = true; }
    void restoreWindow() override { minimized_ = false; }
    void requestClose() override { post(WindowMessage::simple(MessageKind::Close)); }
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
    void setDragAreas(const Rect* areas, int count) override { dragAreas_.assign(areas, areas + count); }
    void showCursor(bool show) override { cursorShown_ = show; }
    void confineCursor(bool confine) override { cursorConfined_ = confine; }

    std::unique_ptr<EffectDevice> openEffectDevice() override { return openRecordingEffectDevice(audioRecord_); }
    std::unique_ptr<WaveFallback> openWaveFallback() override { return openRecordingWaveFallback(audioRecord_); }
    std::shared_ptr<MixerDevice> openMixer() override { return openRecordingMixer(audioRecord_); }
    std::unique_ptr<Sequencer> openSequencer() override { return openRecordingSequencer(audioRecord_); }

    // One virtual counter tick is one microsecond of virtual time.
    uint32_t ticks() override { return ticks_; }
    uint64_t counterFrequency() override { return 1000000; }
    uint64_t counterValue() override { return uint64_t(ticks_) * 1000; }
    bool minimumTimerPeriod(uint32_t&) override { return false; }
    bool beginTimerPeriod(uint32_t) override { return false; }
    void endTimerPeriod(uint32_t) override {}

private:
    void takeArrived();

    uint32_t ticks_ = 0;
    WindowResult windowFailure_ = WindowResult::Created;
    std::deque<WindowMessage> queue_;
    std::deque<std::pair<uint32_t, WindowMessage>> arriving_;
    int sleeps_ = 0;
    FrameBytes frame_;
    int width_ = 0;
    int height_ = 0;
    int windowX_ = 0;
    int windowY_ = 0;
    int pointerX_ = 0;
    int pointerY_ = 0;
    long presentCount_ = 0;
    Rect lastPresented_;
    std::vector<std::pair<std::string, std::string>> messageBoxes_;
    std::string clipboard_;
    std::string title_;
    bool clipboardAvailable_ = true;
    bool fullScreenAvailable_ = true;
    bool shown_ = false;
    bool openEarly_ = false;
    int windowsBegun_ = 0;
    bool minimized_ = false;
    bool fullScreen_ = false;
    bool cursorShown_ = true;
    bool cursorConfined_ = false;
    std::vector<Rect> dragAreas_;
    std::shared_ptr<AudioRecord> audioRecord_ = std::make_shared<AudioRecord>();
};

}  // namespace platform
