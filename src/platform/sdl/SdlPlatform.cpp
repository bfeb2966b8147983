#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/DragAreas.h"
#include "platform/KeyCharacters.h"
#include "platform/Latin1.h"
#include "platform/PictureRect.h"
#include "platform/OpeningDisplay.h"
#include "platform/Scaling.h"
#include "platform/WindowIcon.h"
#include "platform/audio/AudioDevices.h"
#include "platform/audio/SdlAudioSession.h"
#include "platform/sdl/RealWindowSize.h"
#include "platform/sdl/SdlKeyMap.h"
#include "platform/sdl/WindowFramebuffer.h"

namespace platform {
namespace {

// A second press is a double click only this close to the first (in both
// directions), as in the 4 x 4 box of the desktop the game was made for;
// SDL's own default of 32 pixels joins clicks on neighbouring buttons.
constexpr int doubleClickRadius = 2;
constexpr const char* doubleClickRadiusText = "2";

// A window manager answers a full-screen request within a frame or two; a
// window still unchanged after this long has nobody to carry it out.
constexpr uint32_t fullScreenCheckDelayMs = 500;

bool isNear(int x, int y, int pressX, int pressY) {
    return std::abs(x - pressX) <= doubleClickRadius && std::abs(y - pressY) <= doubleClickRadius;
}

SDL_HitTestResult hitTest(SDL_Window*, const SDL_Point* point, void* data) {
    const auto* self = static_cast<const SdlPlatform*>(data);
    return self->isDragPointOnWindow(point->x, point->y) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

void setIcon(SDL_Window* window) {
    constexpr int size = 32;
    std::vector<uint32_t> pixels = drawWindowIcon(size);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// The display under the pointer. Where the desktop cannot tell the pointer's
// place (Wayland) it reads as (0, 0), on the first display.
int pointerDisplay() {
    std::vector<DisplayBounds> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) bounds = SDL_Rect{};
        displays.push_back(DisplayBounds{bounds.x, bounds.y, bounds.w, bounds.h});
    }
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    return displayUnderPoint(displays, x, y);
}

// The whole display and its usable part, which leaves out the desktop's panels.
bool desktopExtents(int index, Extent& display, Extent& usable) {
    SDL_Rect bounds, usableBounds;
    if (SDL_GetDisplayBounds(index, &bounds) != 0) return false;
    if (SDL_GetDisplayUsableBounds(index, &usableBounds) != 0) usableBounds = bounds;
    display = Extent{bounds.w, bounds.h};
    usable = Extent{usableBounds.w, usableBounds.h};
    return true;
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

// The sound output opens once the first frame is out (SdlAudioSession), and
// so do the pads: starting SDL's controllers (device scans, its table of
// pad layouts) is no part of the first picture. Pads already plugged in then
// arrive as device-added events like any plugged in later.
SdlPlatform::SdlPlatform() { SdlAudioSession::holdDevice(); }

void SdlPlatform::firstFrameShown() {
    finishOpening();
    SdlAudioSession::releaseDevice();
    if (videoStarted_) gamepads_.start();
}

SdlPlatform::~SdlPlatform() {
    finishOpening();
    SdlAudioSession::endHold();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Called before the game starts any thread of its own (see the header): the
// Compose table is read without stdio's locks.
bool SdlPlatform::beginCreateWindow(std::string_view title, int width, int height) {
    if (openingBegun_ || videoStarted_) return false;
    setVideoHints();
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    openingBegun_ = true;
    openingPending_ = true;
    openingTitle_ = title;
    openingWidth_ = width;
    openingHeight_ = height;
    return true;
}

// The window and what draws into it are made as soon as anything needs them,
// once: a video system that did not start gives its answer here.
void SdlPlatform::finishOpening() {
    if (!openingPending_) return;
    openingPending_ = false;
    openResult_ = videoStarted_ ? makeWindow(openingTitle_, openingWidth_, openingHeight_) : WindowResult::NoWindowSystem;
}

// A window begun early is this window, whether or not a call in between has
// already made it.
WindowResult SdlPlatform::createWindow(std::string_view title, int width, int height) {
    if (openingBegun_) {
        finishOpening();
        return openResult_;
    }
    setVideoHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return WindowResult::NoWindowSystem;
    videoStarted_ = true;
    return makeWindow(std::string(title), width, height);
}

void SdlPlatform::setVideoHints() {
    // A click that activates the window is also a click in the game, as on
    // the desktop the game was first made for.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHintWithPriority(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, doubleClickRadiusText, SDL_HINT_OVERRIDE);
}

WindowResult SdlPlatform::makeWindow(const std::string& title, int width, int height) {
    width_ = width;
    height_ = height;
    // The size comes from this display, so the window is put on it too.
    display_ = pointerDisplay();
    windowScale_ = openingScale();
    const std::string titleText = latin1ToUtf8(title);
    const int centred = int(SDL_WINDOWPOS_CENTERED_DISPLAY(display_));
    window_ = SDL_CreateWindow(titleText.c_str(), centred, centred,
                               width * windowScale_, height * windowScale_, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!window_) return WindowResult::NoWindow;
    setIcon(window_);
    waiter_.open(window_);
    SDL_SetWindowHitTest(window_, hitTest, this);
    // Sharp blocks: each picture pixel becomes whole screen pixels, whether
    // the game scales (ScaledCopy) or a renderer does.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The window's own pixels when the desktop offers them; a renderer only
    // where it does not.
    if (framebuffer_.open(window_, width, height)) return WindowResult::Created;
    renderer_ = createRenderer(window_);
    if (!renderer_) return WindowResult::NoWindow;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGR24, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) return WindowResult::NoWindow;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    return WindowResult::Created;
}

int SdlPlatform::openingScale() const {
    const Extent picture{width_, height_};
    Extent display, usable;
    if (!desktopExtents(display_, display, usable)) return std::max(requestedScale_, 1);
    if (requestedScale_ > 0) return limitScaleToDesktop(requestedScale_, usable, picture);
    return windowScaleForDesktop(display, usable, picture);
}

void SdlPlatform::showWindow() {
    finishOpening();
    if (!window_) return;
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    shown_ = true;
    presentWhole();
}

void SdlPlatform::setWindowTitle(std::string_view title) {
    finishOpening();
    if (window_) SDL_SetWindowTitle(window_, latin1ToUtf8(title).c_str());
}

void SdlPlatform::minimizeWindow() {
    finishOpening();
    if (window_) SDL_MinimizeWindow(window_);
}

void SdlPlatform::restoreWindow() {
    finishOpening();
    if (window_) SDL_RestoreWindow(window_);
}

void SdlPlatform::requestClose() {
    finishOpening();
    pending_.push_back(WindowMessage::simple(MessageKind::Close));
}

void SdlPlatform::centreWindow(int& x, int& y) {
    finishOpening();
    x = y = 0;
    if (!window_) return;
    // Plain SDL_WINDOWPOS_CENTERED would mean the first display: the window
    // stays on the one it is on.
    const int index = SDL_GetWindowDisplayIndex(window_);
    const int centred = int(SDL_WINDOWPOS_CENTERED_DISPLAY(index >= 0 ? index : display_));
    SDL_SetWindowPosition(window_, centred, centred);
    SDL_GetWindowPosition(window_, &x, &y);
}

void SdlPlatform::moveWindow(int x, int y) {
    finishOpening();
    if (window_ && !fullScreen_) SDL_SetWindowPosition(window_, x, y);
}

void SdlPlatform::cursorPosition(int& x, int& y) {
    finishOpening();
    int windowX = 0, windowY = 0;
    SDL_GetGlobalMouseState(&x, &y);
    if (window_) SDL_GetWindowPosition(window_, &windowX, &windowY);
    pictureFromWindow(x - windowX, y - windowY, x, y);
}

bool SdlPlatform::pictureFromWindow(int windowX, int windowY, int& x, int& y) const {
    if (!window_) {
        x = windowX;
        y = windowY;
        return windowX >= 0 && windowY >= 0 && windowX < width_ && windowY < height_;
    }
    // Pointer positions come in window units, which may differ from the
    // drawable's pixels on a high-density screen; the letterbox is the same
    // shape in both.
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    return windowToPicture(windowX, windowY, letterbox(windowWidth, windowHeight, width_, height_), width_, height_,
                           x, y);
}

bool SdlPlatform::pushPointer(MessageKind kind, int windowX, int windowY, MouseButton button) {
    int x = 0, y = 0;
    const bool onPicture = pictureFromWindow(windowX, windowY, x, y);
    pending_.push_back(WindowMessage::pointer(kind, x, y, button));
    return onPicture;
}

bool SdlPlatform::pollMessage(WindowMessage& message) {
    finishOpening();
    // The frame's presents go out together once it is drawn.
    framebuffer_.send();
    // Checked here as well as at presents: a still title screen presents
    // nothing, and its picture is what the unmade full screen would hide.
    checkFullScreenTookEffect();
    if (pending_.empty()) readEvents();
    if (pending_.empty()) return false;
    message = pending_.front();
    pending_.pop_front();
    return true;
}

// One pump (unless the wait showed there is nothing new and nothing to
// send, see WindowSystemWait), then SDL's queue until an event gives the
// game a message.
void SdlPlatform::readEvents() {
    const uint32_t now = SDL_GetTicks();
    if (waiter_.pumpNeeded(now)) {
        SDL_PumpEvents();
        waiter_.pumped(now);
    }
    SDL_Event event;
    while (pending_.empty() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        translate(event);
    }
}

void SdlPlatform::waitForMessage(uint32_t timeoutMs) {
    finishOpening();
    framebuffer_.send();
    if (!pending_.empty()) return;
    waiter_.wait(timeoutMs, gamepads_.anyOpen());
}

void SdlPlatform::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: pending_.push_back(WindowMessage::simple(MessageKind::Close)); break;
        case SDL_WINDOWEVENT: translateWindowEvent(event); break;
        case SDL_KEYDOWN: case SDL_KEYUP: translateKey(event); break;
        case SDL_TEXTINPUT: translateText(event); break;
        case SDL_MOUSEMOTION: pushPointer(MessageKind::MouseMove, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: translateButton(event); break;
        case SDL_RENDER_DEVICE_RESET:
            // The texture went with the device; a new one is filled by the repaint.
            if (!renderer_) break;
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGR24, SDL_TEXTUREACCESS_STREAMING, width_, height_);
            pending_.push_back(wholePicturePaint());
            break;
        case SDL_RENDER_TARGETS_RESET: pending_.push_back(wholePicturePaint()); break;
        default: gamepads_.translate(event, pending_); break;
    }
}

WindowMessage SdlPlatform::wholePicturePaint() const {
    return WindowMessage::paint(Rect{0, 0, int16_t(width_ - 1), int16_t(height_ - 1)});
}

void SdlPlatform::translateWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: pending_.push_back(WindowMessage::simple(MessageKind::Close)); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: pending_.push_back(WindowMessage::simple(MessageKind::Activate)); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: pending_.push_back(WindowMessage::simple(MessageKind::Deactivate)); break;
        case SDL_WINDOWEVENT_MINIMIZED: pending_.push_back(WindowMessage::simple(MessageKind::Minimize)); break;
        case SDL_WINDOWEVENT_RESTORED: pending_.push_back(WindowMessage::simple(MessageKind::Restore)); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: pending_.push_back(wholePicturePaint()); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            // The picture has one size; a maximise request from the desktop is undone.
            if (!fullScreen_) SDL_RestoreWindow(window_);
            break;
        default: break;
    }
}

