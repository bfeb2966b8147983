#include "gfx/Renderer.h"

#include "gfx/Blit.h"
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

void Renderer::drawSprites(Surface& target) {
    const RectList& dirty = *dirtyRects_;
    for (Sprite* sprite : *sprites_) {
        Sprite& s = *sprite;
        if (!s.visible && !s.wasVisible) continue;
        if (s.changeState == ChangeState::JustShown || s.changeState == ChangeState::Changed) {
            if (const Image* image = bitmapStore_->image(s.frame.toInt())) drawSprite(target, s, *image);
        } else if (s.changeState == ChangeState::Unchanged) {
            const Image* image = nullptr;
            for (const Rect& d : dirty) {
                Rect part;
                if (!intersect(s.rect, d, part)) continue;
                if (image == nullptr) image = bitmapStore_->image(s.frame.toInt());
                if (image == nullptr) break;
                drawSprite(target, s, *image, &part);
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
