/*
 * Plays a desktop entirely in memory: input, window, clipboard and picture are plain fields that a
 * test sets and reads. Messages travel through two queues: postAt fills arriving_, takeArrived
 * moves the entries that are due into queue_ by way of post, and pollMessage hands out the front
 * of queue_. present copies into the frame that createWindow allocates, so nothing is stored
 * before a window was made.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cstdio>

#include "platform/PictureRect.h"
#include "platform/PngFile.h"

namespace platform {
namespace {
// The virtual desktop the window is centred on.
constexpr int desktopWidth = 1920;
constexpr int desktopHeight = 1080;
}  // namespace

// The pointer position changes when a message is queued, not when it is polled, so cursorPosition
// can be ahead of the messages still waiting.
void HeadlessPlatform::post(const WindowMessage& message) {
    switch (message.kind) {
        case MessageKind::MouseMove: case MessageKind::ButtonDown: case MessageKind::ButtonUp:
        case MessageKind::DoubleClick:
            pointerX_ = message.x;
            pointerY_ = message.y;
            break;
        default: break;
    }
    queue_.push_back(message);
}

WindowResult HeadlessPlatform::createWindow(std::string_view title, int width, int height) {
    if (windowFailure_ != WindowResult::Created) return windowFailure_;
    title_ = title;
    width_ = width;
    height_ = height;
    // Black until the first present, without a pass writing the zeros.
    frame_ = FrameBytes(std::size_t(width) * std::size_t(height) * 3);
    return WindowResult::Created;
}

void HeadlessPlatform::centreWindow(int& x, int& y) {
    x = windowX_ = (desktopWidth - width_) / 2;
    y = windowY_ = (desktopHeight - height_) / 2;
}

void HeadlessPlatform::moveWindow(int x, int y) {
    windowX_ = x;
    windowY_ = y;
}

void HeadlessPlatform::cursorPosition(int& x, int& y) {
    x = pointerX_;
    y = pointerY_;
}

void HeadlessPlatform::postAt(uint32_t at, const WindowMessage& message) { arriving_.emplace_back(at, message); }

void HeadlessPlatform::takeArrived() {
    // The signed difference stays right when the 32-bit clock wraps: at tick 5, a message for
    // 0xFFFFFFFE gives 7 and is due. Only the front is tested, which is why postAt needs time
    // order.
    while (!arriving_.empty() && int32_t(ticks_ - arriving_.front().first) >= 0) {
        post(arriving_.front().second);
        arriving_.pop_front();
    }
}

bool HeadlessPlatform::pollMessage(WindowMessage& message) {
    takeArrived();
    if (queue_.empty()) return false;
    message = queue_.front();
    queue_.pop_front();
    return true;
}

void HeadlessPlatform::waitForMessage(uint32_t timeoutMs) {
    // Only a message posted for a later time can arrive while the caller
    // waits; without one the whole time-out passes.
    takeArrived();
    if (!queue_.empty() || timeoutMs == 0) return;
    ++sleeps_;
    // Due messages were just taken, so the front lies ahead and the unsigned difference is the
    // true distance. At tick 100 with a message for 130, a time-out of 50 advances 30; a time-out
    // of 20 advances 20 and leaves the message waiting.
    const bool arrivesFirst = !arriving_.empty() && arriving_.front().first - ticks_ < timeoutMs;
    advance(arrivesFirst ? arriving_.front().first - ticks_ : timeoutMs);
    takeArrived();
}

bool HeadlessPlatform::clipboardText(std::string& text) {
    if (!clipboardAvailable_) return false;
    text = clipboard_;
    return true;
}

bool HeadlessPlatform::setClipboardText(std::string_view text) {
    if (!clipboardAvailable_) return false;
    clipboard_ = text;
    return true;
}

void HeadlessPlatform::showMessageBox(std::string_view caption, std::string_view text) {
    messageBoxes_.emplace_back(caption, text);
    std::fprintf(stderr, "%.*s: %.*s\n", int(caption.size()), caption.data(), int(text.size()), text.data());
}

void HeadlessPlatform::present(const uint8_t* bits, int pitch, int width, int height, const Rect& rect) {
    if (!bits || frame_.empty()) return;
    Rect inside;
    if (!clipToPicture(rect, std::min(width, width_), std::min(height, height_), inside)) return;
    copyPictureRect(bits, pitch, frame_.data(), framePitch(), inside);
    lastPresented_ = inside;
    ++presentCount_;
}

bool HeadlessPlatform::setFullScreen(bool on) {
    // Only entering can be refused; leaving full screen succeeds whatever the setting.
    if (on && !fullScreenAvailable_) return false;
    fullScreen_ = on;
    return true;
}

bool HeadlessPlatform::saveFrame(const std::string& path) const {
    return writePng(path, frame_.data(), framePitch(), width_, height_);
}

}  // namespace platform