void SdlPlatform::translateKey(const SDL_Event& event) {
    const SDL_Keysym& keysym = event.key.keysym;
    const bool numLock = (keysym.mod & KMOD_NUM) != 0;
    const int key = virtualKeyFromSdl(keysym.sym, numLock);
    if (event.type == SDL_KEYDOWN) {
        // The text event that follows belongs to this press.
        lastPressedKey_ = keysym.sym;
        lastPressedMod_ = keysym.mod;
    }
    if (key <= 0 || key >= int(withheldPresses_.size())) return;
    if (event.type == SDL_KEYUP) {
        // A release reaches the game only when its press did, so a key held
        // before Alt still comes up and a withheld one never does.
        if (withheldPresses_[std::size_t(key)]) {
            withheldPresses_[std::size_t(key)] = false;
            return;
        }
        pending_.push_back(WindowMessage::keyUp(key));
        return;
    }
    withheldPresses_[std::size_t(key)] = isSystemKey(keysym.sym, keysym.mod);
    if (withheldPresses_[std::size_t(key)]) return;
    pending_.push_back(WindowMessage::keyDown(key, numLock));
    // SDL's text input leaves out the control characters these keys type.
    if (const int code = controlCharacterFor(key)) pending_.push_back(WindowMessage::character(code));
}

