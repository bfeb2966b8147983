#include "app/Application.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "app/InputRecorder.h"
#include "platform/DragAreas.h"
#include "platform/PadInput.h"
#include "platform/KeyAction.h"
#include "platform/TickCount.h"
#include "platform/VirtualKeys.h"

using platform::MessageKind;
using platform::MouseButton;
using platform::WindowMessage;

namespace {

// The clipboard keys arrive through keyDown in place of the key pressed.
int clipboardKeyFor(int key, bool ctrlDown, bool shiftDown) {
    if (ctrlDown) {
        if (key == 'C' || key == vk::Insert) return KEY_COPY;
        if (key == 'V') return KEY_PASTE;
        if (key == 'X') return KEY_CUT;
    } else if (shiftDown) {
        if (key == vk::Insert) return KEY_PASTE;
        if (key == vk::Delete) return KEY_CUT;
    }
    return key;
}

}  // namespace

Application::Application(platform::Platform& platform)
    : platform_(platform), updateTimer_(true, platform) {
    platform::setTickClock(&platform_);
}

Application::~Application() { platform::setTickClock(nullptr); }

bool Application::create(std::string_view title, std::string_view /*className*/, int width, int height) {
    // Where the window can be begun, the game loads before it is finished;
    // elsewhere init never runs without a window. It is begun before the
    // music's thread exists: the window system's start reads large files
    // through stdio, which locks every character once a process has threads.
    const bool opening = platform_.beginCreateWindow(title, width, height);
    createMusic();
    if (!opening && !openWindow(title, width, height)) return false;
    title_ = title;
    clientWidth_ = int16_t(width);
    clientHeight_ = int16_t(height);
    backBuffer_ = Surface::create(width, height, 24);
    // Everything after this draws into the back buffer; without one there is
    // no game to start.
    if (!backBuffer_ || !backBuffer_->bits()) return false;
    platform_.setDragAreas(dragAreas_.data(), dragAreaCount_);
    if (!init()) {
        shutdown();
        return false;
    }
    // A window that failed to open ends the start before the game ran: no
    // shutdown, so nothing loaded is saved back.
    if (opening && !openWindow(title, width, height)) return false;
    int x = 0, y = 0;
    platform_.centreWindow(x, y);
    windowX_ = int16_t(x);
    windowY_ = int16_t(y);
    return true;
}

bool Application::openWindow(std::string_view title, int width, int height) {
    switch (platform_.createWindow(title, width, height)) {
        case platform::WindowResult::NoWindowSystem:
            platform_.showMessageBox("Error", "Can't register window class");
            return false;
        case platform::WindowResult::NoWindow:
            platform_.showMessageBox("Error", "Can't create window");
            return false;
        case platform::WindowResult::Created: break;
    }
    return true;
}

void Application::show() {
    if (quitRequested_) return;  // ended before the start: nothing to show
    present(Rect{0, 0, int16_t(clientWidth_ - 1), int16_t(clientHeight_ - 1)});
    platform_.showWindow();
}

int Application::run() {
    beginRun();
    while (runUntilFrame()) {
    }
    return endRun();
}

void Application::beginRun() {
    uint32_t period = 0;
    if (platform_.minimumTimerPeriod(period) && platform_.beginTimerPeriod(period)) grantedTimerPeriod_ = period;
    lastFrameTime_ = runStartedAt_ = platform_.ticks();
}

void Application::dispatchPending() {
    WindowMessage message;
    while (!quitRequested_ && platform_.pollMessage(message)) dispatch(message);
}

bool Application::runUntilFrame() {
    WindowMessage message;
    while (!quitRequested_) {
        if (platform_.pollMessage(message)) {
            dispatch(message);
            continue;
        }
        const uint32_t now = platform_.ticks();
        sleepFrames_ = framesToSleep();
        const int untilDue =
            std::min(sleepFrames_ * frameIntervalMs_ - int32_t(now - lastFrameTime_), untilCloseMs(now));
        platform_.waitForMessage(uint32_t(untilDue > 0 ? untilDue : 0));
        if (frameIsDue()) return true;
        closeWhenDue(platform_.ticks());
    }
    return false;
}

// A smoke test's time may end between two frames; the loop then wakes for it
// rather than for the next frame, so a run closes when its time is up.
int Application::untilCloseMs(uint32_t now) const {
    if (closeAfterMs_ == 0 || closeSent_) return std::numeric_limits<int>::max();
    const uint32_t passed = now - runStartedAt_;
    return passed >= closeAfterMs_ ? 0 : int(closeAfterMs_ - passed);
}

void Application::closeWhenDue(uint32_t now) {
    if (untilCloseMs(now) != 0) return;
    closeSent_ = true;
    close();
}

int Application::framesToSleep() const {
    return sleepWhileStill_ && stillFrames_ >= stillFramesBeforeLongSleep ? longSleepFrames : 1;
}

