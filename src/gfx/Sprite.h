#pragma once
#include <cstdint>

#include "gfx/DrawMode.h"
#include "gfx/Fixed.h"
#include "gfx/Rect.h"

class Image;
class Surface;

// Which point of the picture a sprite's (x, y) names.
namespace Anchor {
inline constexpr uint8_t TopLeft = 0;
inline constexpr uint8_t Centre = 1;
inline constexpr uint8_t TopRight = 2;
inline constexpr uint8_t BottomLeft = 3;
inline constexpr uint8_t BottomRight = 4;
}  // namespace Anchor

// What the renderer found for a sprite in its last pass.
namespace ChangeState {
inline constexpr uint8_t Unchanged = 0;
inline constexpr uint8_t JustHidden = 1;
inline constexpr uint8_t JustShown = 2;
inline constexpr uint8_t Changed = 3;
}  // namespace ChangeState

// One thing on screen: which picture of the bitmap store, where, how and
// whether at all. Owners write the first group of fields directly each frame
// and never notify anyone; the renderer finds changes by comparing them with
// the second group, the state in which the sprite was last drawn.
class Sprite {
public:
    Sprite() = default;
    virtual ~Sprite() = default;

    // Derived kinds may also set visible, drawMode and opacity from the status.
    virtual void setStatus(uint8_t newStatus) { status = newStatus; }
    // Called once a frame for every registered sprite.
    virtual void update() {}

    // The screen rectangle the picture covers for the current anchor, position
    // and sub-pixel setting (inclusive).
    Rect placedRect(const Image& image) const;

    // True when a redraw would look the same as the last one.
    bool isUnchanged() const {
        // Two 24.8 values have the same whole part exactly when they agree
        // above the fraction bits, so the tests fold into one OR of XORs with
        // a single branch (the render pass asks this of every sprite).
        const uint32_t wholeBits = subPixel ? ~0u : ~0xFFu;
        const uint32_t changed = ((uint32_t(x.raw ^ prevX.raw) | uint32_t(y.raw ^ prevY.raw)) & wholeBits) |
                                 (uint32_t(frame.raw ^ prevFrame.raw) & ~0xFFu) | uint32_t(visible ^ wasVisible) |
                                 uint32_t(opacity ^ prevOpacity);
        if (changed != 0) return false;
        return subPixel || drawMode != DrawMode::Palette || palette == prevPalette;
    }

    // Remembers the current state as the last drawn one.
    void commit() {
        prevOpacity = opacity;
        prevFrame = frame;
        wasVisible = visible;
        prevX = x;
        prevY = y;
        prevRect = rect;
        prevPalette = palette;
    }

    // The fields are laid out for the render pass, which compares every
    // registered sprite each frame although almost none changed: what it
    // reads comes first, each owner field beside the renderer's copy of it,
    // so a hidden sprite costs one cache line and a still one at most two,
    // and none of them is written (see Renderer::collectChanges).
    //
    // Fields marked (renderer) are written by the renderer only; the others
    // are owned by the sprite's owner.
    uint8_t visible = 0;
    uint8_t wasVisible = 0;     // (renderer)
    uint8_t changeState = ChangeState::Unchanged;  // (renderer)
    uint8_t opacity = 0;        // for modes 3, 10 and sub-pixel 13
    uint8_t prevOpacity = 0;    // (renderer)
    uint8_t subPixel = 0;
    uint8_t drawMode = DrawMode::OwnType;
    uint8_t anchor = Anchor::TopLeft;
    Fixed frame;                // image index; the integer part is used
    Fixed prevFrame;            // (renderer)
    Fixed x;                    // position of the anchor point
    Fixed prevX;                // (renderer)
    Fixed y;
    Fixed prevY;                // (renderer)
    const uint32_t* palette = nullptr;  // for modes 10 and 12
    const uint32_t* prevPalette = nullptr;  // (renderer)
    Rect rect;                  // (renderer) placed rectangle of the last pass
    Rect prevRect;              // (renderer) rectangle when last drawn
    uint8_t status = 0;
    uint8_t backdrop = 0;       // seldom changes: the renderer may cache it (see Renderer.h)
    uint32_t ownerValue = 0;    // free for the owner
};

// Draws a sprite whose rect was computed from this image, optionally clipped
// to a rectangle inside it, with the pixel rule of its draw mode (or of the
// image's type for mode 6). Modes without a rule draw nothing.
void drawSprite(Surface& target, const Sprite& sprite, const Image& image, const Rect* clip = nullptr);
