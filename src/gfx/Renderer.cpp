#include "gfx/Renderer.h"

#include <algorithm>
#include <cstring>

#include "gfx/Blit.h"
#include "gfx/DrawMode.h"
#include "gfx/Image.h"
#include "gfx/ImageSource.h"
#include "gfx/Presenter.h"
#include "gfx/RectList.h"
#include "gfx/Sprite.h"
#include "gfx/SpriteList.h"
#include "gfx/Surface.h"

bool Renderer::attach(Presenter* application, const ImageSource* bitmapStore, SpriteList* sprites,
                      RectList* dirtyRects) {
    application_ = application;
    bitmapStore_ = bitmapStore;
    sprites_ = sprites;
    dirtyRects_ = dirtyRects;
    if (dirtyRects != nullptr) coverTop_.reserve(static_cast<std::size_t>(dirtyRects->capacity()));
    return onAttach();
}

bool Renderer::updateSprites() {
    if (sprites_ == nullptr) return true;
    for (Sprite* sprite : *sprites_) sprite->update();
    return true;
}

bool Renderer::addSprite(Sprite* sprite) {
    return sprites_ != nullptr && sprite != nullptr && sprites_->append(sprite) >= 0;
}

int Renderer::collectChanges() {
    RectList& dirty = *dirtyRects_;
    // Iterators, not indices: the stores below are bytes, which may alias the
    // list's own pointer, so an index would reload it for every sprite.
    const auto first = sprites_->begin(), end = sprites_->end();
    auto lowest = end;
    for (auto it = first; it != end; ++it) {
        Sprite& s = **it;
        if ((!s.visible && !s.wasVisible) || s.isUnchanged()) {
            // Nearly every sprite lands here every frame: it is only read, so
            // its memory stays clean and costs no write-back.
            if (s.changeState != ChangeState::Unchanged) s.changeState = ChangeState::Unchanged;
            continue;
        }
        if (lowest == end) lowest = it;
        if (!s.visible) {
            dirty.addDirty(s.prevRect);
            s.changeState = ChangeState::JustHidden;
            continue;
        }
        // A frame naming no picture keeps its last rectangle and draws nothing.
        const Image* image = bitmapStore_->image(s.frame.toInt());
        if (image != nullptr) {
            s.rect = s.placedRect(*image);
            dirty.addDirty(s.rect);
        }
        if (s.wasVisible) {
            dirty.addDirty(s.prevRect);
            s.changeState = ChangeState::Changed;
        } else {
            s.changeState = ChangeState::JustShown;
        }
    }
    return static_cast<int>(lowest - first);
}

namespace {

// True when drawing the sprite sets every pixel of its rectangle: a
// whole-pixel copy of a picture that has all its colour pixels (sub-pixel
// sprites never copy opaquely, and a short buffer draws nothing).
bool coversItsRect(const Sprite& s, const Image& image) {
    if (s.subPixel) return false;
    const uint8_t mode = s.drawMode == DrawMode::OwnType ? image.type : s.drawMode;
    if (mode != DrawMode::Opaque || image.width <= 0 || image.height <= 0 || !image.pixels) return false;
    return image.pixels->size() >= static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3;
}

bool containsRect(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The part of r on a width x height screen; false when none is.
bool onScreen(const Rect& r, int width, int height, Rect& out) {
    const Rect screen{0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1)};
    return intersect(r, screen, out) && out.left <= out.right && out.top <= out.bottom;
}

// Copies r of the screen from the cached bottom, which holds the screen's
// pixels from (origin.left, origin.top) on.
void copyFromBottom(Surface& screen, const Surface& bottom, const Rect& origin, const Rect& r) {
    const std::size_t bytes = static_cast<std::size_t>(r.width()) * 3;
    for (int y = r.top; y <= r.bottom; ++y)
        std::memcpy(screen.lockedBits() + static_cast<std::size_t>(y) * screen.pitch() + static_cast<std::size_t>(r.left) * 3,
                    bottom.lockedBits() + static_cast<std::size_t>(y - origin.top) * bottom.pitch() +
                        static_cast<std::size_t>(r.left - origin.left) * 3,
                    bytes);
}

Rect shifted(const Rect& r, int dx, int dy) {
    return Rect{int16_t(r.left + dx), int16_t(r.top + dy), int16_t(r.right + dx), int16_t(r.bottom + dy)};
}

}  // namespace

