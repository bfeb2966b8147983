/*
 * Checks a single sprite: where it is placed, when it counts as changed, and which pixels it
 * draws. Placement and change detection run as tables of cases. Change detection rests on
 * commit(), which stores the drawn state that isUnchanged() later compares with the current
 * fields. The drawing tests use a small picture whose pixels all differ, so a copied pixel tells
 * where it came from; the sprite's rectangle is worked out before each drawing. Positions are
 * fixed-point with 256 steps to a pixel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GfxTestSupport.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"
#include "gfx/Surface.h"

using gfxtest::filledSurface;
using gfxtest::pixelAt;
using gfxtest::setMask;
using gfxtest::setPixel;
using gfxtest::solidImage;

namespace {

Fixed raw(int32_t v) { return Fixed::fromRaw(v); }

// One placement: the anchor says which point of the picture lies at x, y, and expected has
// inclusive edges.
struct PlacementCase {
    uint8_t anchor;
    bool subPixel;
    int32_t x, y;  // raw fixed-point
    int w, h;
    Rect expected;
};

// Anchor 0 puts the top left corner at the position, 1 the centre, 2 the top right, 3 the bottom
// left and 4 the bottom right; an unknown one such as 9 acts like 0. Fractions round down, so -128
// is pixel -1. A sub-pixel sprite leaves out its one-pixel border, and a fraction adds a column or
// row at the far side: 20 wide at 10 gives 11-28, at 10.5 it gives 11-29.
TEST(SpritePlacement, RectangleForEveryAnchorWithAndWithoutSubPixel) {
    const int X = 400 * 256, Y = 300 * 256;
    const PlacementCase cases[] = {
        {0, false, X, Y, 100, 50, Rect{400, 300, 499, 349}},
        {1, false, X, Y, 100, 50, Rect{350, 275, 449, 324}},
        {2, false, X, Y, 100, 50, Rect{301, 300, 400, 349}},
        {3, false, X, Y, 100, 50, Rect{400, 251, 499, 300}},
        {4, false, 799 * 256, 599 * 256, 100, 50, Rect{700, 550, 799, 599}},
        {1, false, 10 * 256, 10 * 256, 7, 5, Rect{7, 8, 13, 12}},
        {0, false, -128, 383, 4, 4, Rect{-1, 1, 2, 4}},
        {9, false, X, Y, 100, 50, Rect{400, 300, 499, 349}},
        {0, true, 10 * 256 + 128, 0, 20, 20, Rect{11, 1, 29, 18}},
        {0, true, 10 * 256, 0, 20, 20, Rect{11, 1, 28, 18}},
        {0, true, 10 * 256, 5 * 256 + 1, 20, 20, Rect{11, 6, 28, 24}},
        {1, true, X, Y, 100, 50, Rect{351, 276, 448, 323}},
        {2, true, X + 1, Y, 100, 50, Rect{302, 301, 400, 348}},
        {3, true, X, Y + 255, 100, 50, Rect{401, 252, 498, 300}},
        {4, true, X + 64, Y + 64, 100, 50, Rect{302, 252, 400, 300}},
    };
    for (const PlacementCase& c : cases) {
        // Only the picture's size matters for placement; its pixels are not filled in.
        auto image = newImage(c.w, c.h, 0, 0);
        Sprite sprite;
        sprite.anchor = c.anchor;
        sprite.subPixel = c.subPixel;
        sprite.x = raw(c.x);
        sprite.y = raw(c.y);
        EXPECT_EQ(sprite.placedRect(*image), c.expected)
            << "anchor " << int(c.anchor) << (c.subPixel ? " sub-pixel" : "") << " x " << c.x << " y " << c.y;
    }
}

TEST(Sprite, StartsHiddenAtTheOriginShowingPictureZeroInItsImagesOwnMode) {
    Sprite sprite;
    EXPECT_EQ(sprite.visible, 0);
    EXPECT_EQ(sprite.drawMode, DrawMode::OwnType);
    EXPECT_EQ(sprite.frame.raw, 0);
    EXPECT_EQ(sprite.x.raw, 0);
    EXPECT_EQ(sprite.palette, nullptr);
    // Hidden now and hidden before, so a new sprite gives a pass nothing to do.
    EXPECT_TRUE(sprite.isUnchanged());
    sprite.setStatus(7);
    EXPECT_EQ(sprite.status, 7);
}

// One edit to a committed sprite, and whether isUnchanged() should still answer true after it.
struct ChangeCase {
    const char* what;
    std::function<void(Sprite&)> change;
    bool unchanged;
};

TEST(Sprite, ComparesOnlyWhatChangesThePicture) {
    // Equal contents at different addresses: a palette counts as changed by its address, not by
    // its colours.
    static const uint32_t paletteA[1] = {0}, paletteB[1] = {0};
    // Plain sprites compare whole pixels and whole frames, sub-pixel ones compare positions
    // exactly but frames still whole. Switching subPixel or drawMode is no change in itself: the
    // half-frame and mode 10 cases do so after the commit and still expect unchanged.
    const ChangeCase cases[] = {
        {"nothing", [](Sprite&) {}, true},
        {"visible", [](Sprite& s) { s.visible = 0; }, false},
        {"frame by half", [](Sprite& s) { s.frame += raw(128); }, true},
        {"frame by one", [](Sprite& s) { s.frame += 1_fx; }, false},
        {"opacity", [](Sprite& s) { s.opacity = 9; }, false},
        {"x by 0.9", [](Sprite& s) { s.x += raw(230); }, true},
        {"x to next pixel", [](Sprite& s) { s.x += 1_fx; }, false},
        {"y to next pixel", [](Sprite& s) { s.y += 1_fx; }, false},
        {"x back across a pixel edge", [](Sprite& s) { s.x -= raw(11); }, false},
        {"y by 0.9", [](Sprite& s) { s.y += raw(230); }, true},
        {"frame back across a whole number", [](Sprite& s) { s.frame -= raw(1); }, false},
        {"x to minus one pixel", [](Sprite& s) { s.x = raw(-256 + 10); }, false},
        {"sub-pixel frame by half", [](Sprite& s) { s.subPixel = 1; s.frame += raw(128); }, true},
        {"sub-pixel x by 1/256", [](Sprite& s) { s.subPixel = 1; s.x += raw(1); }, false},
        {"sub-pixel y by 1/256", [](Sprite& s) { s.subPixel = 1; s.y += raw(1); }, false},
        {"palette in mode 12", [](Sprite& s) { s.drawMode = 12; s.palette = paletteB; }, false},
        {"palette in mode 10", [](Sprite& s) { s.drawMode = 10; s.palette = paletteB; }, true},
        {"palette of a sub-pixel sprite", [](Sprite& s) { s.subPixel = 1; s.drawMode = 12; s.palette = paletteB; }, true},
        {"status", [](Sprite& s) { s.status = 4; }, true},
    };
    for (const ChangeCase& c : cases) {
        Sprite sprite;
        sprite.visible = 1;
        // Starts 10/256 into pixel 10, so adding 230 gives 240 and stays on it, while taking away
        // 11 falls back to pixel 9.
        sprite.x = raw(10 * 256 + 10);
        sprite.y = 5_fx;
        sprite.frame = 3_fx;
        sprite.opacity = 200;
        sprite.palette = paletteA;
        // Makes the fields above the remembered state, so the edit that follows is the only
        // difference.
        sprite.commit();
        c.change(sprite);
        EXPECT_EQ(sprite.isUnchanged(), c.unchanged) << c.what;
    }
}

// Values are stored unrounded: x stays 1000 rather than becoming pixel 3. Rounding is left to the
// comparison, since a sub-pixel sprite needs the exact position.
TEST(Sprite, CommitRemembersTheDrawnState) {
    static const uint32_t palette[1] = {0};
    Sprite sprite;
    sprite.visible = 1;
    sprite.x = raw(1000);
    sprite.y = raw(-77);
    sprite.frame = raw(600);
    sprite.opacity = 31;
    sprite.palette = palette;
    sprite.rect = Rect{1, 2, 3, 4};
    sprite.commit();
    EXPECT_EQ(sprite.wasVisible, 1);
    EXPECT_EQ(sprite.prevX.raw, 1000);
    EXPECT_EQ(sprite.prevY.raw, -77);
    EXPECT_EQ(sprite.prevFrame.raw, 600);
    EXPECT_EQ(sprite.prevOpacity, 31);
    EXPECT_EQ(sprite.prevPalette, palette);
    EXPECT_EQ(sprite.prevRect, (Rect{1, 2, 3, 4}));
}

class SpriteDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // A 4 x 4 picture with a transparent border around an opaque 2 x 2 core.
        picture = newImage(4, 4, 0, 2);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // Red grows with the column and green with the row, so each pixel has its own
                // colour and none is 0, the surface's colour.
                setPixel(*picture, x, y, 0x100000u * (x + 1) + 0x000100u * (y + 1));
                const bool border = x == 0 || y == 0 || x == 3 || y == 3;
                setMask(*picture, x, y, border ? 255 : 0);
            }
        surface = filledSurface(30, 20, 0);
    }

    // The rectangle has to be set first, because drawSprite() takes the place from the sprite.
    // Drawing needs the surface locked.
    void draw(Sprite& sprite, const Rect* clip = nullptr) {
        sprite.rect = sprite.placedRect(*picture);
        surface->lock();
        drawSprite(*surface, sprite, *picture, clip);
        surface->unlock();
    }

    std::unique_ptr<Image> picture;
    std::unique_ptr<Surface> surface;
};

TEST_F(SpriteDrawing, PlainSpriteIsDrawnAtItsRectangle) {
    Sprite sprite;
    sprite.anchor = Anchor::Centre;
    sprite.x = 10_fx;
    sprite.y = 10_fx;
    draw(sprite);
    EXPECT_EQ(pixelAt(*surface, 9, 9), pixelAt(*picture, 1, 1));
    EXPECT_EQ(pixelAt(*surface, 10, 10), pixelAt(*picture, 2, 2));
    // Only the 2 x 2 core shows; the other 12 pixels are hidden by the mask.
    EXPECT_EQ(gfxtest::countNot(*surface, 0), 4);
}

// At a whole position nothing is blended. The rectangle starts at 11 because the border is left
// out, which puts the core just where a plain sprite at 10 would have it.
TEST_F(SpriteDrawing, SubPixelSpriteOnAWholePositionMatchesThePlainOne) {
    Sprite sprite;
    sprite.subPixel = 1;
    sprite.x = 10_fx;
    sprite.y = 5_fx;
    draw(sprite);
    EXPECT_EQ(sprite.rect, (Rect{11, 6, 12, 7}));
    EXPECT_EQ(pixelAt(*surface, 11, 6), pixelAt(*picture, 1, 1));
    EXPECT_EQ(pixelAt(*surface, 12, 7), pixelAt(*picture, 2, 2));
    EXPECT_EQ(gfxtest::countNot(*surface, 0), 4);
}

TEST_F(SpriteDrawing, SubPixelSpriteOnAFractionBlendsNeighbouringColumns) {
    Sprite sprite;
    sprite.subPixel = 1;
    sprite.x = raw(10 * 256 + 128);
    sprite.y = 5_fx;
    draw(sprite);
    EXPECT_EQ(sprite.rect, (Rect{11, 6, 13, 7}));
    // Column 11 takes half of picture column 0 (transparent) and half of column 1.
    const uint32_t core = pixelAt(*picture, 1, 1);
    const uint32_t half = pixelAt(*surface, 11, 6);
    EXPECT_NE(half, 0u);
    EXPECT_NE(half, core);
    // Column 12 lies between picture columns 1 and 2, both opaque.
    const uint32_t between = pixelAt(*surface, 12, 6);
    // The average of the two reds: 0x20 in column 1 and 0x30 in column 2 give 0x28.
    EXPECT_EQ(between >> 16, ((pixelAt(*picture, 1, 1) >> 16) + (pixelAt(*picture, 2, 1) >> 16)) / 2);
    EXPECT_EQ(pixelAt(*surface, 10, 6), 0u);
    EXPECT_EQ(pixelAt(*surface, 14, 6), 0u);
}

// Neither the whole position 10 nor the fractional 2600/256 falls back to plain drawing.
TEST_F(SpriteDrawing, SubPixelSpriteInAModeWithoutSubPixelRuleDrawsNothing) {
    Sprite sprite;
    sprite.subPixel = 1;
    sprite.drawMode = DrawMode::Opaque;
    sprite.x = 10_fx;
    draw(sprite);
    sprite.x = raw(2600);
    draw(sprite);
    EXPECT_EQ(gfxtest::countNot(*surface, 0), 0);
}

// Opacity 0 hides the sprite in the fading mode. The opaque mode then ignores both that opacity
// and the mask, so all 16 pixels appear, border included.
TEST_F(SpriteDrawing, DrawModeOverridesTheImageTypeAndUsesTheSpritesOpacity) {
    Sprite sprite;
    sprite.drawMode = DrawMode::MaskedFade;
    sprite.opacity = 0;
    draw(sprite);
    EXPECT_EQ(gfxtest::countNot(*surface, 0), 0);
    sprite.drawMode = DrawMode::Opaque;
    draw(sprite);
    EXPECT_EQ(gfxtest::countNot(*surface, 0), 16);
}

// The clip is two columns by one row, hence 2 pixels. Clipping must not shift the picture: surface
// (5,4) less the position (3,3) is picture pixel (2,1).
TEST_F(SpriteDrawing, ClipLimitsTheDrawing) {
    Sprite sprite;
    sprite.drawMode = DrawMode::Opaque;
    sprite.x = 3_fx;
    sprite.y = 3_fx;
    const Rect clip{4, 4, 5, 4};
    draw(sprite, &clip);
    EXPECT_EQ(gfxtest::countNot(*surface, 0), 2);
    EXPECT_EQ(pixelAt(*surface, 5, 4), pixelAt(*picture, 2, 1));
}

}  // namespace
