/*
 * Checks that a frame is brought up to date by repainting only the areas that changed. The list of
 * dirty rectangles is tested on its own first, against fixed cases and a plain model. The
 * rendering tests then register sprites, run a pass to set a baseline, change some fields and run
 * another pass, comparing screen pixels, the reported rectangle and the state left in the sprites.
 * Passes build on one another, because the renderer keeps pointers to the sprites and compares
 * them with what the last pass committed. Randomised scenes are checked against slower ways of
 * getting the same screen: drawing from scratch, or running without the bottom cache. Rectangles
 * include their right and bottom edges, so a 10-pixel picture at 5 spans 5 to 14.
 */
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "gfx/Blit.h"
#include "gfx/ColourRamp.h"

#include "GfxTestSupport.h"
#include "gfx/RectList.h"
#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "gfx/SpriteList.h"

using gfxtest::countNot;
using gfxtest::pixelAt;
using gfxtest::solidImage;
using gfxtest::TestImages;
using gfxtest::TestPresenter;

namespace {

// Rectangles on one row band, given by their columns.
Rect columns(int left, int right) { return Rect{static_cast<int16_t>(left), 0, static_cast<int16_t>(right), 5}; }

// Edges are inclusive, so columns 0-9 and 9-20 share column 9 and merge, while 0-9 and 10-20 share
// no pixel and stay two entries. A merge yields the bounding box, which may cover more than its
// parts: corner contact at (5,5) turns two small squares into one of 0-9 both ways.
TEST(RectList, AddDirtyMergesTouchingAndOverlappingRectangles) {
    struct Case {
        const char* what;
        std::vector<Rect> added;
        std::vector<Rect> expected;
    };
    const Case cases[] = {
        {"touching in a column", {columns(0, 9), columns(9, 20)}, {columns(0, 20)}},
        {"adjacent columns stay apart", {columns(0, 9), columns(10, 20)}, {columns(0, 9), columns(10, 20)}},
        {"a bridge joins both", {columns(0, 10), columns(20, 30), columns(9, 21)}, {columns(0, 30)}},
        {"contained", {columns(0, 30), columns(5, 6)}, {columns(0, 30)}},
        {"touching in a row", {Rect{0, 0, 5, 5}, Rect{0, 5, 5, 9}}, {Rect{0, 0, 5, 9}}},
        {"corner contact", {Rect{0, 0, 5, 5}, Rect{5, 5, 9, 9}}, {Rect{0, 0, 9, 9}}},
        // Only the union of the new rectangle with the second entry reaches the
        // first, which the walk has already passed.
        {"second pass", {Rect{5, 0, 6, 1}, Rect{3, 3, 6, 6}, Rect{0, 0, 3, 3}}, {Rect{0, 0, 6, 6}}},
    };
    for (const Case& c : cases) {
        // The capacity is far above what a case adds, so merging alone decides the number of
        // entries.
        RectList list(100);
        for (const Rect& r : c.added) list.addDirty(r);
        std::vector<Rect> got(list.begin(), list.end());
        std::vector<Rect> expected = c.expected;
        auto order = [](const Rect& a, const Rect& b) {
            return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
        };
        // Merging may leave the entries in another order than they were added, so both sides are
        // sorted before comparing. The order uses all four edges, which makes it unambiguous for
        // rectangles that share a corner.
        std::sort(got.begin(), got.end(), order);
        std::sort(expected.begin(), expected.end(), order);
        EXPECT_EQ(got, expected) << c.what;
        // The rule behind the merging: after any addition no two entries share a pixel, so no
        // pixel is repainted twice through different entries.
        for (int i = 0; i < list.count(); ++i)
            for (int j = i + 1; j < list.count(); ++j) EXPECT_FALSE(overlaps(list[i], list[j])) << c.what;
    }
}

// The merging rule spelt out plainly: the new rectangle swallows every
// entry it overlaps, over and over, and is added last.
std::vector<Rect> mergedModel(std::vector<Rect> list, Rect rect) {
    // Sweeps repeat until one finds nothing to swallow, because a rectangle that has grown may
    // reach entries the sweep had already passed.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < list.size();) {
            if (overlaps(list[i], rect)) {
                // The union is taken before the erase, since the entry at i is gone afterwards.
                rect = unite(rect, list[i]);
                list.erase(list.begin() + std::ptrdiff_t(i));
                grew = true;
            } else {
                // The index advances only when nothing was erased; after an erase the next entry
                // has already slid into position i, and stepping on would skip it.
                ++i;
            }
        }
    }
    list.push_back(rect);
    return list;
}