// The lowest visible sprite below count that copies an opaque picture, and
// its on-screen rectangle; false when there is none.
bool Renderer::findFloor(const Surface& target, int count, int& floor, Rect& floorRect) const {
    for (floor = 0; floor < count; ++floor) {
        const Sprite& s = *(*sprites_)[floor];
        const Image* image = s.visible ? bitmapStore_->image(s.frame.toInt()) : nullptr;
        if (image != nullptr && coversItsRect(s, *image) && onScreen(s.rect, target.width, target.height, floorRect))
            return true;
    }
    return false;
}

// The area of the dirty rectangles' parts inside floorRect that no opaque
// sprite at or above index covers: where a cache of the sprites below index
// would be copied.
long Renderer::uncoveredArea(const Rect& floorRect, int index) const {
    const RectList& dirty = *dirtyRects_;
    long area = 0;
    for (int k = 0; k < dirty.count(); ++k) {
        Rect inside;
        if (coverTop_[static_cast<std::size_t>(k)] < index && intersect(dirty[k], floorRect, inside))
            area += long(inside.width()) * inside.height();
    }
    return area;
}

// The end of the run of sprites above floor (and below limit) their owners
// mark as still backdrops; hidden ones do not end it.
int Renderer::backdropRunEnd(int floor, int limit) const {
    int i = floor + 1;
    while (i < limit) {
        const Sprite& s = *(*sprites_)[i];
        if (s.visible && !s.backdrop) break;
        ++i;
    }
    return i;
}

void Renderer::updateBottom(const Surface& target, int lowestChange) {
    const bool sameSize = bottomScreenWidth_ == target.width && bottomScreenHeight_ == target.height;
    if (!bottomCacheOn_ || lowestChange < bottomCount_ || !sameSize) bottomCount_ = 0;
    // The cache holds what stayed still over the last few frames, so one
    // frame that happens to leave more still does not rebuild it.
    recentLowest_[recentNext_] = lowestChange;
    recentNext_ = (recentNext_ + 1) % kRecentFrames;
    const int still = *std::min_element(std::begin(recentLowest_), std::end(recentLowest_));
    // A boundary still falling frame by frame (a wave spreading down the
    // list) is waited out rather than built at every step.
    const bool settled = still == lastStill_;
    lastStill_ = still;
    // A cache of exactly the marked backdrops has nothing more to take.
    if (!bottomCacheOn_ || still <= bottomCount_ || (bottomCount_ > 0 && bottomMarked_)) return;
    int floor = 0;
    Rect floorRect;
    if (!findFloor(target, still, floor, floorRect)) return;
    // A run of marked backdrops ended by an unmarked sprite below still gives
    // the boundary at once; otherwise it must have held for two frames.
    const int run = backdropRunEnd(floor, still);
    const bool marked = run > floor + 1 && run < still;
    if (!marked && !settled) return;
    const int count = marked ? run : still;
    if (count <= bottomCount_) return;
    // Marked backdrops are cached at once: the cache lasts until one of them
    // changes (about once a level). Otherwise only a frame redrawing a
    // quarter of the screen through those sprites builds it, so small frames
    // and screens shown over the rest never pay.
    if (!marked && uncoveredArea(floorRect, count) * 4 < long(target.width) * target.height) return;
    if (!buildBottom(target, floor, floorRect, count)) bottomCount_ = 0;
    bottomMarked_ = marked;
}