// After a long sleep the frames it passed over run back to back, each one
// interval after the last; a wait that overran for any other reason (a busy
// machine, a suspended one) still gives one frame, as always.
bool Application::frameIsDue() {
    const uint32_t now = platform_.ticks();
    const int elapsed = int32_t(now - lastFrameTime_);
    if (elapsed < frameIntervalMs_) return false;
    const int owed = std::min(elapsed / frameIntervalMs_, sleepFrames_);
    sleepFrames_ = 1;
    for (int frame = 1; frame < owed; ++frame) runFrame(lastFrameTime_ + uint32_t(frameIntervalMs_), frameIntervalMs_);
    runFrame(now, int32_t(now - lastFrameTime_));
    return true;
}

void Application::runFrame(uint32_t now, int elapsedMs) {
    lastFrameTime_ = now;
    // The second frame is due: the first one is on screen.
    if (framesRun_ == 1) {
        platform_.firstFrameShown();
        firstFrameShown();
    }
    if (framesRun_ < 2) ++framesRun_;
    // A recording counts the frames the game is updated in: a replay runs
    // exactly those, whatever the window's focus did meanwhile.
    if (recorder_ != nullptr && !inactive_) recorder_->frame();
    const uint32_t presentsBefore = presents_;
    if (showUpdateTime_) {
        measureUpdate(elapsedMs);
    } else if (!inactive_) {
        update(elapsedMs);
    }
    stillFrames_ = presents_ == presentsBefore ? stillFrames_ + 1 : 0;
    followWindowDrag();
    closeWhenDue(now);
}