// Random rectangles, many of them inside one already listed (as the pieces
// of a moving board fall inside the rectangle their neighbours made): the
// list covers what the plain rule gives, entry for entry.
TEST(RectList, AddDirtyOnRandomRectanglesGivesThePlainRule) {
    // A fixed seed makes a failing round and rectangle number repeatable.
    uint32_t seed = 99;
    // A linear congruential generator on wrapping unsigned arithmetic. The result is taken from
    // the upper 16 bits because the low bits of such a generator repeat after short periods. n
    // must not be zero, as it is the divisor.
    const auto below = [&seed](int n) { return int(((seed = seed * 1103515245u + 12345u) >> 16) % uint32_t(n)); };
    auto order = [](const Rect& a, const Rect& b) {
        return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
    };
    for (int round = 0; round < 200; ++round) {
        // At most 40 rectangles go into 64 places, so the list cannot fill up and the model needs
        // no notion of capacity.
        RectList list(64);
        std::vector<Rect> model;
        for (int k = 0; k < 40; ++k) {
            Rect r;
            // The first rectangle of a round has no entry to lie in and takes the other branch;
            // after that about half fall inside an entry.
            if (!model.empty() && below(2) == 0) {
                // Somewhere inside an entry.
                const Rect& e = model[std::size_t(below(int(model.size())))];
                // The right and bottom edges are drawn from what remains of the entry, so the
                // result stays within it and is at least one pixel in size. With an entry over
                // columns 10-14 and a left of 13, below(2) gives a right of 13 or 14.
                r.left = int16_t(e.left + below(e.width()));
                r.top = int16_t(e.top + below(e.height()));
                r.right = int16_t(r.left + below(e.right - r.left + 1));
                r.bottom = int16_t(r.top + below(e.bottom - r.top + 1));
            } else {
                // Free rectangles are 1 to 40 pixels on a side, since adding 0 to an inclusive
                // edge already means one pixel.
                r.left = int16_t(below(600));
                r.top = int16_t(below(400));
                r.right = int16_t(r.left + below(40));
                r.bottom = int16_t(r.top + below(40));
            }
            list.addDirty(r);
            model = mergedModel(model, r);
            // Copies are sorted, so the model keeps its own order for the next addition. Comparing
            // after every addition points at the first rectangle that went wrong.
            std::vector<Rect> got(list.begin(), list.end()), want = model;
            std::sort(got.begin(), got.end(), order);
            std::sort(want.begin(), want.end(), order);
            ASSERT_EQ(got, want) << "round " << round << " rectangle " << k;
        }
    }
}

// append() answers with the index of the new entry, or -1 when the list is full. addDirty() drops
// a rectangle that needs a new place in a full list, but one that merges still gets in, because
// the entries it swallows free their places first.
TEST(RectList, FullListDropsFurtherRectangles) {
    RectList list(2);
    EXPECT_EQ(list.append(columns(0, 1)), 0);
    EXPECT_EQ(list.append(columns(5, 6)), 1);
    EXPECT_EQ(list.append(columns(9, 9)), -1);
    // Columns 20-21 touch neither 0-1 nor 5-6, so there is nothing to merge with and no place
    // left.
    list.addDirty(columns(20, 21));
    EXPECT_EQ(list.count(), 2);
    list.addDirty(columns(1, 5));  // merges both, leaving room for itself
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list[0], columns(0, 6));
}

// Removal fills the gap with the last entry instead of shifting the rest. It therefore changes the
// order, and an index held across a removal may name another rectangle: here index 0 goes from
// column 0 to column 4.
TEST(RectList, RemoveAtMovesTheLastEntryIntoPlace) {
    RectList list(4);
    list.append(columns(0, 0));
    list.append(columns(2, 2));
    list.append(columns(4, 4));
    list.removeAt(0);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list[0], columns(4, 4));
    EXPECT_EQ(list[1], columns(2, 2));
}

// Counts calls to the virtual update(), which shows that the renderer reaches the derived class
// through its Sprite pointers.
class CountingSprite : public Sprite {
public:
    void update() override { ++updates; }
    int updates = 0;
};

// A 320 x 240 screen with one renderer attached to it. The renderer is declared after the
// presenter, images and lists it was given pointers to, so it is destroyed before them.
class RenderPass : public ::testing::Test {
protected:
    // No picture uses this colour, so a pixel that still has it was never drawn on.
    static constexpr uint32_t screenColour = 0x010203;
    static constexpr uint32_t floorColour = 0x202020;
    static constexpr uint32_t red = 0xFF0000;
    static constexpr uint32_t blue = 0x0000FF;

    void SetUp() override {
        floorImage = images.add(solidImage(320, 240, 0, floorColour));
        redImage = images.add(solidImage(10, 10, 0, red));
        // Type 2 carries a mask, and weight 0 shows the pixel in full. Blue sprites thus look
        // solid but take the masked way of drawing, unlike the type 0 floor and red box.
        blueImage = images.add(solidImage(10, 10, 2, blue, 0));
        ASSERT_TRUE(renderer.attach(&presenter, &images, &sprites, &dirty));
    }

    // Places a sprite and registers it. Registration order is drawing order, so a later sprite
    // lies on top. The picture's index goes into frame as a whole number. The returned reference
    // lets a test change fields before the first pass sees them, and the sprite has to stay alive
    // for the passes that follow, as its address is what gets registered.
    Sprite& add(Sprite& sprite, int image, int x, int y) {
        sprite.frame = Fixed::fromInt(image);
        sprite.x = Fixed::fromInt(x);
        sprite.y = Fixed::fromInt(y);
        sprite.visible = 1;
        EXPECT_TRUE(renderer.addSprite(&sprite));
        return sprite;
    }

    std::vector<Rect> dirtyRects() const { return {dirty.begin(), dirty.end()}; }
    const Surface& screen() const { return *presenter.surface; }

    TestImages images;
    TestPresenter presenter{320, 240, screenColour};
    SpriteList sprites{4000};
    RectList dirty{4000};
    Renderer renderer;
    int floorImage = 0, redImage = 0, blueImage = 0;
    // Receives the box around what a pass repainted. Dirty rectangles at columns 0-9 and 200-209
    // are reported as one box over 0-209.
    Rect out;
};