void SdlPlatform::translateButton(const SDL_Event& event) {
    const Uint8 sdlButton = event.button.button;
    if (sdlButton != SDL_BUTTON_LEFT && sdlButton != SDL_BUTTON_RIGHT) return;
    const MouseButton button = sdlButton == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
    MessageKind kind = MessageKind::ButtonUp;
    int x = 0, y = 0;
    const bool onPicture = pictureFromWindow(event.button.x, event.button.y, x, y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A press in the bars around the picture goes nowhere; a release
        // there still ends a drag begun on the picture.
        if (!onPicture) return;
        // Every second click of a run is a double click, as on Windows: the
        // third click of a triple is a plain press again. The position is
        // checked here too, so no setting of SDL's can join distant clicks.
        Press& lastPress = lastPress_[button == MouseButton::Left ? 0 : 1];
        const bool near = !lastPress.seen || isNear(x, y, lastPress.x, lastPress.y);
        kind = event.button.clicks % 2 == 0 && near ? MessageKind::DoubleClick : MessageKind::ButtonDown;
        lastPress = Press{true, x, y};
    }
    pending_.push_back(WindowMessage::pointer(kind, x, y, button));
}

void SdlPlatform::translateText(const SDL_Event& event) {
    if (!textReachesGame(event.text.text, lastPressedKey_, lastPressedMod_)) return;
    for (char c : utf8ToLatin1(event.text.text)) {
        pending_.push_back(WindowMessage::character(static_cast<unsigned char>(c)));
    }
}

