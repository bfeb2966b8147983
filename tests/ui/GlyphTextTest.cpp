/*
 * Checks the way from a character to its picture on screen. TextStyle turns characters into image
 * numbers and advances, layOutText places a line around its anchor, and a TextLabel or Caption
 * shows the result. The label paints pixels, so its tests read a canvas; the caption keeps one
 * sprite per character, so its tests read frames, positions and visibility. Expected numbers
 * follow from the picture sizes of the support font plus 1 pixel of spacing. Timed modes move on
 * through update(), so the timing tests count calls and need no clock.
 */
#include <gtest/gtest.h>

#include "GlyphTextSupport.h"
#include "gfx/SpriteList.h"
#include "ui/Caption.h"
#include "ui/TextLabel.h"

using namespace uitest;

namespace {
class GlyphText : public ::testing::Test {
protected:
    // Pictures must be in place before a test measures anything, because widths and heights are
    // taken from them.
    void SetUp() override { addGlyphPictures(images); }
    TestImages images;
};

// Frames and positions are Fixed values; these helpers compare them as whole numbers.
int frameOf(const Caption& caption, int i) { return caption.character(i).frame.toInt(); }
int xOf(const Caption& caption, int i) { return caption.character(i).x.toInt(); }
int yOf(const Caption& caption, int i) { return caption.character(i).y.toInt(); }

// Updates until the caption reaches the mode; answers how many it took.
int updatesUntil(Caption& caption, uint8_t mode, int limit = 200) {
    // The update comes before the check, so the answer is at least 1, and a caption already in the
    // mode still gets one update. If the mode is not reached within limit updates the answer is
    // -1, which fails a comparison with an expected count instead of looping for ever.
    for (int n = 1; n <= limit; ++n) {
        caption.update();
        if (caption.hasMode(mode)) return n;
    }
    return -1;
}
}  // namespace

// Small letters share the pictures of the capitals: 'z' gives 100 + 25. Digits follow the 26
// letters, so '0' gives 100 + 26. A character without a glyph gets base + 255. The mapping needs
// no picture to exist: 144 and 146 are answered although the support font has none there.
TEST_F(GlyphText, StyleMapsCharactersToPicturesAndAdvances) {
    const TextStyle style = glyphStyle(images);
    EXPECT_EQ(style.glyphImage('A'), 100);
    EXPECT_EQ(style.glyphImage('z'), 125);
    EXPECT_EQ(style.glyphImage('0'), 126);
    EXPECT_EQ(style.glyphImage('/'), 144);
    EXPECT_EQ(style.glyphImage('@'), 146);
    EXPECT_EQ(style.glyphImage('\\'), 146);
    EXPECT_EQ(style.glyphImage('?'), 355);
    EXPECT_EQ(style.glyphImage('~'), 355);  // beyond the map
    // An advance is the picture's width plus the spacing: 8 + 1 for 'A', 4 + 1 for the no-glyph
    // picture. A space has no picture and uses spaceWidth, 5 + 1.
    EXPECT_EQ(style.advance('A'), 9);
    EXPECT_EQ(style.advance(' '), 6);
    EXPECT_EQ(style.advance('?'), 5);
    EXPECT_EQ(style.lineHeight(), 12);

    TextStyle mono = style;
    mono.monospace = true;
    // In monospace a character takes the widest cell, "W" with 10 + 1 = 11, even the 5 pixel wide
    // "-".
    EXPECT_EQ(mono.measure("1-A"), 3 * 11);
}