void Application::measureUpdate(int elapsedMs) {
    updateTimer_.resetIntervals();
    updateTimer_.start();
    if (!inactive_) update(elapsedMs);
    updateMsSum_ += updateTimer_.stop();
    updateCount_ += 1;
    if (updateCount_ > 10 || updateMsSum_ > 500) {
        averageUpdateMs_ = updateMsSum_ / updateCount_;
        updateMsSum_ = 0;
        updateCount_ = 0;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f ms", averageUpdateMs_);
    platform_.setWindowTitle(text);
}

// Only back ends whose window manager did not take the drag itself get here:
// the window follows the pointer at the frame rate, keeping the grabbed point
// under it.
void Application::followWindowDrag() {
    if (!windowDragActive_ || fullScreen_) return;
    int cursorX = 0, cursorY = 0;
    platform_.cursorPosition(cursorX, cursorY);
    windowX_ = int16_t(windowX_ + cursorX - pressX_);
    windowY_ = int16_t(windowY_ + cursorY - pressY_);
    platform_.moveWindow(windowX_, windowY_);
}

int Application::endRun() {
    shutdown();
    releaseCursorConfinement();
    if (grantedTimerPeriod_ != 0) platform_.endTimerPeriod(grantedTimerPeriod_);
    grantedTimerPeriod_ = 0;
    return quitCode_;
}

void Application::dispatch(const WindowMessage& message) {
    stillFrames_ = 0;
    if (recorder_ != nullptr) recorder_->message(message);
    const bool left = message.button == MouseButton::Left;
    switch (message.kind) {
        case MessageKind::Close:
            quitRequested_ = true;
            quitCode_ = 0;
            break;
        case MessageKind::Activate:
            // A window with the keyboard focus is on screen, whatever the
            // desktop said about minimising before.
            focused_ = true;
            minimised_ = false;
            followWindowState();
            break;
        case MessageKind::Deactivate:
            focused_ = false;
            followWindowState();
            break;
        case MessageKind::Minimize:
            minimised_ = true;
            followWindowState();
            break;
        case MessageKind::Restore:
            minimised_ = false;
            followWindowState();
            break;
        case MessageKind::Paint: present(message.area); break;
        case MessageKind::KeyDown: onKeyDown(message); break;
        case MessageKind::KeyUp: onKeyUp(message.key); break;
        case MessageKind::Character: character(message.key); break;
        case MessageKind::MouseMove:
            if (leftButtonHeld_) leftDrag(message.x, message.y);
            mouseMove(message.x, message.y);
            break;
        case MessageKind::ButtonDown:
            if (left) onLeftButtonDown(message.x, message.y);
            else rightButtonDown(message.x, message.y);
            break;
        case MessageKind::ButtonUp:
            if (left) onLeftButtonUp(message.x, message.y);
            else rightButtonUp(message.x, message.y);
            break;
        case MessageKind::DoubleClick:
            if (left) leftDoubleClick(message.x, message.y);
            else rightDoubleClick(message.x, message.y);
            break;
        case MessageKind::PadDown:
        case MessageKind::PadUp: onPad(message); break;
    }
}

// The game runs while its window is on screen and has the focus. Only the
// desktop's own reports count: a minimise request that the desktop ignores
// (tiling window managers, a bare X server) changes nothing, so the game can
// never wait for an answer that does not come.
void Application::followWindowState() {
    const bool inactive = minimised_ || !focused_;
    if (inactive == inactive_) return;
    if (inactive) {
        deactivate();
        pauseMusic();
        releaseCursorConfinement();
    } else {
        activate();
        resumeMusic();
        setCursorState(cursorShown_, true);
    }
}

void Application::onKeyDown(const WindowMessage& message) {
    // With Num Lock on the keypad digits type digits; they arrive as
    // characters only, so a digit never also moves the cursor.
    if (message.numLock && vk::isNumpadDigit(message.key)) return;
    if (message.key == vk::Control) ctrlDown_ = true;
    if (message.key == vk::Shift) shiftDown_ = true;
    keyDown(clipboardKeyFor(message.key, ctrlDown_, shiftDown_));
}

void Application::onKeyUp(int key) {
    keyUp(key);
    if (key == vk::Control) ctrlDown_ = false;
    if (key == vk::Shift) shiftDown_ = false;
}

// A pad button plays the key it stands for, so pads and keys share one path.
void Application::onPad(const WindowMessage& message) {
    const int key = platform::padButtonKey(platform::PadButton(message.key));
    if (key == 0) return;
    if (message.kind == MessageKind::PadDown) onKeyDown(WindowMessage::keyDown(key));
    else onKeyUp(key);
}

void Application::onLeftButtonDown(int x, int y) {
    pressX_ = int16_t(x);
    pressY_ = int16_t(y);
    if (platform::isDragPoint(x, y, dragAreas_.data(), dragAreaCount_)) {
        windowDragActive_ = true;
        return;
    }
    leftButtonHeld_ = true;
    leftButtonDown(x, y);
}

void Application::onLeftButtonUp(int x, int y) {
    if (windowDragActive_) {
        windowDragActive_ = false;
        return;
    }
    leftButtonHeld_ = false;
    leftButtonUp(x, y);
}

void Application::present(const Rect& rect) {
    if (!backBuffer_ || !backBuffer_->bits()) return;
    ++presents_;
    platform_.present(backBuffer_->bits(), int(backBuffer_->pitch()), backBuffer_->width, backBuffer_->height, rect);
}

bool Application::setFullScreen(bool on) {
    const bool answer = on ? enterFullScreen() : leaveFullScreen();
    setCursorState(cursorShown_, clipRequested_);
    return answer;
}

bool Application::enterFullScreen() {
    if (fullScreen_) return true;
    if (!fullScreenAllowed_ || !platform_.setFullScreen(true)) return false;
    fullScreen_ = true;
    return true;
}

bool Application::leaveFullScreen() {
    if (fullScreen_) platform_.setFullScreen(false);
    fullScreen_ = false;
    int x = 0, y = 0;
    platform_.centreWindow(x, y);
    windowX_ = int16_t(x);
    windowY_ = int16_t(y);
    return true;
}

// Only asks the desktop; the Minimize, Restore and focus reports that follow
// (if any) decide whether the game runs.
void Application::minimize(bool restore) {
    if (restore) {
        platform_.restoreWindow();
        return;
    }
    platform_.minimizeWindow();
    releaseCursorConfinement();
}

void Application::close() {
    platform_.requestClose();
    releaseCursorConfinement();
}

bool Application::addDragArea(const Rect& rect) {
    if (dragAreaCount_ >= maxDragAreas) return false;
    dragAreas_[std::size_t(dragAreaCount_++)] = rect;
    platform_.setDragAreas(dragAreas_.data(), dragAreaCount_);
    return true;
}

void Application::setCursorState(bool show, bool clip) {
    clipRequested_ = clip;
    if (show == cursorShown_) return;
    cursorShown_ = show;
    platform_.showCursor(show);
    present(Rect{0, 0, int16_t(clientWidth_ - 1), int16_t(clientHeight_ - 1)});
    if (!show && !fullScreen_ && clip) platform_.confineCursor(true);
    else releaseCursorConfinement();
}

void Application::releaseCursorConfinement() { platform_.confineCursor(false); }

int Application::getClipboardText(char* buffer, int maxLength) {
    if (!buffer || maxLength < 1) return 0;
    std::string text;
    if (!platform_.clipboardText(text)) return 0;
    std::size_t count = 0;
    while (count < text.size() && count < std::size_t(maxLength) && text[count] != '\0') {
        buffer[count] = text[count];
        ++count;
    }
    buffer[count] = '\0';
    return int(count);
}

int Application::setClipboardText(const char* text, int length) {
    if (!text) return 0;
    const std::size_t limit = length < 1 ? std::strlen(text) : std::size_t(length);
    const std::size_t count = strnlen(text, limit);
    if (!platform_.setClipboardText(std::string_view(text, count))) return 0;
    return int(count);
}

bool startApplication(Application& application) {
    if (!application.create("Pivolta", "Pivolta", 800, 600)) {
        application.platform().showMessageBox("Alert", "Cannot innitialize the application! Please reinstall.");
        return false;
    }
    application.show();
    return true;
}

int runApplication(Application& application) {
    if (!startApplication(application)) return 1;
    application.run();
    return 0;
}