bool SdlPlatform::clipboardText(std::string& text) {
    finishOpening();
    char* utf8 = SDL_GetClipboardText();
    if (!utf8) return false;
    text = utf8ToLatin1(utf8);
    SDL_free(utf8);
    return true;
}

bool SdlPlatform::setClipboardText(std::string_view text) {
    finishOpening();
    return SDL_SetClipboardText(latin1ToUtf8(text).c_str()) == 0;
}

void SdlPlatform::showMessageBox(std::string_view caption, std::string_view text) {
    finishOpening();
    const std::string captionText = latin1ToUtf8(caption);
    const std::string bodyText = latin1ToUtf8(text);
    framebuffer_.send();  // the picture behind the box is the latest
    if (unattended_ ||
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, captionText.c_str(), bodyText.c_str(), window_) != 0) {
        // No way to show a box (no display at all): the terminal is all there is.
        std::fprintf(stderr, "%s: %s\n", captionText.c_str(), bodyText.c_str());
    }
}

void SdlPlatform::present(const uint8_t* bits, int pitch, int width, int height, const Rect& rect) {
    finishOpening();
    if (!bits) return;
    Rect inside;
    if (!clipToPicture(rect, std::min(width, width_), std::min(height, height_), inside)) return;
    // Before the window is shown the picture only goes into the window's
    // pixels (or the texture): showWindow sends it once, mapped.
    if (framebuffer_.isOpen()) {
        if (!shown_) {
            framebuffer_.draw(bits, pitch, inside);
            return;
        }
        checkFullScreenTookEffect();
        if (framebuffer_.present(bits, pitch, inside)) ++presentCount_;
        return;
    }
    if (!texture_) return;
    const SDL_Rect area{inside.left, inside.top, inside.width(), inside.height()};
    const uint8_t* first = bits + std::size_t(inside.top) * pitch + std::size_t(inside.left) * 3;
    if (SDL_UpdateTexture(texture_, &area, first, pitch) != 0) return;
    if (shown_) presentWhole();
}