// The text is 18 wide and 12 high, the anchor is (100, 50). Alignment 0 puts the anchor at the top
// left, 1 in the centre (100 - 9, 50 - 6), 2 at the top right, 3 at the bottom left and 4 at the
// bottom right. Alignment 5 ignores the anchor and hands back the rectangle passed in.
TEST_F(GlyphText, LayoutRectangleByAlignment) {
    const struct {
        uint8_t align;
        Rect rect;
    } cases[] = {{0, {100, 50, 118, 62}}, {1, {91, 44, 109, 56}}, {2, {82, 50, 100, 62}},
                 {3, {100, 38, 118, 50}}, {4, {82, 38, 100, 50}}, {5, {1, 2, 3, 4}}};
    for (const auto& c : cases) {
        const TextStyle style = glyphStyle(images, c.align);
        EXPECT_EQ(layOutText(style, 100, 50, 18, Rect{1, 2, 3, 4}), c.rect) << int(c.align);
    }
    // For vertical text the length runs downwards: 26 becomes the height, and the width is 12, so
    // the right-aligned left edge is 100 - 12 = 88.
    TextStyle vertical = glyphStyle(images, 2);
    vertical.vertical = true;
    EXPECT_EQ(layOutText(vertical, 100, 50, 26, Rect{}), (Rect{88, 50, 100, 76}));
}

TEST_F(GlyphText, LabelDrawsItsGlyphsAroundTheNewAnchor) {
    const TextStyle style = glyphStyle(images);
    TextLabel label;
    // "A B" measures 9 + 6 + 9 = 24, the spacing after the last letter included.
    label.setup("A B", 10, 20, &style);
    EXPECT_EQ(label.bounds(), (Rect{10, 20, 34, 32}));
    EXPECT_EQ(label.width(), 24);
    EXPECT_EQ(label.height(), 12);

    auto canvas = solidImage(80, 60, 0xFFFFFF);
    // The coordinates given to draw replace the anchor from setup. "A" covers columns 30 to 37,
    // and "B" starts at 30 + 9 + 6 = 45.
    label.draw(*canvas, 30, 40);
    EXPECT_EQ(pixelAt(*canvas, 30, 40), glyphColour(100));
    EXPECT_EQ(pixelAt(*canvas, 37, 51), glyphColour(100));
    EXPECT_EQ(pixelAt(*canvas, 38, 40), 0xFFFFFFu);  // spacing
    EXPECT_EQ(pixelAt(*canvas, 45, 40), glyphColour(101));
    EXPECT_EQ(countNot(*canvas, 0xFFFFFF), 2 * 8 * 12);
    EXPECT_EQ(label.bounds().left, 10);  // drawing elsewhere does not move the label
}

TEST_F(GlyphText, VerticalCentredLabelCentresNarrowGlyphsOnTheColumn) {
    TextStyle style = glyphStyle(images, 1);
    style.vertical = true;  // column: the "W" picture, 10 wide
    TextLabel label;
    label.setup("1", 50, 50, &style);
    auto canvas = solidImage(100, 100, 0xFFFFFF);
    label.draw(*canvas, 50, 50);
    const Rect& b = label.bounds();
    // "1" is 7 wide in a column of 10, so it is moved right by (10 - 7) / 2 = 1 and the first
    // column stays white.
    EXPECT_EQ(pixelAt(*canvas, b.left + 1, b.top), glyphColour(127));
    EXPECT_EQ(pixelAt(*canvas, b.left, b.top), 0xFFFFFFu);
}

TEST_F(GlyphText, CaptionPlacesOneSpritePerCharacterInCapitals) {
    const TextStyle style = glyphStyle(images);
    auto caption = Caption::create(10);
    caption->moveTo(Fixed::fromInt(50), Fixed::fromInt(60));
    // The mode is set before the text because new characters take over the mode the caption has at
    // that moment.
    caption->setMode(CaptionMode::Shown);
    caption->setText("Ab c?", &style);
    ASSERT_EQ(caption->used(), 5);
    EXPECT_EQ(frameOf(*caption, 0), 100);
    EXPECT_EQ(frameOf(*caption, 1), 101);
    EXPECT_EQ(frameOf(*caption, 3), 102);
    EXPECT_EQ(frameOf(*caption, 4), 355);
    // The steps are 9, 9, 6 and 9: the space at index 2 takes a sprite and a position like a
    // letter, but only 6 pixels.
    const int xs[] = {50, 59, 68, 74, 83};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(xOf(*caption, i), xs[i]) << i;
        EXPECT_EQ(yOf(*caption, i), 60);
    }
    // Status 6 keeps the space's sprite hidden even while the caption is shown. The "?" at the end
    // stays visible, since it has the no-glyph picture.
    EXPECT_EQ(caption->character(2).status, 6);
    EXPECT_FALSE(caption->character(2).visible);
    EXPECT_TRUE(caption->character(4).visible);
    EXPECT_EQ(caption->width(), 38);
    // The text fills 50, 60 to 88, 72; the bounds add 3 pixels on each side.
    EXPECT_EQ(caption->bounds(), (Rect{47, 57, 91, 75}));
    // Sprites beyond the used ones stay hidden.
    EXPECT_FALSE(caption->character(5).visible);
}