// A sprite's state compares now with the last commit. The box goes from hidden to shown, so it is
// JustShown; the third sprite was hidden before and still is, so it is Unchanged and leaves the
// floor visible at (50,50).
TEST_F(RenderPass, FirstPassDrawsEveryVisibleSpriteAndCommitsIt) {
    Sprite floor, box, hidden;
    add(floor, floorImage, 0, 0);
    add(box, redImage, 5, 5);
    add(hidden, blueImage, 50, 50).visible = 0;
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(out, (Rect{0, 0, 319, 239}));
    EXPECT_EQ(pixelAt(screen(), 5, 5), red);
    EXPECT_EQ(pixelAt(screen(), 50, 50), floorColour);
    EXPECT_EQ(box.changeState, ChangeState::JustShown);
    EXPECT_EQ(hidden.changeState, ChangeState::Unchanged);
    EXPECT_EQ(box.wasVisible, 1);
    EXPECT_EQ(box.prevRect, (Rect{5, 5, 14, 14}));
    // The pass locks the surface while drawing and has to release it before returning.
    EXPECT_FALSE(screen().isLocked());
}

// redraw() renders and then presents, so the number of presented rectangles tells whether it found
// work. Both calls answer false when nothing changed, and the pass in between also turns the box
// from JustShown back to Unchanged.
TEST_F(RenderPass, NothingChangedMeansNothingLockedDrawnOrPresented) {
    Sprite box;
    add(box, redImage, 5, 5);
    ASSERT_TRUE(renderer.redraw());
    ASSERT_EQ(presenter.presented.size(), 1u);
    EXPECT_FALSE(renderer.render(out));
    EXPECT_FALSE(renderer.redraw());
    EXPECT_EQ(presenter.presented.size(), 1u);
    EXPECT_EQ(box.changeState, ChangeState::Unchanged);
}

// Sprites on pages of their own that can be made read-only, so that any
// write to them faults.
class ProtectableSprites {
public:
    // mprotect() works on whole pages, so the size is rounded up to pages: 400 bytes with
    // 4096-byte pages give 400 / 4096 + 1 = 1 page. A size that is an exact multiple gets one
    // spare page.
    explicit ProtectableSprites(int count) : count_(count) {
        bytes_ = (sizeof(Sprite) * std::size_t(count) / pageSize() + 1) * pageSize();
        void* memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // On failure sprites_ stays null, which ok() reports and the destructor takes as nothing
        // to release.
        if (memory == MAP_FAILED) return;
        sprites_ = static_cast<Sprite*>(memory);
        // The mapping is raw zeroed memory. Sprite has virtual functions, so the objects must be
        // constructed in place before use.
        for (int i = 0; i < count_; ++i) std::construct_at(sprites_ + i);
    }
    // Write access comes back first, because destroying the sprites may store into them and would
    // fault on a read-only page. The pages are unmapped only after the destructors have run.
    ~ProtectableSprites() {
        if (!sprites_) return;
        mprotect(sprites_, bytes_, PROT_READ | PROT_WRITE);
        for (int i = 0; i < count_; ++i) std::destroy_at(sprites_ + i);
        munmap(sprites_, bytes_);
    }
    // A copy would destroy the same sprites and unmap the same pages a second time.
    ProtectableSprites(const ProtectableSprites&) = delete;
    ProtectableSprites& operator=(const ProtectableSprites&) = delete;

    bool ok() const { return sprites_ != nullptr; }
    Sprite& operator[](int i) { return sprites_[i]; }
    // From here on a write to any of the sprites ends the process with a signal, until the
    // destructor lifts the protection.
    bool makeReadOnly() { return mprotect(sprites_, bytes_, PROT_READ) == 0; }

private:
    static std::size_t pageSize() { return std::size_t(sysconf(_SC_PAGESIZE)); }
    Sprite* sprites_ = nullptr;
    std::size_t bytes_ = 0;
    int count_ = 0;
};

