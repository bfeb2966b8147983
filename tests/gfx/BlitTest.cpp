/*
 * Draws synthetic pictures onto in-memory surfaces and reads the pixels back, to pin down how the
 * blitters blend, clip and place them. A typical test fills a surface with one colour, locks it,
 * blits, unlocks, then compares single pixels while countNot counts those that differ from the
 * background. Blending is checked against hand-worked values, clipping with one table run through
 * the plain blitters, and placement against a slow per-pixel model. Colours are written 0xRRGGBB
 * although surface memory holds blue first. Rect edges are inclusive, so a width is right - left +
 * 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "GfxTestSupport.h"
#include "gfx/Blit.h"
#include "gfx/ColourRamp.h"
#include "gfx/Image.h"
#include "gfx/Surface.h"

using gfxtest::countNot;
using gfxtest::filledSurface;
using gfxtest::pixelAt;
using gfxtest::setIndex;
using gfxtest::setMask;
using gfxtest::setPixel;
using gfxtest::solidImage;

namespace {

// Multiplying by 0x010101 repeats one byte in red, green and blue: grey(150) is 0x969696. The
// value must stay within 0 to 255, since a larger one would carry into the next channel.
uint32_t grey(int v) { return static_cast<uint32_t>(v) * 0x010101u; }

// One pixel of each rule with the same value in all three channels.
struct RuleCase {
    uint8_t mode;
    int dest;
    int source;  // colour channel, or palette channel for the palette modes
    // For modes 2, 3, 10 and 12 this is transparency: 0 lets the picture through, 255 keeps the
    // destination. Shadow also keeps it at 255 but gives black at 0. Brighten runs the other way,
    // leaving the destination alone at 0 and lifting it nearly to white at 255.
    int mask;
    // Used only by the fading modes 3 and 10; rows of the other modes carry 0.
    int opacity;
    int expected;
};

std::string describe(const RuleCase& c) {
    return "mode " + std::to_string(c.mode) + " d" + std::to_string(c.dest) + " s" + std::to_string(c.source) + " m" +
           std::to_string(c.mask) + " a" + std::to_string(c.opacity);
}

void drawOnePixel(const RuleCase& c, Surface& surface) {
    const bool palette = c.mode == 10 || c.mode == 12;
    // A mode 14 picture has a mask but no colour buffer, hence the test of pixels before setPixel
    // below. The palette rules run on a mode 2 picture too: the blitter called decides the rule
    // here, not the picture's mode.
    auto image = newImage(1, 1, 0, c.mode == 14 ? 14 : 2);
    if (palette) {
        setIndex(*image, 0, 0, 7);
    } else if (image->pixels) {
        setPixel(*image, 0, 0, grey(c.source));
    }
    setMask(*image, 0, 0, static_cast<uint8_t>(c.mask));
    ColourRamp table{};
    table[7] = grey(c.source);
    const uint8_t a = static_cast<uint8_t>(c.opacity);
    SurfaceLock lock(surface);
    switch (c.mode) {
        case 2: blitMasked(surface, *image, 1, 1); break;
        case 3: blitMaskedFade(surface, *image, 1, 1, nullptr, a); break;
        case 10: blitPaletteFade(surface, *image, 1, 1, nullptr, table.data(), a); break;
        case 12: blitPalette(surface, *image, 1, 1, nullptr, table.data()); break;
        case 13: blitBrighten(surface, *image, 1, 1); break;
        case 14: blitShadow(surface, *image, 1, 1); break;
        default: FAIL() << "no such mode";
    }
}

// The expected numbers fit integer formulas whose shift rounds down. Masked: source + ((dest -
// source) * mask >> 8), so dest 100, source 200, mask 1 gives 200 + (-100 >> 8) = 199. Fade: dest
// + ((source - dest) * (255 - mask) * opacity >> 16), so at opacity 255 a fade from 0 to 255
// reaches 253 and one from 255 to 0 stops at 1. Brighten: 100 + (155 * 128 >> 8) = 177. Shadow:
// 255 * 128 >> 8 = 127.
TEST(BlitRules, EveryPlainRuleGivesTheWorkedValues) {
    // Mask 255 has to leave the destination exactly alone. The masked formula would turn dest 200
    // over source 100 into 199, and the shadow formula would also make 199 of 200, yet both rows
    // expect 200.
    const RuleCase cases[] = {
        {2, 200, 100, 0, 0, 100},     {2, 200, 100, 255, 0, 200},   {2, 200, 100, 128, 0, 150},
        {2, 100, 200, 128, 0, 150},   {2, 100, 200, 1, 0, 199},     {3, 90, 10, 255, 255, 90},
        {3, 0, 255, 0, 255, 253},     {3, 255, 0, 0, 255, 1},       {3, 0, 255, 128, 128, 63},
        {3, 77, 200, 0, 0, 77},       {12, 200, 100, 128, 0, 150},  {12, 100, 200, 1, 0, 199},
        {12, 9, 100, 0, 0, 100},      {12, 9, 100, 255, 0, 9},      {10, 0, 255, 0, 255, 253},
        {10, 255, 0, 0, 255, 1},      {10, 40, 0, 255, 255, 40},    {13, 100, 0, 128, 0, 177},
        {13, 100, 0, 0, 0, 100},      {13, 0, 0, 255, 0, 254},      {14, 255, 0, 128, 0, 127},
        {14, 255, 0, 0, 0, 0},        {14, 200, 0, 255, 0, 200},
    };
    for (const RuleCase& c : cases) {
        auto surface = filledSurface(3, 3, grey(c.dest));
        drawOnePixel(c, *surface);
        EXPECT_EQ(pixelAt(*surface, 1, 1), grey(c.expected)) << describe(c);
        // The right-hand side is 0 or 1: only the centre may change, and a rule that leaves it
        // alone must change nothing at all.
        EXPECT_EQ(countNot(*surface, grey(c.dest)), pixelAt(*surface, 1, 1) != grey(c.dest)) << describe(c);
    }
}

TEST(BlitRules, ChannelsStayApartAndInBlueGreenRedOrder) {
    auto surface = filledSurface(2, 1, 0xC86432);  // red 200, green 100, blue 50
    auto image = solidImage(1, 1, 2, 0x64C80A, 128);  // red 100, green 200, blue 10
    surface->lock();
    blitMasked(*surface, *image, 0, 0);
    surface->unlock();
    // red 100 + (100*128 >> 8), green 200 + (-100*128 >> 8), blue 10 + (40*128 >> 8)
    EXPECT_EQ(pixelAt(*surface, 0, 0), 0x96961Eu);
    EXPECT_EQ(surface->bits()[0], 0x1E);
    EXPECT_EQ(surface->bits()[2], 0x96);
}

TEST(BlitRules, PaletteEntriesAreReadAsBlueGreenRed) {
    auto surface = filledSurface(1, 1, 0);
    // The mask is left as created and has to read as 0: a mask of 1 would already darken red 0x12
    // to 0x11 on the black surface.
    auto image = newImage(1, 1, 0, 12, nullptr, PixelBuffer::create(2));
    setIndex(*image, 0, 0, 3);
    ColourRamp table{};
    table[3] = 0x123456;
    surface->lock();
    blitPalette(*surface, *image, 0, 0, nullptr, table.data());
    surface->unlock();
    EXPECT_EQ(pixelAt(*surface, 0, 0), 0x123456u);
}

TEST(BlitRules, IndexPastTheRampReadsItsLastEntry) {
    // Ramps hold 255 colours; a damaged picture's index 255 must not read past the table.
    auto surface = filledSurface(2, 1, 0);
    auto image = newImage(2, 1, 0, 12, nullptr, PixelBuffer::create(3));
    setIndex(*image, 0, 0, 255);
    setIndex(*image, 1, 0, 254);
    ColourRamp table{};
    // Index 254 is the last valid entry and 255 has to land on it as well. The other entries are
    // black, so a fallback to entry 0 would leave the pixel dark.
    table[254] = 0xABCDEF;
    surface->lock();
    blitPalette(*surface, *image, 0, 0, nullptr, table.data());
    // Drawing a colour over itself leaves no difference to blend, so the result stays exact
    // although a fade at opacity 255 falls short of its source when it starts from another colour.
    blitPaletteFade(*surface, *image, 0, 0, nullptr, table.data(), 255);
    surface->unlock();
    EXPECT_EQ(pixelAt(*surface, 0, 0), 0xABCDEFu);
    EXPECT_EQ(pixelAt(*surface, 1, 0), 0xABCDEFu);
}

// The key is compared over all three channels in order: pixel 1 has red and blue swapped, pixel 2
// differs by one step of green, and both must be drawn.
TEST(BlitKeyed, SkipsExactlyThePixelsOfTheKeyColour) {
    auto image = newImage(4, 1, 0x0000FF, 1);
    setPixel(*image, 0, 0, 0x0000FF);  // the key
    setPixel(*image, 1, 0, 0xFF0000);  // same bytes in the other order
    setPixel(*image, 2, 0, 0x0001FF);
    setPixel(*image, 3, 0, 0x0000FF);  // last pixel: its word read runs into the spare bytes
    auto surface = filledSurface(4, 1, 0x777777);
    surface->lock();
    blitKeyed(*surface, *image, 0, 0);
    surface->unlock();
    EXPECT_EQ(pixelAt(*surface, 0, 0), 0x777777u);
    EXPECT_EQ(pixelAt(*surface, 1, 0), 0xFF0000u);
    EXPECT_EQ(pixelAt(*surface, 2, 0), 0x0001FFu);
    EXPECT_EQ(pixelAt(*surface, 3, 0), 0x777777u);
}

TEST(BlitKeyed, OpaqueCopyIsExact) {
    auto image = newImage(2, 2, 0, 0);
    setPixel(*image, 0, 0, 0x010203);
    setPixel(*image, 1, 0, 0x040506);
    setPixel(*image, 0, 1, 0x070809);
    setPixel(*image, 1, 1, 0x0A0B0C);
    auto surface = filledSurface(3, 3, 0);
    surface->lock();
    blitOpaque(*surface, *image, 1, 1);
    surface->unlock();
    EXPECT_EQ(pixelAt(*surface, 1, 1), 0x010203u);
    EXPECT_EQ(pixelAt(*surface, 2, 1), 0x040506u);
    EXPECT_EQ(pixelAt(*surface, 1, 2), 0x070809u);
    EXPECT_EQ(pixelAt(*surface, 2, 2), 0x0A0B0Cu);
    EXPECT_EQ(countNot(*surface, 0), 4);
}

// Every blitter shares placement and clipping; each is given a picture that
// visibly changes every pixel it draws on a mid-grey background.
struct Blitter {
    const char* name;
    std::function<void(Surface&, int, int, const Rect*)> draw;
};

class Clipping : public ::testing::Test {
protected:
    static constexpr uint32_t background = 0x808080;

    void SetUp() override {
        opaque = newImage(10, 10, 0x000001, 0);
        // Green is 0 here and 0x80 in the background, so each drawn pixel counts as changed. None
        // equals the key 0x000001, so the keyed blitter drops none. The colours, 0x100010 to
        // 0xA000A0, all differ, which lets a test tell which source pixel it sees.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) setPixel(*opaque, x, y, 0x100000u * (x + 1) + 0x10u * (y + 1));
        masked = newImage(10, 10, 0x000001, 2, opaque->pixels);
        palette = newImage(10, 10, 0, 12, nullptr, masked->mask);
        // On the 0x80 background, brighten with mask 255 gives 128 + (127 * 255 >> 8) = 254 and
        // shadow with mask 0 gives 0, so both visibly change what they touch.
        maskFull = solidImage(10, 10, 14, 0, 255);
        maskNone = solidImage(10, 10, 14, 0, 0);
        ramp.fill(0x00FF00);
    }

    // The lambdas capture the fixture and dereference its pictures when called, so the list is
    // usable only after SetUp and while the fixture lives.
    std::vector<Blitter> blitters() {
        return {
            {"opaque", [this](Surface& s, int x, int y, const Rect* c) { blitOpaque(s, *opaque, x, y, c); }},
            {"keyed", [this](Surface& s, int x, int y, const Rect* c) { blitKeyed(s, *opaque, x, y, c); }},
            {"masked", [this](Surface& s, int x, int y, const Rect* c) { blitMasked(s, *masked, x, y, c); }},
            {"fade", [this](Surface& s, int x, int y, const Rect* c) { blitMaskedFade(s, *masked, x, y, c, 255); }},
            {"paletteFade",
             [this](Surface& s, int x, int y, const Rect* c) {
                 blitPaletteFade(s, *palette, x, y, c, ramp.data(), 255);
             }},
            {"palette",
             [this](Surface& s, int x, int y, const Rect* c) { blitPalette(s, *palette, x, y, c, ramp.data()); }},
            {"brighten", [this](Surface& s, int x, int y, const Rect* c) { blitBrighten(s, *maskFull, x, y, c); }},
            {"shadow", [this](Surface& s, int x, int y, const Rect* c) { blitShadow(s, *maskNone, x, y, c); }},
        };
    }

    std::unique_ptr<Image> opaque, masked, palette, maskFull, maskNone;
    ColourRamp ramp{};
};

struct ClipCase {
    int x, y;
    // In surface coordinates, not relative to the picture. Without a value the blitter gets a null
    // pointer, and only the target's edges and the picture's size limit the drawing.
    std::optional<Rect> clip;
    std::optional<Rect> drawn;  // on the 800 x 600 surface
};

// Positions are tried on both sides of each limit: at x = -9 the picture's last column still shows
// in column 0, at -10 nothing does. Where clip and surface both cut, as with x = 795 and clip
// columns 797 to 804, columns 797 to 799 remain; with rows 591 to 599 that makes 27 pixels.
TEST_F(Clipping, EveryBlitterDrawsExactlyTheVisiblePart) {
    const ClipCase cases[] = {
        {100, 100, std::nullopt, Rect{100, 100, 109, 109}},
        {-5, -5, std::nullopt, Rect{0, 0, 4, 4}},
        {795, 595, std::nullopt, Rect{795, 595, 799, 599}},
        {800, 0, std::nullopt, std::nullopt},
        {801, 0, std::nullopt, std::nullopt},
        {0, 600, std::nullopt, std::nullopt},
        {0, 601, std::nullopt, std::nullopt},
        {-10, 0, std::nullopt, std::nullopt},
        {0, -10, std::nullopt, std::nullopt},
        {-9, 0, std::nullopt, Rect{0, 0, 0, 9}},
        {0, -9, std::nullopt, Rect{0, 0, 9, 0}},
        {-20, -20, std::nullopt, std::nullopt},
        {0, 0, Rect{3, 4, 5, 6}, Rect{3, 4, 5, 6}},
        {-5, -5, Rect{-5, -5, 4, 4}, Rect{0, 0, 4, 4}},
        {795, 590, Rect{797, 591, 804, 599}, Rect{797, 591, 799, 599}},
        {50, 60, Rect{55, 60, 59, 60}, Rect{55, 60, 59, 60}},
    };
    for (const Blitter& blitter : blitters()) {
        for (const ClipCase& c : cases) {
            auto surface = filledSurface(800, 600, background);
            surface->lock();
            blitter.draw(*surface, c.x, c.y, c.clip ? &*c.clip : nullptr);
            surface->unlock();
            const std::string where = std::string(blitter.name) + " at " + std::to_string(c.x) + "," + std::to_string(c.y);
            if (!c.drawn) {
                EXPECT_EQ(countNot(*surface, background), 0) << where;
                continue;
            }
            const Rect d = *c.drawn;
            // The area alone would not notice a block drawn in the wrong place, so two opposite
            // corners are checked as well.
            EXPECT_EQ(countNot(*surface, background), d.width() * d.height()) << where;
            EXPECT_NE(pixelAt(*surface, d.left, d.top), background) << where;
            EXPECT_NE(pixelAt(*surface, d.right, d.bottom), background) << where;
        }
    }
}

TEST_F(Clipping, ClippedPixelsComeFromTheMatchingSourcePixels) {
    auto surface = filledSurface(800, 600, background);
    // Surface row 3 shows source row 3 - (-2) = 5, and column 795 shows source column 0. The
    // clip's right edge lies off the surface, so the last source column drawn is 799 - 795 = 4.
    const Rect clip{795, 3, 804, 7};
    surface->lock();
    blitOpaque(*surface, *opaque, -5, -5);
    blitOpaque(*surface, *opaque, 795, -2, &clip);
    surface->unlock();
    EXPECT_EQ(pixelAt(*surface, 0, 0), pixelAt(*opaque, 5, 5));
    EXPECT_EQ(pixelAt(*surface, 4, 4), pixelAt(*opaque, 9, 9));
    EXPECT_EQ(pixelAt(*surface, 795, 3), pixelAt(*opaque, 0, 5));
    EXPECT_EQ(pixelAt(*surface, 799, 7), pixelAt(*opaque, 4, 9));
}

TEST(BlitPlacement, PictureWiderThanTheTargetStopsAtItsRightEdge) {
    auto wide = solidImage(1000, 2, 0, 0xFF0000);
    auto surface = filledSurface(800, 600, 0);
    surface->lock();
    blitOpaque(*surface, *wide, -100, 0);
    surface->unlock();
    EXPECT_EQ(pixelAt(*surface, 799, 1), 0xFF0000u);
    EXPECT_EQ(countNot(*surface, 0), 800 * 2);  // no spill into the following rows
}

TEST(BlitPlacement, NothingIsDrawnWithoutTheLockOrTheBuffersTheRuleNeeds) {
    auto surface = filledSurface(4, 4, 0);
    auto image = solidImage(2, 2, 2, 0xFFFFFF, 0);
    blitMasked(*surface, *image, 0, 0);  // not locked
    EXPECT_EQ(countNot(*surface, 0), 0);

    // The lock is held from here on, so each call below has to draw nothing for another reason: no
    // mask buffer, a mask of 3 bytes for 4 pixels, a null colour table, a picture of size zero.
    SurfaceLock lock(*surface);
    auto noMask = newImage(2, 2, 0, 0);
    blitMasked(*surface, *noMask, 0, 0);
    auto shortMask = newImage(2, 2, 0, 2, nullptr, PixelBuffer::create(3));
    blitMasked(*surface, *shortMask, 0, 0);
    blitPalette(*surface, *image, 0, 0, nullptr, nullptr);
    auto empty = newImage(0, 0, 0, 0);
    blitOpaque(*surface, *empty, 0, 0);
    EXPECT_EQ(countNot(*surface, 0), 0);
}

TEST(BlitPlacement, AClipBeyondThePictureDrawsOnlyThePicture) {
    auto image = solidImage(4, 4, 0, 0xFFFFFF);
    auto surface = filledSurface(20, 20, 0);
    const Rect clip{0, 0, 19, 19};
    surface->lock();
    blitOpaque(*surface, *image, 5, 5, &clip);
    surface->unlock();
    EXPECT_EQ(countNot(*surface, 0), 16);
    EXPECT_EQ(pixelAt(*surface, 5, 5), 0xFFFFFFu);
}

// Each smooth pixel blends a source pixel with its right and lower neighbours, which the last
// column and row lack. From (3, 4) the 19 x 19 block therefore ends at (21, 22). The fractions
// cannot alter a picture that is white throughout.
TEST(BlitSmooth, DrawsOneRowAndColumnLessThanThePicture) {
    auto image = solidImage(20, 20, 2, 0xFFFFFF, 0);
    auto surface = filledSurface(40, 40, 0);
    surface->lock();
    blitMaskedSmooth(*surface, *image, 3, 4, nullptr, 100, 50);
    surface->unlock();
    EXPECT_EQ(countNot(*surface, 0), 19 * 19);
    EXPECT_EQ(pixelAt(*surface, 3, 4), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(*surface, 21, 22), 0xFFFFFFu);
}

// With both fractions 0 all the weight lies on the neighbour one step right and down, so smooth
// pixel (5, 5) shows source (1, 1), as the plain blitter placed at (4, 4) does. The 8 x 6 picture
// yields 7 x 5 smooth pixels, hence the loops over columns 5 to 11 and rows 5 to 9.
TEST(BlitSmooth, WholePositionSamplesTheNextPixelLikeThePlainBlitterOneStepBack) {
    auto image = newImage(8, 6, 0, 2);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            setPixel(*image, x, y, 0x0F0000u * x + 0x000F00u * y + 0x11u);
            setMask(*image, x, y, static_cast<uint8_t>((x * 37 + y * 11) % 256));
        }
    auto plain = filledSurface(20, 20, 0x406080);
    auto smooth = filledSurface(20, 20, 0x406080);
    plain->lock();
    smooth->lock();
    blitMasked(*plain, *image, 4, 4);
    blitMaskedSmooth(*smooth, *image, 5, 5, nullptr, 0, 0);
    plain->unlock();
    smooth->unlock();
    for (int y = 5; y < 10; ++y)
        for (int x = 5; x < 12; ++x) ASSERT_EQ(pixelAt(*smooth, x, y), pixelAt(*plain, x, y)) << x << "," << y;
    EXPECT_EQ(pixelAt(*smooth, 4, 4), 0x406080u);
}

// The fraction is the weight, out of 256, of the left sample; the right one gets the rest. Both
// rows are equal here, so their weights simply add up to 256.
TEST(BlitSmooth, ColourAndMaskAreWeightedByTheFraction) {
    // Column 0 black and transparent, column 1 grey 100 and opaque.
    auto image = newImage(2, 2, 0, 2);
    for (int y = 0; y < 2; ++y) {
        setPixel(*image, 0, y, 0);
        setMask(*image, 0, y, 255);
        setPixel(*image, 1, y, grey(100));
        setMask(*image, 1, y, 0);
    }
    auto surface = filledSurface(1, 1, grey(200));
    surface->lock();
    // fx 128: mask (255*128*256) >> 16 = 127, colour (100*128*256) >> 16 = 50;
    // 50 + ((200 - 50) * 127 >> 8) = 124.
    blitMaskedSmooth(*surface, *image, 0, 0, nullptr, 128, 0);
    EXPECT_EQ(pixelAt(*surface, 0, 0), grey(124));

    // Opaque everywhere, fx 64: colour (100 * 192 * 256) >> 16 = 75 replaces the pixel.
    for (int y = 0; y < 2; ++y) setMask(*image, 0, y, 0);
    // With mask 0 the old pixel has no part in the result, so the 124 left by the first draw need
    // not be cleared.
    blitMaskedSmooth(*surface, *image, 0, 0, nullptr, 64, 0);
    surface->unlock();
    EXPECT_EQ(pixelAt(*surface, 0, 0), grey(75));
}

// On a uniform picture the four sample weights add up to 65536, so the fractions change nothing
// and the plain rules' numbers must come out. Brighten also takes an opacity here: 155 * 128 * 128
// >> 16 = 38 lifts 100 to 138, while opacity 255 gives 177.
TEST(BlitSmooth, EveryRuleGivesTheWorkedValuesOnAUniformPicture) {
    struct Case {
        const char* name;
        int dest, source, mask, opacity, expected;
        void (*draw)(Surface&, const Image&, uint8_t);
    };
    const Case cases[] = {
        {"masked", 200, 100, 128, 0, 150,
         [](Surface& s, const Image& i, uint8_t) { blitMaskedSmooth(s, i, 0, 0, nullptr, 77, 201); }},
        {"masked clear", 200, 100, 255, 0, 200,
         [](Surface& s, const Image& i, uint8_t) { blitMaskedSmooth(s, i, 0, 0, nullptr, 77, 201); }},
        {"fade", 0, 255, 0, 255, 253,
         [](Surface& s, const Image& i, uint8_t a) { blitMaskedFadeSmooth(s, i, 0, 0, nullptr, 3, 250, a); }},
        {"brighten", 100, 0, 128, 255, 177,
         [](Surface& s, const Image& i, uint8_t a) { blitBrightenSmooth(s, i, 0, 0, nullptr, 10, 20, a); }},
        {"brighten half", 100, 0, 128, 128, 138,
         [](Surface& s, const Image& i, uint8_t a) { blitBrightenSmooth(s, i, 0, 0, nullptr, 10, 20, a); }},
        {"brighten none", 100, 0, 0, 255, 100,
         [](Surface& s, const Image& i, uint8_t a) { blitBrightenSmooth(s, i, 0, 0, nullptr, 10, 20, a); }},
        {"shadow", 255, 0, 128, 0, 127,
         [](Surface& s, const Image& i, uint8_t) { blitShadowSmooth(s, i, 0, 0, nullptr, 200, 1); }},
        {"shadow clear", 255, 0, 255, 0, 255,
         [](Surface& s, const Image& i, uint8_t) { blitShadowSmooth(s, i, 0, 0, nullptr, 200, 1); }},
    };
    for (const Case& c : cases) {
        auto image = solidImage(3, 3, 2, grey(c.source), static_cast<uint8_t>(c.mask));
        auto surface = filledSurface(2, 2, grey(c.dest));
        surface->lock();
        c.draw(*surface, *image, static_cast<uint8_t>(c.opacity));
        surface->unlock();
        EXPECT_EQ(pixelAt(*surface, 1, 1), grey(c.expected)) << c.name;
    }
}

struct FillCase {
    Rect rect;
    std::optional<Rect> filled;
};

// Both corners belong to the rectangle: {3, 2, 9, 9} on the 5 x 4 surface leaves columns 3 to 4
// and rows 2 to 3, four pixels, and {4, 3, 4, 3} is exactly one.
TEST(FillRect, FillsOnlyThePartOnTheSurface) {
    const FillCase cases[] = {
        {Rect{1, 1, 2, 2}, Rect{1, 1, 2, 2}},     {Rect{-3, -2, 1, 0}, Rect{0, 0, 1, 0}},
        {Rect{3, 2, 9, 9}, Rect{3, 2, 4, 3}},     {Rect{-9, -9, 9, 9}, Rect{0, 0, 4, 3}},
        {Rect{5, 0, 9, 3}, std::nullopt},         {Rect{0, 4, 4, 9}, std::nullopt},
        {Rect{-9, 0, -1, 3}, std::nullopt},       {Rect{0, -9, 4, -1}, std::nullopt},
        {Rect{4, 3, 4, 3}, Rect{4, 3, 4, 3}},
    };
    for (const FillCase& c : cases) {
        auto surface = filledSurface(5, 4, 0);  // pitch 16: one byte of padding a row
        surface->lock();
        fillRect(*surface, 0xA1B2C3, c.rect);
        surface->unlock();
        const int expected = c.filled ? c.filled->width() * c.filled->height() : 0;
        EXPECT_EQ(countNot(*surface, 0), expected) << c.rect.left << "," << c.rect.top;
        if (c.filled) {
            EXPECT_EQ(pixelAt(*surface, c.filled->left, c.filled->top), 0xA1B2C3u);
            EXPECT_EQ(pixelAt(*surface, c.filled->right, c.filled->bottom), 0xA1B2C3u);
        }
        for (int y = 0; y < 5; ++y) EXPECT_EQ(surface->bits()[y * 16 + 15], 0) << "padding";
    }
}

TEST(ImageToImage, OpaqueAndMaskedComposeIntoAnImageWithTheSameRules) {
    auto canvas = solidImage(6, 4, 0, grey(200));
    auto opaque = solidImage(3, 3, 0, 0x102030);
    auto masked = solidImage(2, 2, 2, grey(100), 128);
    blitOpaque(*canvas, *opaque, -1, 2);  // lands on columns 0-1, rows 2-3
    const Rect clip{4, 0, 4, 0};
    // The clip covers a single pixel, so of the 2 x 2 picture only (4, 0) is blended: 100 + (100 *
    // 128 >> 8) = 150.
    blitMasked(*canvas, *masked, 4, 0, &clip);
    EXPECT_EQ(pixelAt(*canvas, 0, 2), 0x102030u);
    EXPECT_EQ(pixelAt(*canvas, 1, 3), 0x102030u);
    EXPECT_EQ(pixelAt(*canvas, 2, 2), grey(200));
    EXPECT_EQ(pixelAt(*canvas, 0, 1), grey(200));
    EXPECT_EQ(pixelAt(*canvas, 4, 0), grey(150));
    EXPECT_EQ(pixelAt(*canvas, 5, 0), grey(200));
    EXPECT_EQ(pixelAt(*canvas, 4, 1), grey(200));

    auto noPixels = newImage(4, 4, 0, 14);
    blitOpaque(*noPixels, *opaque, 0, 0);  // a mask-only canvas cannot be drawn into
}

}  // namespace

namespace {

// Placement model: destination pixel (X, Y) shows source pixel (X - x + shift,
// Y - y + shift) when it lies on the target, inside the clip (or the drawn
// extent) and the source pixel exists.
void expectModelPlacement(const Surface& surface, const Image& image, int x, int y, const Rect* clip, bool smooth,
                          uint32_t background, const std::string& where) {
    const int shift = smooth ? 1 : 0;
    const int drawnW = image.width - shift, drawnH = image.height - shift;
    int mismatches = 0;
    for (int Y = 0; Y < surface.height; ++Y)
        for (int X = 0; X < surface.width; ++X) {
            const int sx = X - x, sy = Y - y;
            bool inside = clip ? clip->contains(X, Y) : (sx >= 0 && sy >= 0 && sx < drawnW && sy < drawnH);
            // A clip may reach past the picture, so the drawn extent is tested in either case.
            // This also guards the read below: pixelAt is asked for a source pixel only when it
            // exists.
            inside = inside && sx >= 0 && sy >= 0 && sx < drawnW && sy < drawnH;
            const uint32_t expected = inside ? pixelAt(image, sx + shift, sy + shift) : background;
            mismatches += pixelAt(surface, X, Y) != expected;
        }
    EXPECT_EQ(mismatches, 0) << where;
}

TEST(BlitPlacement, RandomPlacementsAndClipsMatchAPixelByPixelModel) {
    uint32_t seed = 12345;
    auto next = [&seed](int below) {
        // The fixed seed repeats the same 300 rounds on every run. The result is taken from the
        // upper bits because the low bits of such a generator repeat quickly. Adding or reordering
        // calls of next changes the rounds that follow.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(below));
    };
    for (int round = 0; round < 300; ++round) {
        // At least 2 each way, so the smooth blitter, which drops one row and one column, still
        // has a pixel to draw.
        const int w = 2 + next(30), h = 2 + next(30);
        auto image = newImage(w, h, 0, 2);
        // Each source pixel gets its own colour and none is 0, so a shifted sample or a gap shows
        // up. The mask stays as created and has to read as 0, since the model expects unblended
        // colours from the smooth blitter.
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) setPixel(*image, px, py, 0x010000u * (px + 1) + 0x000100u * (py + 1) + 1);
        const int x = next(90) - 30, y = next(70) - 30;
        std::optional<Rect> clip;
        if (next(2)) {
            // The clip may start 5 pixels before the picture or past its far edge, so some rounds
            // draw nothing. Right and bottom add zero or more to left and top, so it is never
            // inverted.
            const int left = x + next(w + 10) - 5, top = y + next(h + 10) - 5;
            clip = Rect{static_cast<int16_t>(left), static_cast<int16_t>(top),
                        static_cast<int16_t>(left + next(w + 5)), static_cast<int16_t>(top + next(h + 5))};
        }
        const bool smooth = next(2) == 1;
        auto surface = filledSurface(40, 30, 0);
        surface->lock();
        if (smooth) {
            blitMaskedSmooth(*surface, *image, x, y, clip ? &*clip : nullptr, 0, 0);
        } else {
            blitOpaque(*surface, *image, x, y, clip ? &*clip : nullptr);
        }
        surface->unlock();
        expectModelPlacement(*surface, *image, x, y, clip ? &*clip : nullptr, smooth, 0,
                             "round " + std::to_string(round));
    }
}

}  // namespace