TEST_F(GlyphText, CaptionMovesCharactersAndBoundsTogether) {
    const TextStyle style = glyphStyle(images, 1);
    auto caption = Caption::create(4);
    caption->moveTo(Fixed::fromInt(100), Fixed::fromInt(100));
    caption->setText("AB", &style);
    // "AB" is 18 by 12 and centred on the anchor, so its corner is (100 - 9, 100 - 6). Moving by
    // (10, -10) must shift sprites and bounds by the same amount, without a new setText.
    EXPECT_EQ(xOf(*caption, 0), 91);
    EXPECT_EQ(yOf(*caption, 0), 94);
    const Rect before = caption->bounds();
    caption->moveTo(Fixed::fromInt(110), Fixed::fromInt(90));
    EXPECT_EQ(xOf(*caption, 0), 101);
    EXPECT_EQ(xOf(*caption, 1), 110);
    EXPECT_EQ(yOf(*caption, 1), 84);
    EXPECT_EQ(caption->bounds().left, before.left + 10);
    EXPECT_EQ(caption->bounds().bottom, before.bottom - 10);
}

TEST_F(GlyphText, JustifiedCaptionSpreadsItsWordsOverTheGivenRectangle) {
    const TextStyle style = glyphStyle(images, 5);
    auto caption = Caption::create(8);
    caption->setMode(CaptionMode::Shown);
    caption->setBounds(Rect{47, 57, 153, 75});  // text area 50..150
    // Setting the text twice shows that the 3 pixel margin is not added to the given rectangle
    // again each time.
    for (int round = 0; round < 2; ++round) {
        caption->setText("A B", &style);
        EXPECT_EQ(xOf(*caption, 0), 50);
        EXPECT_EQ(yOf(*caption, 0), 60);
        // The area is 100 wide and the text 24, leaving 76. The space takes these 76 as its width
        // in place of its own 5, so "B" lands at 59 + 76 + 1 = 136.
        EXPECT_EQ(xOf(*caption, 2), 59 + (100 - 24) + 1);
        EXPECT_EQ(caption->bounds(), (Rect{47, 57, 153, 75}));
    }
    caption->setText("AB", &style);  // no space to widen
    EXPECT_EQ(xOf(*caption, 1), 59);
}

TEST_F(GlyphText, CaptionNumbersAndCapacity) {
    const TextStyle style = glyphStyle(images);
    auto caption = Caption::create(3);
    // The digits start at image 126, so '4' is 130 and '5' is 131; the minus sign is 140.
    caption->setNumber(-45, &style);
    ASSERT_EQ(caption->used(), 3);
    EXPECT_EQ(frameOf(*caption, 0), 140);
    EXPECT_EQ(frameOf(*caption, 1), 130);
    EXPECT_EQ(frameOf(*caption, 2), 131);
    // Text beyond the capacity is cut off, and the width covers just the three characters kept: 3
    // * 9 = 27.
    caption->setText("ABCDE", &style);
    EXPECT_EQ(caption->used(), 3);
    EXPECT_EQ(caption->width(), 27);

    auto empty = Caption::create(0);
    empty->setText("AB", &style);
    EXPECT_EQ(empty->used(), 0);
    // A capacity of 0 is allowed and holds no text; a larger request is limited to 255.
    EXPECT_EQ(Caption::create(1000)->capacity(), 255);
}

