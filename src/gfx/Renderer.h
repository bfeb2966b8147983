#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/Rect.h"
#include "gfx/Surface.h"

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
// fields. What is presented is the bounding box of all dirty rectangles,
// which the application copies from the back buffer to the window, or, when
// they fill less than half of it, each dirty rectangle on its own; a frame in
// which nothing changed locks, draws and presents nothing.
//
// The bottom of the stack (the board's backdrop and cell squares) rarely
// changes while everything above it moves, so the pass keeps a cached bottom:
// a picture of the first N sprites composed alone, over the rectangle of the
// lowest of them that copies an opaque picture (the floor; there the result
// does not depend on what the back buffer held). Owners mark sprites that
// seldom change as backdrops; when the sprites just above the floor are such
// a run, none of which changed in the last eight frames that drew, N is its
// end and the cache is built at once (it lasts until one of them changes,
// about once a level). Otherwise N is the index of the lowest sprite that
// changed in any of those frames, once that boundary held for two frames
// running, and the cache is built (or rebuilt higher) only in a frame
// redrawing a quarter of the screen through those sprites, so small frames
// and screens shown over the board never pay for it. Any later
// change of one of those N sprites, a new back buffer size or a new
// background setting drops the cache. While it is kept, dirty rectangles
// reaching over the floor's edge are cut there, and each one inside the floor
// that no higher opaque sprite covers is filled by copying the cache; the N
// sprites are not drawn there. Pictures must not change their pixels under a
// sprite in the cache without a change of that sprite's fields (true of the
// game's backdrop and cell squares).
//
// Pictures drawn through a palette (the board's pieces) carry two more
// caches of their own, described in gfx/MaskRuns.h: the runs of their mask,
// built at the first draw, and tinted copies with the palette colours looked
// up, made only when the game asks for them at a level's start. Both live
// with the picture and go with it; the copies are also dropped when the game
// readies another board size.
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

    // A render pass followed, when it drew anything, by presenting what it
    // redrew: the bounding rectangle, or the dirty rectangles one by one
    // when they fill less than half of it.
    bool redraw();

    // Fills the whole back buffer with the background colour when clearing
    // is on, taking the lock itself when lockFirst.
    void paintBackground(bool lockFirst);

    // With clear on, dirty rectangles are filled with colour (0x00RRGGBB)
    // before the sprites are drawn; the game keeps it off.
    void setBackground(uint32_t colour, bool clear) {
        backgroundColour_ = colour;
        clearBackground_ = clear;
        bottomCount_ = 0;
    }

    // Sprite pictures (whole or clipped parts) drawn by the last pass that drew.
    int drawnParts() const { return drawnParts_; }
    // How many sprites from the bottom of the list the cached bottom holds; 0
    // when there is none.
    int cachedBottomCount() const { return bottomCount_; }
    // Turns the cached bottom off (and drops it) or on again; on by default.
    void setBottomCache(bool on) {
        bottomCacheOn_ = on;
        bottomCount_ = 0;
    }

    uint8_t state() const { return state_; }
    Presenter* application() const { return application_; }
    const ImageSource* bitmapStore() const { return bitmapStore_; }
    SpriteList* sprites() const { return sprites_; }
    RectList* dirtyRects() const { return dirtyRects_; }
    uint32_t backgroundColour() const { return backgroundColour_; }
    bool clearsBackground() const { return clearBackground_; }

private:
    // Answers the list index of the lowest sprite that changed, or the count.
    int collectChanges();
    long uncoveredArea(const Rect& floorRect, int index) const;
    int backdropRunEnd(int floor, int limit) const;
    void updateBottom(const Surface& target, int lowestChange);
    void splitAtFloor();
    bool findFloor(const Surface& target, int count, int& floor, Rect& floorRect) const;
    bool buildBottom(const Surface& target, int floor, const Rect& floorRect, int count);
    void useBottom(Surface& target);
    void findCovers(const Surface& target);
    bool coveredIn(int index, const Rect& part) const;
    void drawSprites(Surface& target, int lowestChange);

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
    // The cached bottom: bottomCount_ sprites composed over bottomFloor_.
    std::unique_ptr<Surface> bottom_;
    int bottomCount_ = 0;
    Rect bottomFloor_;
    int bottomScreenWidth_ = 0;
    int bottomScreenHeight_ = 0;
    bool bottomCacheOn_ = true;
    // The lowest changed index of the last few frames that drew, in a ring.
    static constexpr int kRecentFrames = 8;
    int recentLowest_[kRecentFrames] = {};
    int recentNext_ = 0;
    int lastStill_ = -1;
    bool bottomMarked_ = false;  // the cache holds exactly the marked backdrops
};