// A still game checks thousands of sprites a frame; the check must only read
// them, or every frame dirties all their memory for nothing.
TEST_F(RenderPass, AStillFrameWritesToNoSprite) {
    ProtectableSprites page(4);
    ASSERT_TRUE(page.ok());
    add(page[0], floorImage, 0, 0);
    add(page[1], redImage, 5, 5);
    add(page[2], blueImage, 50, 50).visible = 0;
    // Moved by less than a pixel: still, and not committed.
    add(page[3], redImage, 100, 10).x = Fixed::fromRaw(100 * 256 + 40);
    ASSERT_TRUE(renderer.render(out));
    // Raw values count 1/256 of a pixel: 40/256 and 90/256 past 100 both fall on pixel 100, so the
    // plain sprite has not moved on screen.
    page[3].x = Fixed::fromRaw(100 * 256 + 90);
    EXPECT_FALSE(renderer.render(out));  // turns the first pass's states back to unchanged
    ASSERT_TRUE(page.makeReadOnly());
    // In this style the child process runs the test again from the start rather than continuing
    // from a fork, so it builds and protects its own sprites before it reaches the statement
    // below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code tells the outcomes apart: 0 for a pass that drew nothing, 2 for one that drew,
    // and a signal instead of a code if the pass wrote to a sprite.
    EXPECT_EXIT(
        {
            const bool drew = renderer.render(out);
            std::_Exit(drew ? 2 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(page[1].changeState, ChangeState::Unchanged);
}

// A glint running along a row changes small pieces far apart: presenting
// their bounding box would copy several times the pixels that changed.
TEST_F(RenderPass, ChangesFarApartArePresentedEachOnItsOwn) {
    struct Case {
        const char* what;
        int secondX, secondY;
        std::vector<Rect> expected;
    };
    // What decides is the area of the common box against the areas of the parts. Two 10 x 10
    // pieces are 200 pixels. Along the row their box is 210 x 10 = 2100 pixels, so they go out
    // separately; side by side it is 21 x 10 = 210, so one present covers both. In that last case
    // column 10 lies between them, so the joining is not the dirty list's merging.
    const Case cases[] = {
        {"along a row", 200, 0, {Rect{0, 0, 9, 9}, Rect{200, 0, 209, 9}}},
        {"across the screen", 300, 200, {Rect{0, 0, 9, 9}, Rect{300, 200, 309, 209}}},
        // Their box is barely larger than they are: one present is cheaper.
        {"side by side", 11, 0, {Rect{0, 0, 20, 9}}},
    };
    for (const Case& c : cases) {
        // Each case has its own lists, presenter and renderer, so no sprite or dirty rectangle
        // carries over from the case before.
        RectList caseDirty{16};
        SpriteList caseSprites{16};
        TestPresenter casePresenter{320, 240, screenColour};
        Renderer caseRenderer;
        ASSERT_TRUE(caseRenderer.attach(&casePresenter, &images, &caseSprites, &caseDirty));
        Sprite first, second;
        for (Sprite* s : {&first, &second}) {
            s->frame = Fixed::fromInt(redImage);
            s->visible = 1;
            ASSERT_TRUE(caseRenderer.addSprite(s));
        }
        second.x = Fixed::fromInt(c.secondX);
        second.y = Fixed::fromInt(c.secondY);
        ASSERT_TRUE(caseRenderer.redraw());
        // The first redraw shows both sprites and presents them too; it is cleared away so that
        // only the change below is judged.
        casePresenter.presented.clear();
        // Both pictures are 10 x 10, so swapping them dirties each sprite's own rectangle and
        // nothing around it.
        first.frame = second.frame = Fixed::fromInt(blueImage);
        ASSERT_TRUE(caseRenderer.redraw());
        std::vector<Rect> got = casePresenter.presented;
        auto order = [](const Rect& a, const Rect& b) {
            return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
        };
        std::sort(got.begin(), got.end(), order);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// Both places need work: the old one to uncover what was below, the new one to draw the box. They
// lie apart, so the list holds two entries while the reported box spans both.
TEST_F(RenderPass, MovingSpriteDirtiesItsOldAndNewRectangles) {
    Sprite box;
    add(box, redImage, 0, 0);
    ASSERT_TRUE(renderer.render(out));
    box.x = 200_fx;
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(dirty.count(), 2);
    EXPECT_EQ(out, (Rect{0, 0, 209, 9}));
    EXPECT_EQ(box.changeState, ChangeState::Changed);
    EXPECT_EQ(pixelAt(screen(), 200, 0), red);
}

TEST_F(RenderPass, HidingRepaintsOnlyTheOldRectangleFromTheSpritesBelow) {
    Sprite floor, box;
    add(floor, floorImage, 0, 0);
    add(box, redImage, 30, 40);
    ASSERT_TRUE(renderer.render(out));
    // A mark outside the box: a whole repaint of the floor would wipe it.
    presenter.surface->lock();
    // Drawn straight onto the surface without telling the renderer, hence the lock and unlock by
    // hand.
    fillRect(*presenter.surface, 0x00FF00, Rect{100, 100, 100, 100});
    presenter.surface->unlock();

    box.visible = 0;
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(out, (Rect{30, 40, 39, 49}));
    EXPECT_EQ(box.changeState, ChangeState::JustHidden);
    EXPECT_EQ(box.wasVisible, 0);
    EXPECT_EQ(pixelAt(screen(), 30, 40), floorColour);
    EXPECT_EQ(pixelAt(screen(), 39, 49), floorColour);
    EXPECT_EQ(pixelAt(screen(), 100, 100), 0x00FF00u);
    // The floor was redrawn inside the hole but is still Unchanged: the state tells whether the
    // sprite itself changed, not whether it was drawn.
    EXPECT_EQ(floor.changeState, ChangeState::Unchanged);
    EXPECT_FALSE(renderer.render(out));  // hidden and known hidden: nothing left to do
}

// The red box covers 0-9 and the blue one 5-14, so they share 5-9. Showing the lower sprite
// dirties 0-9, and the pass must draw the blue one again inside that area or red would cover it.
TEST_F(RenderPass, SpritesAboveAChangeAreRedrawnOnTopOfIt) {
    Sprite floor, under, over;
    add(floor, floorImage, 0, 0);
    add(under, redImage, 0, 0).visible = 0;
    add(over, blueImage, 5, 5);
    ASSERT_TRUE(renderer.render(out));
    under.visible = 1;
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(pixelAt(screen(), 4, 4), red);
    EXPECT_EQ(pixelAt(screen(), 5, 5), blue);  // the later sprite stays on top
    EXPECT_EQ(pixelAt(screen(), 9, 9), blue);
    // Outside the dirty rectangle, so this blue is still that of the first pass.
    EXPECT_EQ(pixelAt(screen(), 10, 10), blue);
    EXPECT_EQ(over.changeState, ChangeState::Unchanged);
}

TEST_F(RenderPass, FractionalMovesOfAPlainSpriteWaitForTheNextWholePixel) {
    Sprite box;
    add(box, redImage, 10, 0);
    ASSERT_TRUE(renderer.render(out));
    // 230/256 past 10 still falls on pixel 10. The next value reaches pixel 11, and the old 10-19
    // and new 11-20 merge into 10-20.
    box.x = Fixed::fromRaw(10 * 256 + 230);
    EXPECT_FALSE(renderer.render(out));
    box.x = 11_fx;
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(dirty.count(), 1);  // old and new touch, so they merge
    EXPECT_EQ(out, (Rect{10, 0, 20, 9}));
}

TEST_F(RenderPass, SubPixelSpriteRedrawnThroughAClipLooksAsWhenDrawnWhole) {
    // A soft 8 x 8 picture with the transparent border sub-pixel pictures have.
    auto soft = newImage(8, 8, 0, 2);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            gfxtest::setPixel(*soft, x, y, 0x203040u * static_cast<uint32_t>(x + y + 1));
            const bool border = x == 0 || y == 0 || x == 7 || y == 7;
            // Inside the border the weights run from 20 to 120 by column, so what lies below
            // shines through by different amounts and a wrongly sampled column shows up.
            gfxtest::setMask(*soft, x, y, border ? 255 : static_cast<uint8_t>(x * 20));
        }
    const int softImage = images.add(std::move(soft));
    Sprite floor, under, glider;
    add(floor, floorImage, 0, 0);
    add(under, redImage, 12, 12).visible = 0;
    add(glider, softImage, 10, 10);
    glider.subPixel = 1;
    glider.x = Fixed::fromRaw(10 * 256 + 100);
    glider.y = Fixed::fromRaw(10 * 256 + 30);
    ASSERT_TRUE(renderer.render(out));
    // Keeps the area around the glider as drawn by a full pass, to compare with after the clipped
    // redraws.
    std::vector<uint32_t> whole;
    for (int y = 8; y < 22; ++y)
        for (int x = 8; x < 22; ++x) whole.push_back(pixelAt(screen(), x, y));

    // The red box covers 12-21 while the glider starts at 11, so the dirty rectangle cuts through
    // the glider. Blending reads neighbouring picture pixels, and those at the cut must be the
    // same ones as in the full drawing.
    under.visible = 1;  // shows below the glider, which is redrawn clipped
    ASSERT_TRUE(renderer.render(out));
    under.visible = 0;
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(glider.changeState, ChangeState::Unchanged);
    std::size_t i = 0;
    for (int y = 8; y < 22; ++y)
        for (int x = 8; x < 22; ++x) EXPECT_EQ(pixelAt(screen(), x, y), whole[i++]) << x << "," << y;

    glider.x += Fixed::fromRaw(1);  // a 1/256 step is a change for a sub-pixel sprite
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(glider.changeState, ChangeState::Changed);
}

// The renderer knows only sprites that were registered; a visible one outside its list neither
// counts as a change nor gets drawn.
TEST_F(RenderPass, UnregisteredSpriteChangesDrawNothing) {
    Sprite box, stray;
    add(box, redImage, 10, 0);
    ASSERT_TRUE(renderer.render(out));
    stray.visible = 1;
    stray.frame = Fixed::fromInt(redImage);
    EXPECT_FALSE(renderer.render(out));
    EXPECT_EQ(pixelAt(screen(), 0, 0), screenColour);
}

TEST_F(RenderPass, ExtraRectangleRedrawsWhatLiesUnderIt) {
    Sprite floor;
    add(floor, floorImage, 0, 0);
    ASSERT_TRUE(renderer.render(out));
    presenter.surface->lock();
    // Wiping the surface directly changes no sprite, so the pass would find nothing to do without
    // the extra rectangle.
    presenter.surface->fill(0);
    presenter.surface->unlock();
    const Rect extra{10, 20, 30, 40};
    ASSERT_TRUE(renderer.render(out, &extra));
    EXPECT_EQ(out, extra);
    // Exactly the extra rectangle was repainted: 21 columns by 21 rows, 441 pixels, with the rest
    // still at 0.
    EXPECT_EQ(countNot(screen(), 0), extra.width() * extra.height());
    EXPECT_EQ(pixelAt(screen(), 10, 20), floorColour);
}

TEST_F(RenderPass, ClearBackgroundFillsDirtyRectanglesFirst) {
    Sprite box;
    add(box, blueImage, 0, 0);
    ASSERT_TRUE(renderer.render(out));
    // Setting the background repaints nothing by itself. With clearing on, the next pass fills its
    // dirty rectangles first, so the box's old place at 0-9 gets the background, while column 30,
    // outside both rectangles, keeps the screen's first colour.
    renderer.setBackground(0x445566, true);
    box.x = 20_fx;
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(pixelAt(screen(), 0, 0), 0x445566u);
    EXPECT_EQ(pixelAt(screen(), 20, 0), blue);
    EXPECT_EQ(pixelAt(screen(), 30, 0), screenColour);

    // Covers the whole screen, the box included, and does not wait for a dirty rectangle.
    renderer.paintBackground(true);
    EXPECT_EQ(countNot(screen(), 0x445566), 0);
    EXPECT_FALSE(screen().isLocked());
}

TEST_F(RenderPass, PaletteChangeRedrawsAPaletteSprite) {
    ColourRamp first{}, second{};
    // Every entry of a ramp has the same colour, so the expected pixel does not depend on which
    // index the picture holds.
    first.fill(0x111111);
    second.fill(0x222222);
    const int indexed = images.add(newImage(4, 4, 0, 12, nullptr, PixelBuffer::create(maskBufferSize(4, 4))));
    Sprite tinted;
    add(tinted, indexed, 0, 0).palette = first.data();
    tinted.drawMode = DrawMode::Palette;
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(pixelAt(screen(), 0, 0), 0x111111u);
    // Nothing but the palette pointer changes here, and that alone must make the sprite dirty.
    tinted.palette = second.data();
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(pixelAt(screen(), 0, 0), 0x222222u);
}

// A second attach() swaps in a list with a single place. The first sprite takes it; the second
// lies apart, cannot merge and is dropped, so the reported box covers only the first.
TEST_F(RenderPass, FullDirtyListLeavesTheRestUndrawnThisPass) {
    RectList small(1);
    renderer.attach(&presenter, &images, &sprites, &small);
    Sprite a, b;
    add(a, redImage, 0, 0);
    add(b, redImage, 100, 100);
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(small.count(), 1);
    EXPECT_EQ(out, (Rect{0, 0, 9, 9}));
}

// A frame index without a picture leaves the sprite out of the pass. It stays registered, and
// giving it a valid index is enough to bring it in.
TEST_F(RenderPass, SpriteNamingNoPictureIsSkippedSafely) {
    Sprite ghost;
    add(ghost, 99, 0, 0);
    EXPECT_FALSE(renderer.render(out));
    ghost.frame = Fixed::fromInt(redImage);
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(pixelAt(screen(), 0, 0), red);
}

TEST_F(RenderPass, UpdateSpritesReachesEveryRegisteredSpriteOnce) {
    CountingSprite one, two;
    add(one, redImage, 0, 0);
    add(two, redImage, 0, 0);
    EXPECT_TRUE(renderer.updateSprites());
    EXPECT_EQ(one.updates, 1);
    EXPECT_EQ(two.updates, 1);
}

// drawnParts() counts the sprites drawn in the last pass. The floor makes the whole screen one
// dirty rectangle, so the first pass draws floor, box, soft and badge, which is 4, with the
// curtain hidden.
TEST_F(RenderPass, OpaqueSpriteOverAWholeDirtyRectangleLeavesWhatLiesBelowUndrawn) {
    Sprite floor, box, soft, curtain, badge;
    add(floor, floorImage, 0, 0);
    add(box, redImage, 20, 20);
    add(soft, blueImage, 25, 25);
    add(curtain, floorImage, 0, 0).visible = 0;  // an opaque screen shown over the rest
    add(badge, blueImage, 100, 100);
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(renderer.drawnParts(), 4);

    curtain.visible = 1;
    box.x = 21_fx;  // changes under the curtain are not drawn either
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(renderer.drawnParts(), 2);  // the curtain and the badge on top of it
    EXPECT_EQ(pixelAt(screen(), 22, 22), floorColour);
    EXPECT_EQ(pixelAt(screen(), 100, 100), blue);
    EXPECT_EQ(box.prevRect, (Rect{21, 20, 30, 29}));  // committed though not drawn

    // Where the cover does not reach the whole dirty rectangle, everything is
    // drawn (the cached bottom, which would supply the floor, is off here).
    renderer.setBottomCache(false);
    // The curtain now starts at column 1, while the dirty rectangle still includes its old column
    // 0. It no longer covers everything, so all five sprites are drawn and column 0 shows the
    // floor.
    curtain.x = 1_fx;
    ASSERT_TRUE(renderer.render(out));
    EXPECT_EQ(renderer.drawnParts(), 5);
    EXPECT_EQ(pixelAt(screen(), 0, 5), floorColour);
}

// The pass (with its dirty rectangles and covers) gives the same screen as
// drawing every visible sprite whole, in order, on a fresh one.
TEST_F(RenderPass, RandomScenesLookAsWhenDrawnWholeFromScratch) {
    auto soft = newImage(12, 9, 0, 2);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) {
            gfxtest::setPixel(*soft, x, y, 0x102030u * static_cast<uint32_t>(x + 2 * y + 1));
            const bool border = x == 0 || y == 0 || x == 11 || y == 8;
            // The mask value is cut to one byte, which scatters the weights: x 10 and y 7 give 370
            // + 77 = 447, and 447 & 255 is 191.
            gfxtest::setMask(*soft, x, y, border ? 255 : static_cast<uint8_t>((x * 37 + y * 11) & 0xFF));
        }
    const int softImage = images.add(std::move(soft));
    const int wideOpaque = images.add(solidImage(90, 60, 0, 0x336699));
    // An opaque type like the wide picture, but with a buffer far smaller than its 30 x 30 size.
    // The pass has to agree with plain drawing about it; treating it as a cover when it paints
    // nothing would leave the sprites below undrawn.
    const int noPixels = images.add(newImage(30, 30, 0, 0, PixelBuffer::create(10)));
    const int pictures[] = {redImage, blueImage, softImage, wideOpaque, noPixels, floorImage};

    // The game never clears the screen: a backdrop lies under everything.
    const int backdrop = images.add(solidImage(320, 240, 0, 0x405060));
    Sprite under;
    add(under, backdrop, 0, 0);
    // The fixed seed lets a failing pass be repeated with the same build.
    std::mt19937 random(1234);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<Sprite> pool(40);
    for (Sprite& s : pool) {
        // Positions run from -10 to past the right and bottom edges, so sprites are also cut off
        // by the screen.
        add(s, pictures[pick(6)], pick(340) - 10, pick(260) - 10);
        s.visible = pick(4) != 0;
        // Only the soft picture may be sub-pixel, because that way of drawing expects a
        // transparent border.
        s.subPixel = s.frame.toInt() == softImage && pick(2) == 0;
    }
    for (int pass = 0; pass < 60; ++pass) {
        for (int changes = pick(6); changes > 0; --changes) {
            Sprite& s = pool[static_cast<std::size_t>(pick(40))];
            switch (pick(4)) {
                case 0: s.visible = !s.visible; break;
                // A step of up to 1000/256 is just under 4 pixels either way, and may also be less
                // than one pixel.
                case 1: s.x = Fixed::fromRaw(s.x.raw + pick(2000) - 1000); break;
                case 2: s.y = Fixed::fromRaw(s.y.raw + pick(2000) - 1000); break;
                default:  // sub-pixel sprites keep their soft picture
                    if (!s.subPixel) s.frame = Fixed::fromInt(pictures[pick(6)]);
                    break;
            }
        }
        // The answer is not checked, as a pass with no changes rightly returns false.
        renderer.render(out);
        auto fresh = gfxtest::filledSurface(320, 240, screenColour);
        fresh->lock();
        blitOpaque(*fresh, *images.image(backdrop), 0, 0);
        // The pool was registered in this order after the backdrop, so drawing in the same order
        // stacks the sprites alike.
        for (const Sprite& s : pool) {
            const Image* image = images.image(s.frame.toInt());
            if (!s.visible || image == nullptr) continue;
            // Works on a copy, so setting the rectangle does not disturb the sprite that the
            // renderer still compares against its last commit.
            Sprite copy = s;
            copy.rect = s.placedRect(*image);
            drawSprite(*fresh, copy, *image);
        }
        fresh->unlock();
        int differing = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) differing += pixelAt(screen(), x, y) != pixelAt(*fresh, x, y);
        // Stops at the first pass that differs, since the screen carries over and later passes
        // would repeat the same error.
        ASSERT_EQ(differing, 0) << "pass " << pass;
    }
}

// A soft picture: a border the mask hides and an inside of mixed weights.
std::unique_ptr<Image> softImage(int w, int h, uint32_t step) {
    auto soft = newImage(w, h, 0, 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            gfxtest::setPixel(*soft, x, y, step * static_cast<uint32_t>(x + 2 * y + 1));
            const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            gfxtest::setMask(*soft, x, y, border ? 255 : static_cast<uint8_t>((x * 37 + y * 11) & 0xFF));
        }
    return soft;
}

// A board-like stack on its own screen: a backdrop over part of the screen,
// a grid of soft squares on it and soft pieces above.
struct WaveScene {
    static constexpr int kSquares = 36;
    static constexpr int kPieces = 90;

    // The order of placing is the stacking order: backdrop, squares, pieces. attach() comes first
    // because place() registers each sprite in the attached list.
    WaveScene(const ImageSource& images, int board, int square, int piece, bool cache, bool markSquares) {
        renderer.attach(&presenter, &images, &sprites, &dirty);
        renderer.setBottomCache(cache);
        place(backdrop, board, 10, 10);
        for (int i = 0; i < kSquares; ++i) {
            // A 6 x 6 grid with a step of 32, from 15 to 175. Squares are 24 wide and end at 198
            // at most, inside the backdrop's 10-209.
            place(squares[std::size_t(i)], square, 15 + 32 * (i % 6), 15 + 32 * (i / 6));
            squares[std::size_t(i)].backdrop = markSquares ? 1 : 0;
        }
        // Multiplying by 37 and 53 scatters the pieces without random numbers: piece 5 lands at 14
        // + 185 % 170 = 29 across and 14 + 265 % 175 = 104 down. All start within the backdrop.
        for (int i = 0; i < kPieces; ++i) place(pieces[std::size_t(i)], piece, 14 + (i * 37) % 170, 14 + (i * 53) % 175);
    }
    void place(Sprite& s, int image, int x, int y) {
        s.frame = Fixed::fromInt(image);
        s.x = Fixed::fromInt(x);
        s.y = Fixed::fromInt(y);
        s.visible = 1;
        renderer.addSprite(&s);
    }

    TestPresenter presenter{320, 240, 0x010203};
    // Room for 1 + 36 + 90 = 127 sprites, so none is refused.
    SpriteList sprites{200};
    RectList dirty{200};
    Renderer renderer;
    Sprite backdrop;
    // Sized once and not resized afterwards, because the renderer holds the sprites' addresses and
    // growing the vector would move them. For the same reason a scene must not be copied or moved.
    std::vector<Sprite> squares = std::vector<Sprite>(kSquares);
    std::vector<Sprite> pieces = std::vector<Sprite>(kPieces);
};

// The cached bottom is a fast path for the sprites under a moving crowd: the
// same changes give the same screen with it as without it, every pass, while
// a wave pushes every piece, squares change now and then (dropping the cache),
// pieces leave the backdrop and the backdrop itself moves. The squares are
// either marked as backdrops (the cache then holds exactly them) or left for
// the pass to find out.
void checkWaveScene(bool marked) {
    TestImages images;
    const int board = images.add(solidImage(200, 200, 0, 0x405060));
    const int square = images.add(softImage(24, 24, 0x030507));
    const int piece = images.add(softImage(22, 17, 0x102030));
    // Twin scenes on the same pictures, differing only in whether the cache is on.
    WaveScene cached(images, board, square, piece, true, marked), plain(images, board, square, piece, false, marked);
    std::mt19937 random(99);    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int passesFromCache = 0, passesHoldingTheSquares = 0;
    for (int pass = 0; pass < 80; ++pass) {
        // The random choices are made once per pass, before the loop over the scenes, so both get
        // the same change. -1 means no square, or no piece, is chosen.
        const int changedSquare = pick(6) == 0 ? pick(WaveScene::kSquares) : -1;
        const int squareChange = pick(2);
        const int leaving = pick(5) == 0 ? pick(WaveScene::kPieces) : -1;
        // From 215 to 314, to the right of the backdrop's starting edge at 209.
        const int leaveTo = 215 + pick(100);
        const bool backdropMoves = pick(25) == 0;
        for (WaveScene* scene : {&cached, &plain}) {
            for (int i = 0; i < WaveScene::kPieces; ++i) {
                Sprite& p = scene->pieces[std::size_t(i)];
                // The step is -1, 0 or 1 pixel and adds up to zero over three passes, so the
                // pieces sway in place instead of drifting off.
                p.x = Fixed::fromRaw(p.x.raw + 256 * ((pass + i) % 3 - 1));
                p.y = Fixed::fromRaw(p.y.raw + 256 * ((pass + 2 * i) % 3 - 1));
            }
            if (changedSquare >= 0) {
                Sprite& s = scene->squares[std::size_t(changedSquare)];
                if (squareChange == 0) s.visible = !s.visible;
                else s.x = Fixed::fromRaw(s.x.raw + 256);
            }
            if (leaving >= 0) scene->pieces[std::size_t(leaving)].x = Fixed::fromInt(leaveTo);
            if (backdropMoves) scene->backdrop.x = Fixed::fromRaw(scene->backdrop.x.raw + 256);
            Rect out;
            scene->renderer.render(out);
        }
        if (changedSquare >= 0) {
            // A changed sprite cannot be part of the cached bottom, so at most the backdrop and
            // the squares below it are held: with square 4 changed that is the backdrop and
            // squares 0 to 3, 5 in all.
            EXPECT_LE(cached.renderer.cachedBottomCount(), 1 + changedSquare) << "pass " << pass;
        }
        // Marks give the boundary: the backdrop and its squares, never a piece.
        if (marked) {
            EXPECT_LE(cached.renderer.cachedBottomCount(), 1 + WaveScene::kSquares) << "pass " << pass;
        }
        passesHoldingTheSquares += cached.renderer.cachedBottomCount() == 1 + WaveScene::kSquares;
        EXPECT_EQ(plain.renderer.cachedBottomCount(), 0);
        // Squares filled from the cache are not drawn as sprites.
        passesFromCache += cached.renderer.drawnParts() < plain.renderer.drawnParts();
        int differing = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                differing += pixelAt(*cached.presenter.surface, x, y) != pixelAt(*plain.presenter.surface, x, y);
        // Leaves only this helper on failure; the caller still goes on to its next setting.
        ASSERT_EQ(differing, 0) << "pass " << pass;
    }
    // The comparison means something only if the cache was in use.
    EXPECT_GT(passesFromCache, 40);
    if (marked) {
        EXPECT_GE(passesHoldingTheSquares, 10);  // squares change often here, and each change waits out the window
    }
}

TEST(RenderPassBottomCache, WaveScenesLookAsWithoutTheCache) {
    for (const bool marked : {false, true}) {
        // Names the setting in any failure reported from inside the helper, where both runs would
        // otherwise look the same.
        SCOPED_TRACE(marked ? "squares marked as backdrops" : "no marks");
        checkWaveScene(marked);
    }
}

// The 4001st sprite is refused and the count stays put. Registering needs only the list, so it
// works with neither presenter nor images attached.
TEST(Renderer, SpriteListHoldsAtMostItsCapacity) {
    SpriteList list(4000);
    RectList rects(4000);
    Renderer renderer;
    renderer.attach(nullptr, nullptr, &list, &rects);
    std::vector<Sprite> pool(4001);
    for (int i = 0; i < 4000; ++i) ASSERT_TRUE(renderer.addSprite(&pool[static_cast<std::size_t>(i)]));
    EXPECT_FALSE(renderer.addSprite(&pool[4000]));
    EXPECT_EQ(list.count(), 4000);
    Rect out;
    EXPECT_FALSE(renderer.render(out));  // no application: nothing to draw into
}

// Notes that the hook was called and answers false, to show that attach() hands on the hook's
// answer.
class RecordingRenderer : public Renderer {
public:
    bool onAttach() override {
        attached = true;
        return false;
    }
    bool attached = false;
};

TEST(Renderer, AttachAnswersTheDerivedHookAndBaseHooksDoNothing) {
    RecordingRenderer renderer;
    EXPECT_FALSE(renderer.attach(nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(renderer.attached);
    // The base class versions of these input and exit hooks answer true without a derived class.
    EXPECT_TRUE(renderer.keyDown(13));
    EXPECT_TRUE(renderer.leftButtonDown(1, 2));
    EXPECT_TRUE(renderer.exit());
    renderer.setState(5);
    EXPECT_EQ(renderer.state(), 5);
}

}  // namespace
