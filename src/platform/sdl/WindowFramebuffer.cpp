/*
 * Scales rectangles of a BGR24 picture into the window's own SDL surface and sends the changed
 * parts to the screen. Both present and draw go through write, which gets the surface, copies the
 * pixels and, for present alone, queues the window rectangle. Queued rectangles reach the screen
 * when send runs, or earlier if the queue fills; refresh sends the whole surface instead. An open
 * that succeeds must come first, since the other methods do nothing without a window.
 */
#include "platform/sdl/WindowFramebuffer.h"

#include <SDL.h>

namespace platform {

namespace {

// The masks must match as well as the size, because the scaler's 32-bit pixels go into such a
// surface unconverted.
bool isXrgb(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->Rmask == 0x00FF0000u && format->Gmask == 0x0000FF00u &&
           format->Bmask == 0x000000FFu;
}

}  // namespace

bool WindowFramebuffer::open(SDL_Window* window, int pictureWidth, int pictureHeight) {
    // SDL would otherwise build the window surface on a renderer, which is
    // exactly the cost this class avoids; without a native one it fails.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!window || SDL_GetWindowSurface(window) == nullptr) return false;
    window_ = window;
    pictureWidth_ = pictureWidth;
    pictureHeight_ = pictureHeight;
    return true;
}

SDL_Surface* WindowFramebuffer::currentSurface() {
    // A resized window gets a new surface; SDL makes it on this call.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
    if (surface->w == surfaceWidth_ && surface->h == surfaceHeight_) return surface;
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    direct_ = isXrgb(surface->format);
    // Staging mirrors the surface pixel for pixel, so a 640 by 480 window needs 307200 entries; a
    // direct surface needs none.
    staging_.assign(direct_ ? 0 : std::size_t(surface->w) * std::size_t(surface->h), 0);
    copy_.layout(letterbox(surface->w, surface->h, pictureWidth_, pictureHeight_), pictureWidth_, pictureHeight_);
    // The picture never covers the letterbox bars, so they are blackened here, once per size.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    return surface;
}

bool WindowFramebuffer::present(const uint8_t* bits, int pitch, const Rect& rect) {
    return write(bits, pitch, rect, true);
}

bool WindowFramebuffer::draw(const uint8_t* bits, int pitch, const Rect& rect) {
    return write(bits, pitch, rect, false);
}

bool WindowFramebuffer::write(const uint8_t* bits, int pitch, const Rect& rect, bool send) {
    if (!window_) return false;
    // Taken before currentSurface, which overwrites both members with the new size.
    const int oldWidth = surfaceWidth_, oldHeight = surfaceHeight_;
    SDL_Surface* surface = currentSurface();
    if (!surface) return false;
    const bool resized = surface->w != oldWidth || surface->h != oldHeight;
    const Rect whole{0, 0, int16_t(pictureWidth_ - 1), int16_t(pictureHeight_ - 1)};
    WindowRect r;
    if (!windowRectFor(resized ? whole : rect, copy_.area(), pictureWidth_, pictureHeight_, r)) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    if (direct_) {
        copy_.copy(bits, pitch, r, static_cast<uint32_t*>(surface->pixels), surface->pitch / 4);
    } else {
        copy_.copy(bits, pitch, r, staging_.data(), surface->w);
        // Same position in both buffers: with a 640 wide surface, x 10 and y 2 start at staging
        // entry 1290.
        const uint32_t* from = staging_.data() + std::size_t(r.y) * std::size_t(surface->w) + std::size_t(r.x);
        auto* to = static_cast<uint8_t*>(surface->pixels) + std::size_t(r.y) * std::size_t(surface->pitch) +
                   std::size_t(r.x) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(r.width, r.height, SDL_PIXELFORMAT_RGB888, from, surface->w * 4, surface->format->format, to,
                          surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!send) return true;
    if (resized) {
        // A rectangle of the picture alone would leave the new bars unsent.
        wholeQueued_ = true;
        return true;
    }
    // A full queue is sent first to make room, so no rectangle is dropped for lack of space.
    if (queuedCount_ == kQueueSize && !this->send()) return false;
    queued_[queuedCount_++] = r;
    return true;
}

bool WindowFramebuffer::send() {
    if (!window_ || (!wholeQueued_ && queuedCount_ == 0)) return true;
    const bool whole = wholeQueued_;
    const int count = queuedCount_;
    // Cleared before sending, so a failed update is reported but not retried by the next call.
    wholeQueued_ = false;
    queuedCount_ = 0;
    if (whole) return SDL_UpdateWindowSurface(window_) == 0;
    SDL_Rect rects[kQueueSize];
    for (int i = 0; i < count; ++i) rects[i] = SDL_Rect{queued_[i].x, queued_[i].y, queued_[i].width, queued_[i].height};
    return SDL_UpdateWindowSurfaceRects(window_, rects, count) == 0;
}

void WindowFramebuffer::refresh() {
    if (!window_ || !currentSurface()) return;
    // The whole window goes out: nothing queued is left to send.
    wholeQueued_ = false;
    queuedCount_ = 0;
    SDL_UpdateWindowSurface(window_);
}

}  // namespace platform