// Cuts each dirty rectangle reaching over the floor's edge into its part
// inside the floor and the bands around it, so the inside part can come from
// the cache (the parts stay pairwise apart). Left whole when the list lacks
// room for the bands.
void Renderer::splitAtFloor() {
    RectList& dirty = *dirtyRects_;
    const Rect& f = bottomFloor_;
    const int count = dirty.count();
    for (int k = 0; k < count; ++k) {
        const Rect d = dirty[k];
        Rect inside;
        if (!intersect(d, f, inside) || inside == d || dirty.count() + 4 > dirty.capacity()) continue;
        dirty.replace(k, inside);
        if (d.top < inside.top) dirty.append(Rect{d.left, d.top, d.right, int16_t(inside.top - 1)});
        if (inside.bottom < d.bottom) dirty.append(Rect{d.left, int16_t(inside.bottom + 1), d.right, d.bottom});
        if (d.left < inside.left) dirty.append(Rect{d.left, inside.top, int16_t(inside.left - 1), inside.bottom});
        if (inside.right < d.right) dirty.append(Rect{int16_t(inside.right + 1), inside.top, d.right, inside.bottom});
    }
}

// Composes sprites [floor, count) over floorRect.
bool Renderer::buildBottom(const Surface& target, int floor, const Rect& floorRect, int count) {
    // Only the floor is kept; the picture is reallocated only when the floor's
    // size changes.
    if (!bottom_ || bottom_->width != floorRect.width() || bottom_->height != floorRect.height()) {
        bottom_ = Surface::create(floorRect.width(), floorRect.height());
        if (!bottom_ || bottom_->bits() == nullptr) {
            bottom_.reset();
            return false;
        }
    }
    SurfaceLock lock(*bottom_);
    for (int i = floor; i < count; ++i) {
        const Sprite& s = *(*sprites_)[i];
        const Image* image = s.visible ? bitmapStore_->image(s.frame.toInt()) : nullptr;
        Rect part;
        if (image == nullptr || !intersect(s.rect, floorRect, part)) continue;
        // Whole-pixel shifts keep the sub-pixel fractions and so the pixels.
        Sprite moved = s;
        moved.rect = shifted(s.rect, -floorRect.left, -floorRect.top);
        moved.x = s.x - Fixed::fromInt(floorRect.left);
        moved.y = s.y - Fixed::fromInt(floorRect.top);
        const Rect clip = shifted(part, -floorRect.left, -floorRect.top);
        drawSprite(*bottom_, moved, *image, &clip);
    }
    bottomFloor_ = floorRect;
    bottomCount_ = count;
    bottomScreenWidth_ = target.width;
    bottomScreenHeight_ = target.height;
    return true;
}

// Fills each dirty rectangle inside the floor, and not covered higher up,
// from the cached bottom; its sprites then count as covered there.
void Renderer::useBottom(Surface& target) {
    if (bottomCount_ == 0) return;
    const RectList& dirty = *dirtyRects_;
    SurfaceLock lock(*bottom_);
    for (int k = 0; k < dirty.count(); ++k) {
        int& top = coverTop_[static_cast<std::size_t>(k)];
        Rect visible;
        if (top >= bottomCount_ || !onScreen(dirty[k], target.width, target.height, visible) ||
            !containsRect(bottomFloor_, visible))
            continue;
        copyFromBottom(target, *bottom_, bottomFloor_, visible);
        top = bottomCount_;
    }
}

void Renderer::findCovers(const Surface& target) {
    const RectList& dirty = *dirtyRects_;
    coverTop_.assign(static_cast<std::size_t>(dirty.count()), -1);
    // A sprite narrower or lower than every dirty rectangle covers none.
    int narrowest = target.width, lowest = target.height;
    for (const Rect& d : dirty) {
        Rect visible;
        if (!onScreen(d, target.width, target.height, visible)) continue;
        narrowest = std::min(narrowest, visible.width());
        lowest = std::min(lowest, visible.height());
    }
    const int count = sprites_->count();
    for (int i = 0; i < count; ++i) {
        const Sprite& s = *(*sprites_)[i];
        // Cheap tests first: most sprites are small, masked or tinted.
        if (!s.visible || s.subPixel || s.rect.width() < narrowest || s.rect.height() < lowest ||
            (s.drawMode != DrawMode::Opaque && s.drawMode != DrawMode::OwnType))
            continue;
        const Image* image = bitmapStore_->image(s.frame.toInt());
        if (image == nullptr || !coversItsRect(s, *image)) continue;
        for (int k = 0; k < dirty.count(); ++k) {
            Rect visible;
            if (onScreen(dirty[k], target.width, target.height, visible) && containsRect(s.rect, visible))
                coverTop_[static_cast<std::size_t>(k)] = i;
        }
    }
}

