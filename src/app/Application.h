#pragma once
// The framework half of the program: it owns the window (through the
// platform), the 24-bit back buffer and the frame pacing, and turns window
// messages into the event hooks below. The game half (GameApplication)
// overrides the hooks; everything the screens may ask of the application
// (present, full screen, minimise, close, drag areas, clipboard, cursor) is
// virtual so that code in lower layers can call it through a pointer.
//
// Main loop: messages are handled as soon as they arrive; when the queue is
// empty the loop waits on it for at most one frame interval, and a frame runs
// once frameIntervalMs (30) have passed since the last one. update() is not
// called while the window is inactive (minimised or without the focus, as the
// desktop reports it), but frames keep being paced, so the first update after
// re-activation is told the whole time since the last frame.
//
// Still frames: once two frames in a row have presented nothing and no
// message came (a board sitting still, a minimised window), a live window's
// loop may sleep up to four frame intervals at once and then runs the frames
// it owes one after the other, before any input that woke it. The game counts
// frames, not time, so every timer in it keeps its length; what changes is
// that something starting on its own (a glint, a hint) shows at most three
// frames late. Any message or presented picture brings back one wake-up per
// frame. Waking costs a sleeping machine far more than a still frame's work.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/FrameTimer.h"
#include "app/GameStatus.h"
#include "gfx/Presenter.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"
#include "platform/Platform.h"

class InputRecorder;

class Application : public Presenter {
public:
    static constexpr int maxDragAreas = 10;

    explicit Application(platform::Platform& platform);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Event hooks; the base versions do nothing.
    virtual bool init() { return false; }
    virtual void shutdown() {}
    virtual void update(int /*elapsedMs*/) {}
    virtual void leftButtonDown(int /*x*/, int /*y*/) {}
    virtual void leftDoubleClick(int /*x*/, int /*y*/) {}
    virtual void rightDoubleClick(int /*x*/, int /*y*/) {}
    virtual void leftButtonUp(int /*x*/, int /*y*/) {}
    virtual void leftDrag(int /*x*/, int /*y*/) {}
    virtual void keyDown(int /*key*/) {}
    virtual void keyUp(int /*key*/) {}
    virtual void character(int /*code*/) {}
    virtual void activate() { inactive_ = false; }
    virtual void deactivate() { inactive_ = true; }
    virtual void mouseMove(int /*x*/, int /*y*/) {}
    virtual void rightButtonDown(int /*x*/, int /*y*/) {}
    virtual void rightButtonUp(int /*x*/, int /*y*/) {}

    // Opens the window, makes the back buffer and calls init(); where the
    // platform can begin the window early, init() runs between beginning it
    // and finishing it. False (after its own message box where it has one)
    // when anything fails; a failed init() has had shutdown() called.
    bool create(std::string_view title, std::string_view className, int width, int height);
    void show();
    int run();  // the main loop; answers the quit code

    // The loop in pieces, for runs driven from outside (headless scripts).
    void beginRun();
    void dispatchPending();       // handles every queued message, no waiting
    bool runUntilFrame();         // handles messages and waits until a frame has run; false after quit
    int endRun();                 // shutdown and clean-up after the quit message
    bool quitRequested() const { return quitRequested_; }

    // The window procedure: one message to the hooks.
    void dispatch(const platform::WindowMessage& message);

    // Services for the screens.
    void present(const Rect& rect) override;
    virtual bool setFullScreen(bool on);
    virtual void minimize(bool restore);
    virtual void close();
    virtual bool addDragArea(const Rect& rect);
    virtual void setCursorState(bool show, bool clip);
    virtual int getClipboardText(char* buffer, int maxLength);
    virtual int setClipboardText(const char* text, int length);
    bool enterFullScreen();
    bool leaveFullScreen();
    void setFrameInterval(int ms) { frameIntervalMs_ = ms; }
    void setShowUpdateTime(bool on) { showUpdateTime_ = on; }

    // --record: every message is written with its frame (not owned; null
    // for none).
    void setRecorder(InputRecorder* recorder) { recorder_ = recorder; }
    // --seed and the script's `seed`: the game deals from this seed.
    virtual void seedGame(uint32_t /*seed*/) {}

    // What a headless run's dump reports; filled in by the game half.
    virtual GameStatus status() const { return {}; }