// The mode acts both ways: setMode changes characters that are already there, and setText gives
// new ones the current mode. Without the second half, text set on a shown caption would stay
// hidden.
TEST_F(GlyphText, TextTakesTheCurrentModeIntoItsCharacters) {
    const TextStyle style = glyphStyle(images);
    auto caption = Caption::create(5);
    caption->setText("AB", &style);  // created hidden
    EXPECT_FALSE(caption->character(0).visible);
    caption->setMode(CaptionMode::Shown);
    EXPECT_TRUE(caption->character(0).visible);
    caption->setText("CD", &style);
    EXPECT_TRUE(caption->character(1).visible);
    caption->setMode(CaptionMode::Hidden);
    caption->setText("EF", &style);
    EXPECT_FALSE(caption->character(1).visible);
}

TEST_F(GlyphText, ModeTimings) {
    const TextStyle style = glyphStyle(images);
    // The second phase is a fade of 10 per update. Fading in takes 25 updates to reach 250 and a
    // 26th to become Shown, while fading out ends on the 25th. PoppingUp is 12 updates of floating
    // plus 25 of fading, 37 in all.
    const struct {
        uint8_t start;
        uint8_t between;
        int untilBetween;
        uint8_t end;
        int total;
    } cases[] = {
        {CaptionMode::ComingIn, CaptionMode::FadingIn, 6, CaptionMode::Shown, 6 + 26},
        {CaptionMode::GoingOut, CaptionMode::FadingOut, 6, CaptionMode::Hidden, 6 + 25},
        {CaptionMode::GoingOutLater, CaptionMode::FadingOut, 16, CaptionMode::Hidden, 16 + 25},
        {CaptionMode::PoppingUp, CaptionMode::FloatingOut, 12, CaptionMode::Hidden, 37},
    };
    for (const auto& c : cases) {
        auto caption = Caption::create(4);
        caption->setText("AB", &style);
        caption->setMode(c.start);
        EXPECT_EQ(updatesUntil(*caption, c.between), c.untilBetween) << int(c.start);
        // Counting restarts at the middle mode, so the first phase is taken off the total.
        EXPECT_EQ(updatesUntil(*caption, c.end), c.total - c.untilBetween) << int(c.start);
    }
}

TEST_F(GlyphText, PoppingUpFloatsTwelvePixelsBeforeFadingAndThirtySevenInAll) {
    const TextStyle style = glyphStyle(images);
    auto caption = Caption::create(4);
    caption->moveTo(Fixed::fromInt(560), Fixed::fromInt(560));
    caption->setNumber(500, &style);
    caption->setMode(CaptionMode::PoppingUp);
    EXPECT_TRUE(caption->character(0).visible);
    updatesUntil(*caption, CaptionMode::FloatingOut);
    // One pixel up per update: 560 - 12 = 548, and after 25 more updates of fading 523. The
    // characters must rise with the caption.
    EXPECT_EQ(caption->y().toInt(), 548);
    EXPECT_EQ(yOf(*caption, 2), 548);
    EXPECT_EQ(caption->character(0).drawMode, DrawMode::MaskedFade);
    // The update that enters FloatingOut only prepares the fade, so the opacity is still full.
    EXPECT_EQ(caption->character(0).opacity, 255);
    updatesUntil(*caption, CaptionMode::Hidden);
    EXPECT_EQ(caption->y().toInt(), 523);
    EXPECT_EQ(yOf(*caption, 0), 523);
    EXPECT_FALSE(caption->character(0).visible);
}

