#include "gfx/Renderer.h"

#include <algorithm>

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

void Renderer::collectChanges() {
    RectList& dirty = *dirtyRects_;
    for (Sprite* sprite : *sprites_) {
        Sprite& s = *sprite;
        if ((!s.visible && !s.wasVisible) || s.isUnchanged()) {
            s.changeState = ChangeState::Unchanged;
            continue;
        }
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

}  // namespace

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

void Renderer::drawSprites(Surface& target) {
    const RectList& dirty = *dirtyRects_;
    findCovers(target);
    drawnParts_ = 0;
    Rect bounds = dirty[0];
    for (const Rect& d : dirty) bounds = unite(bounds, d);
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
            // against their bounding box settles those.
            const Image* image = nullptr;
            for (int k = 0; k < dirty.count(); ++k) {
                Rect part;
                if (i < coverTop_[static_cast<std::size_t>(k)] || !intersect(s.rect, dirty[k], part)) continue;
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
    collectChanges();
    if (dirty.count() == 0) return false;

    target->lock();
    if (clearBackground_) {
        for (const Rect& d : dirty) fillRect(*target, backgroundColour_, d);
    }
    drawSprites(*target);
    target->unlock();

    outRect = dirty[0];
    for (const Rect& d : dirty) outRect = unite(outRect, d);
    return true;
}

bool Renderer::redraw() {
    Rect changed;
    if (!render(changed)) return false;
    application_->present(changed);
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