void SdlPlatform::presentWhole() {
    if (framebuffer_.isOpen()) {
        checkFullScreenTookEffect();
        framebuffer_.refresh();
        ++presentCount_;
        return;
    }
    if (!renderer_) return;
    checkFullScreenTookEffect();
    // The renderer's own back buffer is undefined after a present, so the
    // whole texture goes out each time; only the upload is partial. The
    // letterbox comes from the size the drawable really has now.
    int outputWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0) return;
    const PictureArea area = letterbox(outputWidth, outputHeight, width_, height_);
    const SDL_Rect target{area.x, area.y, area.width, area.height};
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
    ++presentCount_;
}

bool SdlPlatform::setFullScreen(bool on) {
    finishOpening();
    if (!window_) return false;
    if (!on && coveringDisplay_) {
        // Back from the stand-in for full screen: the window's own size, centred.
        coveringDisplay_ = false;
        fullScreen_ = false;
        SDL_SetWindowSize(window_, width_ * windowScale_, height_ * windowScale_);
        // Plain SDL_WINDOWPOS_CENTERED would mean the first display: the window
    // stays on the one it is on.
    const int index = SDL_GetWindowDisplayIndex(window_);
    const int centred = int(SDL_WINDOWPOS_CENTERED_DISPLAY(index >= 0 ? index : display_));
    SDL_SetWindowPosition(window_, centred, centred);
        presentWhole();
        return true;
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    fullScreen_ = on;
    fullScreenUnchecked_ = on;
    fullScreenAskedAt_ = SDL_GetTicks();
    presentWhole();
    return true;
}

void SdlPlatform::checkFullScreenTookEffect() {
    if (!fullScreen_ || !fullScreenUnchecked_ || SDL_GetTicks() - fullScreenAskedAt_ < fullScreenCheckDelayMs) return;
    fullScreenUnchecked_ = false;
    int believedWidth = 0, believedHeight = 0, realWidth = 0, realHeight = 0;
    SDL_GetWindowSize(window_, &believedWidth, &believedHeight);
    if (!realWindowSize(window_, realWidth, realHeight)) return;
    if (realWidth == believedWidth && realHeight == believedHeight) return;
    coverDisplay();
}

void SdlPlatform::coverDisplay() {
    // Without a window manager the game places the window itself: a plain
    // window over the whole display, which the X server carries out at once.
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds) != 0) return;
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    coveringDisplay_ = true;
    pending_.push_back(wholePicturePaint());
}

// The opening window does not read the drag areas: only its events do.
void SdlPlatform::setDragAreas(const Rect* areas, int count) { dragAreas_.assign(areas, areas + count); }

bool SdlPlatform::isDragPointOnWindow(int x, int y) const {
    // Full screen has no window to move; the application then swallows the
    // press itself.
    if (fullScreen_) return false;
    // The hit test sees window units; the drag areas are in picture pixels.
    int pictureX = 0, pictureY = 0;
    if (!pictureFromWindow(x, y, pictureX, pictureY)) return false;
    return isDragPoint(pictureX, pictureY, dragAreas_.data(), int(dragAreas_.size()));
}

void SdlPlatform::showCursor(bool show) {
    finishOpening();
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void SdlPlatform::confineCursor(bool confine) {
    finishOpening();
    if (window_) SDL_SetWindowGrab(window_, confine ? SDL_TRUE : SDL_FALSE);
}

std::unique_ptr<EffectDevice> SdlPlatform::openEffectDevice() { return openSdlEffectDevice(); }
std::unique_ptr<WaveFallback> SdlPlatform::openWaveFallback() { return openSdlWaveFallback(); }
std::shared_ptr<MixerDevice> SdlPlatform::openMixer() { return openSdlMixer(); }
std::unique_ptr<Sequencer> SdlPlatform::openSequencer() { return openSdlSequencer(); }

uint32_t SdlPlatform::ticks() { return SDL_GetTicks(); }
uint64_t SdlPlatform::counterFrequency() { return SDL_GetPerformanceFrequency(); }
uint64_t SdlPlatform::counterValue() { return SDL_GetPerformanceCounter(); }

// Linux timers are fine-grained already; there is no period to ask for.
bool SdlPlatform::minimumTimerPeriod(uint32_t&) { return false; }
bool SdlPlatform::beginTimerPeriod(uint32_t) { return false; }
void SdlPlatform::endTimerPeriod(uint32_t) {}

}  // namespace platform