TEST_F(GlyphText, FadeInStepsTenPerUpdateThenDrawsWithTheImagesOwnType) {
    const TextStyle style = glyphStyle(images);
    auto caption = Caption::create(4);
    caption->setText("A B", &style);
    caption->setMode(CaptionMode::FadingIn);
    // A reference to the caption's own sprite, so it shows the effect of each later update.
    const CharSprite& letter = caption->character(0);
    EXPECT_TRUE(letter.visible);
    EXPECT_EQ(letter.opacity, 0);
    for (int n = 1; n <= 25; ++n) {
        caption->update();
        EXPECT_EQ(letter.opacity, 10 * n);
        EXPECT_TRUE(caption->hasMode(CaptionMode::FadingIn));
    }
    // At 250 another step of 10 would pass 255, so this update ends the fade and returns the
    // letters to their image's own draw type. The space must not appear with them.
    caption->update();
    EXPECT_TRUE(caption->hasMode(CaptionMode::Shown));
    EXPECT_EQ(letter.drawMode, DrawMode::OwnType);
    EXPECT_FALSE(caption->character(1).visible);  // the space
}

TEST_F(GlyphText, HidingWorksAtOnceFromAnyMode) {
    const TextStyle style = glyphStyle(images);
    for (uint8_t mode : {CaptionMode::FadingIn, CaptionMode::PoppingUp, CaptionMode::Shown, CaptionMode::FadingOut}) {
        auto caption = Caption::create(4);
        caption->setText("AB", &style);
        caption->setMode(mode);
        // One update first, so that hiding is tried in the middle of a running mode.
        caption->update();
        caption->setMode(CaptionMode::Hidden);
        EXPECT_FALSE(caption->character(0).visible) << int(mode);
        EXPECT_FALSE(caption->character(1).visible) << int(mode);
    }
}

TEST_F(GlyphText, RegistersEveryCharacterSprite) {
    // No text is set: registration covers the full capacity, not the characters in use. A list
    // that is too small keeps the sprites that fitted and the answer is false.
    auto caption = Caption::create(4);
    SpriteList roomy(10), tight(3);
    EXPECT_TRUE(caption->registerSprites(roomy));
    EXPECT_EQ(roomy.count(), 4);
    EXPECT_FALSE(caption->registerSprites(tight));
    EXPECT_EQ(tight.count(), 3);
}

TEST(CharSprite, StatusTable) {
    const struct {
        uint8_t status;
        uint8_t visible, drawMode, opacity;
    } cases[] = {{0, 1, DrawMode::OwnType, 77}, {4, 1, DrawMode::OwnType, 77}, {10, 1, DrawMode::OwnType, 77},
                 {1, 0, DrawMode::OwnType, 77}, {2, 0, DrawMode::OwnType, 77}, {6, 0, DrawMode::OwnType, 77},
                 {3, 1, DrawMode::MaskedFade, 0}, {5, 1, DrawMode::MaskedFade, 255},
                 {7, 1, DrawMode::Palette, 77}, {9, 1, DrawMode::Palette, 77}};
    for (const auto& c : cases) {
        CharSprite sprite;
        EXPECT_EQ(sprite.opacity, 255);
        // The fields start with values that show whether setStatus wrote them. An opacity of 77 or
        // a Palette draw mode in the table means that the status leaves the field alone; only 3
        // and 5 set the opacity, to the start of their fades.
        sprite.visible = 1;
        sprite.drawMode = DrawMode::Palette;
        sprite.opacity = 77;
        sprite.setStatus(c.status);
        EXPECT_EQ(sprite.visible, c.visible) << int(c.status);
        EXPECT_EQ(sprite.drawMode, c.drawMode) << int(c.status);
        EXPECT_EQ(sprite.opacity, c.opacity) << int(c.status);
    }
    CharSprite fading;
    fading.setStatus(5);
    fading.update();
    EXPECT_EQ(fading.opacity, 245);
    // 250 + 10 = 260 wraps to 4. The sprite does not stop at 255 by itself, so whoever runs the
    // fade has to end it in time.
    fading.setStatus(3);
    fading.opacity = 250;
    fading.update();
    EXPECT_EQ(fading.opacity, 4);  // 8-bit arithmetic
}
