/*
 * Turns a sprite's anchor, position and draw mode into a rectangle on screen and into one blit
 * call. placedRect() works out the rectangle from the position, while drawSprite() takes its place
 * from the sprite's stored rect, so that rect must be up to date before drawing. From there a
 * sprite goes to the plain blits, or, when it is sub-pixel and has a fraction in x or y, to the
 * smooth ones.
 */
#include "gfx/Sprite.h"

#include "gfx/Blit.h"
#include "gfx/Image.h"
#include "gfx/Surface.h"

namespace {
struct Corner {
    int left;
    int top;
};

// Anchors beyond bottom-right are not used by the game; they act as top-left.
Corner anchoredCorner(uint8_t anchor, int x, int y, int w, int h) {
    switch (anchor) {
        // Halves are whole-number divisions: at x 100 a width of 5 covers 98 to 102, and a width
        // of 4 covers 98 to 101.
        case Anchor::Centre: return {x - w / 2, y - h / 2};
        // The anchor pixel belongs to the picture, hence the + 1: width 10 at x 100 covers 91 to
        // 100.
        case Anchor::TopRight: return {x - w + 1, y};
        case Anchor::BottomLeft: return {x, y - h + 1};
        case Anchor::BottomRight: return {x - w + 1, y - h + 1};
        default: return {x, y};
    }
}

uint8_t effectiveMode(const Sprite& sprite, const Image& image) {
    return sprite.drawMode == DrawMode::OwnType ? image.type : sprite.drawMode;
}

void drawPlain(Surface& target, const Sprite& sprite, const Image& image, uint8_t mode, int x, int y,
               const Rect* clip) {
    switch (mode) {
        case DrawMode::Opaque: blitOpaque(target, image, x, y, clip); break;
        case DrawMode::Keyed: blitKeyed(target, image, x, y, clip); break;
        case DrawMode::Masked: blitMasked(target, image, x, y, clip); break;
        case DrawMode::MaskedFade: blitMaskedFade(target, image, x, y, clip, sprite.opacity); break;
        case DrawMode::PaletteFade:
            blitPaletteFade(target, image, x, y, clip, sprite.palette, sprite.opacity);
            break;
        case DrawMode::Palette: blitPalette(target, image, x, y, clip, sprite.palette); break;
        case DrawMode::Brighten: blitBrighten(target, image, x, y, clip); break;
        case DrawMode::Shadow: blitShadow(target, image, x, y, clip); break;
        default: break;
    }
}

// A sub-pixel sprite on a whole position is its picture one pixel up and left
// of its rectangle (whose edges leave out the transparent border).
bool drawsOnWholePosition(uint8_t mode) {
    return mode == DrawMode::Masked || mode == DrawMode::MaskedFade || mode == DrawMode::PaletteFade ||
           mode == DrawMode::Palette || mode == DrawMode::Brighten || mode == DrawMode::Shadow;
}

void drawSmooth(Surface& target, const Sprite& sprite, const Image& image, uint8_t mode, const Rect* clip) {
    // The smooth blits take the inset corner of the rectangle as it is, plus the fractions,
    // whereas a whole position steps back by one pixel first.
    const int x = sprite.rect.left, y = sprite.rect.top;
    const int fx = sprite.x.fraction(), fy = sprite.y.fraction();
    switch (mode) {
        case DrawMode::Masked: blitMaskedSmooth(target, image, x, y, clip, fx, fy); break;
        case DrawMode::MaskedFade: blitMaskedFadeSmooth(target, image, x, y, clip, fx, fy, sprite.opacity); break;
        case DrawMode::Brighten: blitBrightenSmooth(target, image, x, y, clip, fx, fy, sprite.opacity); break;
        case DrawMode::Shadow: blitShadowSmooth(target, image, x, y, clip, fx, fy); break;
        default: break;
    }
}
}  // namespace

Rect Sprite::placedRect(const Image& image) const {
    const int w = image.width, h = image.height;
    Corner corner = anchoredCorner(anchor, x.toInt(), y.toInt(), w, h);
    int right = corner.left + w - 1;
    int bottom = corner.top + h - 1;
    // Leaves out a border of one pixel on each side, then adds a column or row on the right or
    // bottom for a fraction. With width 10 and left edge 100, the rectangle is 101 to 108, or 101
    // to 109 when x has a fraction.
    if (subPixel) {
        corner.left += 1;
        corner.top += 1;
        right = corner.left + w - 3 + (x.fraction() != 0 ? 1 : 0);
        bottom = corner.top + h - 3 + (y.fraction() != 0 ? 1 : 0);
    }
    return Rect{static_cast<int16_t>(corner.left), static_cast<int16_t>(corner.top), static_cast<int16_t>(right),
                static_cast<int16_t>(bottom)};
}

void drawSprite(Surface& target, const Sprite& sprite, const Image& image, const Rect* clip) {
    const uint8_t mode = effectiveMode(sprite, image);
    if (!sprite.subPixel) {
        drawPlain(target, sprite, image, mode, sprite.rect.left, sprite.rect.top, clip);
    } else if (sprite.x.fraction() == 0 && sprite.y.fraction() == 0) {
        if (drawsOnWholePosition(mode))
            drawPlain(target, sprite, image, mode, sprite.rect.left - 1, sprite.rect.top - 1, clip);
    } else {
        drawSmooth(target, sprite, image, mode, clip);
    }
}