    // --windowed: full screen requests are answered false and ignored.
    void setFullScreenAllowed(bool allowed) { fullScreenAllowed_ = allowed; }
    // Smoke tests: the loop closes the window itself once this much time has
    // passed, between frames too (a frame due at that moment runs first).
    void closeAfter(uint32_t ms) { closeAfterMs_ = ms; }
    // Lets a still game sleep several frame intervals at once (see the top of
    // this file). Off by default: a script steps the loop frame by frame.
    void setSleepWhileStill(bool on) { sleepWhileStill_ = on; }
    static constexpr int stillFramesBeforeLongSleep = 2;
    static constexpr int longSleepFrames = 4;

    Surface* backBuffer() override { return backBuffer_.get(); }
    platform::Platform& platform() const { return platform_; }
    bool isInactive() const { return inactive_; }
    bool isFullScreen() const { return fullScreen_; }
    bool isCursorShown() const { return cursorShown_; }
    bool isWindowDragActive() const { return windowDragActive_; }
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    int windowX() const { return windowX_; }
    int windowY() const { return windowY_; }
    int dragAreaCount() const { return dragAreaCount_; }
    int frameInterval() const { return frameIntervalMs_; }
    double averageUpdateMs() const { return averageUpdateMs_; }

protected:
    // Start-up found that the game cannot run and has told the player: the
    // window is never shown and the loop ends at once with code 0.
    void quitBeforeStart() {
        quitRequested_ = true;
        quitCode_ = 0;
    }
    // Made in create() once the window is begun (its thread must not exist
    // before); the game half owns the music player.
    virtual void createMusic() {}
    // The music follows the window's activation; the game half owns it.
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    // Called as the second frame begins, so what waits for it never delays
    // the first picture, and a program closed in its first frame never does it.
    virtual void firstFrameShown() {}

private:
    bool openWindow(std::string_view title, int width, int height);
    void onKeyDown(const platform::WindowMessage& message);
    void onKeyUp(int key);
    void onPad(const platform::WindowMessage& message);
    void onLeftButtonDown(int x, int y);
    void onLeftButtonUp(int x, int y);
    void followWindowState();
    void runFrame(uint32_t now, int elapsedMs);
    void measureUpdate(int elapsedMs);
    void followWindowDrag();
    void releaseCursorConfinement();
    bool frameIsDue();
    int framesToSleep() const;
    int untilCloseMs(uint32_t now) const;
    void closeWhenDue(uint32_t now);

    platform::Platform& platform_;
    int16_t clientWidth_ = 0;
    int16_t clientHeight_ = 0;
    int16_t windowX_ = 0;
    int16_t windowY_ = 0;
    bool inactive_ = false;   // minimised_ or not focused_: update() is not called
    bool focused_ = true;     // as the desktop last reported; a desktop that never does leaves it so
    bool minimised_ = false;
    bool cursorShown_ = true;
    bool clipRequested_ = true;
    std::unique_ptr<Surface> backBuffer_;
    uint32_t lastFrameTime_ = 0;
    int frameIntervalMs_ = 30;
    std::string title_;
    FrameTimer updateTimer_;
    double averageUpdateMs_ = 0;
    double updateMsSum_ = 0;
    double updateCount_ = 0;
    bool showUpdateTime_ = true;
    bool windowDragActive_ = false;
    bool leftButtonHeld_ = false;
    int16_t pressX_ = 0;
    int16_t pressY_ = 0;
    bool fullScreen_ = false;
    bool fullScreenAllowed_ = true;
    bool ctrlDown_ = false;
    bool shiftDown_ = false;
    std::array<Rect, maxDragAreas> dragAreas_{};
    int16_t dragAreaCount_ = 0;

    bool quitRequested_ = false;
    int quitCode_ = 0;
    int framesRun_ = 0;  // counts to 2 only
    uint32_t grantedTimerPeriod_ = 0;
    uint32_t runStartedAt_ = 0;
    uint32_t closeAfterMs_ = 0;
    bool closeSent_ = false;
    InputRecorder* recorder_ = nullptr;
    bool sleepWhileStill_ = false;
    int stillFrames_ = 0;    // frames in a row that presented nothing, with no message between
    int sleepFrames_ = 1;    // frame intervals the current wait may span
    uint32_t presents_ = 0;  // pictures presented so far
};

// Creates the 800 x 600 "Pivolta" window and shows it; when that fails, tells
// the player with the "Alert" box and answers false.
bool startApplication(Application& application);

// The entry point's part: start, run. Answers the process exit code: 1 when
// the application could not be started, else 0.
int runApplication(Application& application);
