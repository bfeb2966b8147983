#pragma once
#include <cstdint>
#include <vector>

#include "gfx/Rect.h"

class ImageSource;
class Presenter;
class RectList;
class Sprite;
class SpriteList;

// How the screen gets redrawn
// ---------------------------
// Nothing in the game draws to the screen directly. The picture is the stack
// of all registered sprites in registration order (later ones on top), and
// owners only change their sprites' fields. Once a frame the render pass walks
// the list and compares each sprite with the copy of its fields it took when
// the sprite was last drawn (visibility, whole frame number, opacity, position
// - whole pixels, or exact 1/256 pixels for sub-pixel sprites - and the
// palette of palette-drawn sprites). A sprite that compares equal costs that
// comparison and nothing else. One that changed contributes its new placed
// rectangle, its old one, or both (it appeared, disappeared or moved) to the
// dirty list. Every rectangle entering the dirty list swallows each entry it
// overlaps or merely touches, repeatedly until nothing more merges, so the
// list always holds pairwise separate rectangles and no pixel is drawn twice
// by one sprite in a pass. Then the back buffer is locked and the sprites are
// drawn again in list order: a sprite that changed is drawn whole, an
// unchanged one only clipped to each dirty rectangle it crosses, and a hidden
// one not at all - what lay under it comes back from the sprites below (the
// game never clears the background). Before drawing, each dirty rectangle
// finds the highest sprite that copies an opaque picture over all of its
// on-screen part; nothing below that sprite is drawn there, as every pixel it
// would blend is overwritten (a screen shown over the game costs the screen,
// not the board under it). Changed sprites take a new copy of their
// fields. What is presented is one rectangle, the bounding box of all dirty
// rectangles, which the application copies from the back buffer to the
// window; a frame in which nothing changed locks, draws and presents nothing.
//
// Renderer is also the base of the screen manager, which takes input through
// the event hooks below; here they do nothing and answer true.
class Renderer {
public:
    Renderer() = default;
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Stores the four collaborators (none owned), then answers onAttach().
    bool attach(Presenter* application, const ImageSource* bitmapStore, SpriteList* sprites, RectList* dirtyRects);

    virtual bool onAttach() { return true; }
    virtual bool build() { return true; }
    // Calls update() of every registered sprite in list order.
    virtual bool updateSprites();
    virtual bool keyDown(int /*key*/) { return true; }
    virtual bool keyUp(int /*key*/) { return true; }
    virtual bool character(int /*code*/) { return true; }
    virtual bool leftButtonDown(int /*x*/, int /*y*/) { return true; }
    virtual bool leftDoubleClick(int /*x*/, int /*y*/) { return true; }
    virtual bool rightDoubleClick(int /*x*/, int /*y*/) { return true; }
    virtual bool leftButtonUp(int /*x*/, int /*y*/) { return true; }
    virtual bool reservedPointerEvent(int /*x*/, int /*y*/) { return true; }
    virtual bool exit() { return true; }
    virtual bool mouseMove(int /*x*/, int /*y*/) { return true; }
    virtual bool rightButtonDown(int /*x*/, int /*y*/) { return true; }
    virtual bool rightButtonUp(int /*x*/, int /*y*/) { return true; }
    virtual void setState(uint8_t value) { state_ = value; }

    // False when the list is full; the sprite is then never shown.
    bool addSprite(Sprite* sprite);

    // The render pass. extraRect, when given, is added to the dirty list
    // unmerged before the sprites are examined. Answers true when something
    // was drawn; outRect then bounds everything redrawn.
    bool render(Rect& outRect, const Rect* extraRect = nullptr);

    // A render pass followed, when it drew anything, by presenting its
    // bounding rectangle.
    bool redraw();

    // Fills the whole back buffer with the background colour when clearing
    // is on, taking the lock itself when lockFirst.
    void paintBackground(bool lockFirst);

    // With clear on, dirty rectangles are filled with colour (0x00RRGGBB)
    // before the sprites are drawn; the game keeps it off.
    void setBackground(uint32_t colour, bool clear) {
        backgroundColour_ = colour;
        clearBackground_ = clear;
    }

    // Sprite pictures (whole or clipped parts) drawn by the last pass that drew.
    int drawnParts() const { return drawnParts_; }

    uint8_t state() const { return state_; }
    Presenter* application() const { return application_; }
    const ImageSource* bitmapStore() const { return bitmapStore_; }
    SpriteList* sprites() const { return sprites_; }
    RectList* dirtyRects() const { return dirtyRects_; }
    uint32_t backgroundColour() const { return backgroundColour_; }
    bool clearsBackground() const { return clearBackground_; }

private:
    void collectChanges();
    void findCovers(const class Surface& target);
    bool coveredIn(int index, const Rect& part) const;
    void drawSprites(class Surface& target);

    uint8_t state_ = 0;
    Presenter* application_ = nullptr;
    const ImageSource* bitmapStore_ = nullptr;
    SpriteList* sprites_ = nullptr;
    RectList* dirtyRects_ = nullptr;
    uint32_t backgroundColour_ = 0;
    bool clearBackground_ = false;
    // Per dirty rectangle: the list index of the highest sprite covering it
    // opaquely, or -1. Reserved once for the dirty list's capacity.
    std::vector<int> coverTop_;
    int drawnParts_ = 0;
};