// True when part lies on screen inside a dirty rectangle that a sprite above
// index covers opaquely.
bool Renderer::coveredIn(int index, const Rect& part) const {
    const RectList& dirty = *dirtyRects_;
    for (int k = 0; k < dirty.count(); ++k)
        if (index < coverTop_[static_cast<std::size_t>(k)] && containsRect(dirty[k], part)) return true;
    return false;
}

void Renderer::drawSprites(Surface& target, int lowestChange) {
    const RectList& dirty = *dirtyRects_;
    if (bottomCount_ > 0 && lowestChange >= bottomCount_) splitAtFloor();
    findCovers(target);
    updateBottom(target, lowestChange);
    useBottom(target);
    drawnParts_ = 0;
    Rect bounds = dirty[0];
    for (const Rect& d : dirty) bounds = unite(bounds, d);
    const int rectCount = dirty.count();
    const Rect* rects = &dirty[0];
    const int* covers = coverTop_.data();
    const int count = sprites_->count();
    for (int i = 0; i < count; ++i) {
        Sprite& s = *(*sprites_)[i];
        if (!s.visible && !s.wasVisible) continue;
        if (s.changeState == ChangeState::JustShown || s.changeState == ChangeState::Changed) {
            Rect visible;
            const bool covered = onScreen(s.rect, target.width, target.height, visible) && coveredIn(i, visible);
            const Image* image = covered ? nullptr : bitmapStore_->image(s.frame.toInt());
            if (image != nullptr) {
                drawSprite(target, s, *image);
                ++drawnParts_;
            }
        } else if (s.changeState == ChangeState::Unchanged && overlaps(s.rect, bounds)) {
            // Most sprites lie away from every dirty rectangle: one test
            // against their bounding box settles those. The list does not
            // change while drawing, so its size and place are read once.
            const Image* image = nullptr;
            for (int k = 0; k < rectCount; ++k) {
                if (i < covers[k] || !overlaps(s.rect, rects[k])) continue;
                Rect part;
                intersect(s.rect, rects[k], part);
                if (image == nullptr) image = bitmapStore_->image(s.frame.toInt());
                if (image == nullptr) break;
                drawSprite(target, s, *image, &part);
                ++drawnParts_;
            }
        }
        if (s.changeState != ChangeState::Unchanged) s.commit();
    }
}

bool Renderer::render(Rect& outRect, const Rect* extraRect) {
    if (sprites_ == nullptr || dirtyRects_ == nullptr || bitmapStore_ == nullptr || application_ == nullptr)
        return false;
    Surface* target = application_->backBuffer();
    if (target == nullptr || target->bits() == nullptr) return false;

    RectList& dirty = *dirtyRects_;
    dirty.clear();
    if (extraRect != nullptr) dirty.append(*extraRect);
    const int lowestChange = collectChanges();
    if (dirty.count() == 0) return false;

    target->lock();
    if (clearBackground_) {
        for (const Rect& d : dirty) fillRect(*target, backgroundColour_, d);
    }
    drawSprites(*target, lowestChange);
    target->unlock();

    outRect = dirty[0];
    for (const Rect& d : dirty) outRect = unite(outRect, d);
    return true;
}

bool Renderer::redraw() {
    Rect changed;
    if (!render(changed)) return false;
    // Small changes far apart (a glint running along a row of the board)
    // go out one by one: their bounding box can be many times their size,
    // and every pixel presented is scaled and copied to the window.
    const RectList& dirty = *dirtyRects_;
    long area = 0;
    for (const Rect& d : dirty) area += long(d.width()) * d.height();
    if (dirty.count() == 1 || area * 2 >= long(changed.width()) * changed.height()) {
        application_->present(changed);
        return true;
    }
    for (const Rect& d : dirty) application_->present(d);
    return true;
}

void Renderer::paintBackground(bool lockFirst) {
    if (application_ == nullptr) return;
    Surface* target = application_->backBuffer();
    if (target == nullptr) return;
    if (lockFirst) target->lock();
    if (clearBackground_) target->fill(backgroundColour_);
    if (lockFirst) target->unlock();
}
