/*
 * Checks four clickable controls: title bar button, round button, check box and plate button. They
 * follow one pattern: setup fixes position and pictures, a status or state then shows the control
 * and picks its picture, and 0 hides it again. A hidden control takes no hits, so the tests set a
 * status before they probe the edges. Hit areas are derived from picture sizes or a radius and are
 * probed on both sides of their limits. The round button also has an animation that runs through
 * update().
 */
#include <gtest/gtest.h>

#include "GlyphTextSupport.h"
#include "ui/CheckBox.h"
#include "ui/PlateButton.h"
#include "ui/RoundButton.h"
#include "ui/TitleBarButton.h"

using namespace uitest;

TEST(TitleBarButton, StartsHiddenAndShowsOnePicturePerState) {
    TitleBarButton button;
    button.setup(30, 700, 0, 0, 0);
    EXPECT_EQ(button.status, 0);
    EXPECT_FALSE(button.visible);
    // Status 2 shows the second picture, 30 + 1. A status without a picture of its own, such as 7,
    // shows the first one.
    button.setStatus(2);
    EXPECT_TRUE(button.visible);
    EXPECT_EQ(button.frame.toInt(), 31);
    button.setStatus(1);
    EXPECT_EQ(button.frame.toInt(), 30);
    button.setStatus(7);
    EXPECT_TRUE(button.visible);
    EXPECT_EQ(button.frame.toInt(), 30);
}

TEST(TitleBarButton, HitRectangleTakesThePictureSizeForZeroAndIncludesItsEdges) {
    TestImages images;
    images.put(30, solidImage(20, 10, 0));
    images.put(31, solidImage(30, 12, 0));
    TitleBarButton button;
    // With width and height 0 the area comes from the current picture: 20 x 10 at (700, 5) reaches
    // column 719 and row 14.
    button.setup(30, 700, 5, 0, 0);
    EXPECT_FALSE(button.hitTest(700, 5, images));  // hidden
    button.setStatus(1);
    const struct {
        int x, y;
        bool hit;
    } cases[] = {{700, 5, true}, {719, 14, true}, {720, 14, false}, {719, 15, false}, {699, 5, false}};
    for (const auto& c : cases) EXPECT_EQ(button.hitTest(c.x, c.y, images), c.hit) << c.x << "," << c.y;
    button.setStatus(2);  // the highlight picture is larger
    // The area grows with the 30 x 12 highlight picture, so its last pixel is (729, 16).
    EXPECT_TRUE(button.hitTest(729, 16, images));

    TitleBarButton sized;
    // Width and height are replaced separately: 5 columns are given, while the zero height becomes
    // the picture's 10 rows.
    sized.setup(30, 0, 0, 5, 0);
    sized.setStatus(1);
    EXPECT_TRUE(sized.hitTest(4, 9, images));
    EXPECT_FALSE(sized.hitTest(5, 9, images));
}

TEST(RoundButton, HitCircle) {
    RoundButton button;
    button.setup(136, 9, 443, 76, 510, 67);
    // The box reaches one pixel further than the radius: 76 - 67 - 1 = 8 and 76 + 67 + 1 = 144.
    EXPECT_EQ(button.hitBox, (Rect{8, 442, 144, 578}));
    EXPECT_FALSE(button.hitTest(76, 510));  // hidden
    button.setStatus(1);
    EXPECT_EQ(button.frame.toInt(), 137);
    // The circle decides, and its edge belongs to it. At (123, 557) the distance is 47 both ways,
    // 4418 in squares against 67 * 67 = 4489, so it is a hit; at (124, 558) it is 4608. The
    // corners of the box are misses.
    const struct {
        int x, y;
        bool hit;
    } cases[] = {{76, 443, true}, {76, 442, false}, {76, 577, true}, {143, 510, true}, {144, 510, false},
                 {8, 442, false}, {144, 578, false}, {8, 578, false}, {123, 557, true}, {124, 558, false}};
    for (const auto& c : cases) EXPECT_EQ(button.hitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(RoundButton, StatesChoosePictures) {
    RoundButton button;
    button.setup(136, 0, 0, 50, 50, 10);
    button.setStatus(3);
    EXPECT_TRUE(button.visible);
    EXPECT_EQ(button.frame.toInt(), 136);
    button.setStatus(4);  // animation keeps the picture until it steps
    EXPECT_EQ(button.frame.toInt(), 136);
    button.setStatus(0);
    EXPECT_FALSE(button.visible);
}

TEST(RoundButton, ForwardAnimationShowsEveryFrameThenWraps) {
    RoundButton button;
    button.setup(136, 0, 0, 50, 50, 10);
    // The order matters: status 1 makes the button visible, which status 4 does not do by itself,
    // but it also sets the frame to 137. So the first animation frame is set afterwards, before
    // the animation starts.
    button.setStatus(1);
    button.setAnimation(138, 24, Fixed::fromInt(1), Fixed::fromInt(1));
    button.frame = Fixed::fromInt(138);
    button.setStatus(4);
    // The 24 frames run from 138 to 161. 23 updates reach the last one and the next goes back to
    // the first.
    for (int expected = 139; expected <= 161; ++expected) {
        button.update();
        EXPECT_EQ(button.frame.toInt(), expected);
    }
    button.update();
    EXPECT_EQ(button.frame.toInt(), 138);
}

TEST(RoundButton, SlowerPeriodAndBackwardAnimationWrapDown) {
    RoundButton button;
    button.setup(136, 0, 0, 50, 50, 10);
    button.setStatus(2);
    button.setAnimation(138, 3, Fixed::fromInt(2), Fixed::fromInt(1));
    button.frame = Fixed::fromInt(138);
    button.setStatus(5);
    // With a period of 2 the frame changes on every second update. Going back from the first frame
    // leads to the last, 138 + 3 - 1 = 140.
    const int expected[] = {138, 140, 140, 139, 139, 138, 138, 140};
    for (int frame : expected) {
        button.update();
        EXPECT_EQ(button.frame.toInt(), frame);
    }
}

TEST(RoundButton, DoesNotAnimateWhileHiddenOrInOtherStates) {
    RoundButton button;
    button.setup(136, 0, 0, 50, 50, 10);
    button.setAnimation(138, 3, Fixed::fromInt(1), Fixed::fromInt(1));
    button.frame = Fixed::fromInt(138);
    button.setStatus(4);  // never shown
    button.update();
    EXPECT_EQ(button.frame.toInt(), 138);
    button.setStatus(1);
    // A plain status keeps its picture 137 through an update, although an animation is set.
    button.update();
    EXPECT_EQ(button.frame.toInt(), 137);
    button.resetAnimation();
    EXPECT_EQ(button.animFirst, -1);
    EXPECT_EQ(button.period, Fixed::fromInt(1));
}

namespace {
class CheckBoxFixture : public ::testing::Test {
protected:
    void SetUp() override {
        addGlyphPictures(images);
        images.put(50, solidImage(20, 16, 0x500000, DrawMode::Masked, 0));
        images.put(51, solidImage(20, 16, 0x510000, DrawMode::Masked, 0));
        // The style points to images and the box is given the address of style, so both are
        // members that live as long as the box. The pictures come first, as setup measures them.
        style = glyphStyle(images);
        box.setup(100, 200, "AB", 50, &style);
    }
    TestImages images;
    TextStyle style;
    CheckBox box;
};
}  // namespace

TEST_F(CheckBoxFixture, LaysOutLabelAndHitAreaBesideTheBox) {
    // The label is centred on the box picture: (16 - 12) / 2 = 2.
    EXPECT_EQ(box.labelOffsetY, 2);
    // The area is 20 for the box, 8 for the gap and 18 for the label, 46 columns from 100 to 145.
    // Both edges belong to it.
    EXPECT_EQ(box.hitBox, (Rect{100, 200, 145, 215}));
    EXPECT_TRUE(box.isHidden());
    EXPECT_FALSE(box.hitTest(100, 200));
    box.setState(0);
    EXPECT_TRUE(box.hitTest(100, 200));
    EXPECT_TRUE(box.hitTest(145, 215));
    EXPECT_FALSE(box.hitTest(146, 215));
}

TEST_F(CheckBoxFixture, TallLabelRaisesTheHitArea) {
    images.put(60, solidImage(10, 6, 0, DrawMode::Masked, 0));
    CheckBox small;
    small.setup(10, 50, "A", 60, &style);
    // A label higher than its box gives a negative offset, (6 - 12) / 2 = -3, and the hit area
    // takes the label's 12 rows.
    EXPECT_EQ(small.labelOffsetY, -3);
    EXPECT_EQ(small.hitBox, (Rect{10, 49, 36, 60}));  // 9 + 10 + 8 wide
}

// Checking moves the image number by one, so a repeated call must be ignored or the number would
// drift to a picture that is not there.
TEST_F(CheckBoxFixture, CheckingTwiceMovesThePictureOnce) {
    box.setChecked(true);
    box.setChecked(true);
    EXPECT_EQ(box.image, 51);
    box.setChecked(false);
    box.setChecked(false);
    EXPECT_EQ(box.image, 50);
}

TEST_F(CheckBoxFixture, DrawsBoxAndLabelOnlyWhenShown) {
    auto canvas = solidImage(100, 40, 0xFFFFFF);
    box.draw(*canvas, 0, 0);
    EXPECT_EQ(countNot(*canvas, 0xFFFFFF), 0);
    box.setState(2);
    box.setChecked(true);
    // The place to draw comes from the call, not from setup. The label starts at column 20 + 8 =
    // 28 and its second letter 9 further on, at 37.
    box.draw(*canvas, 0, 0);
    EXPECT_EQ(pixelAt(*canvas, 19, 15), 0x510000u);
    EXPECT_EQ(pixelAt(*canvas, 28, 4), glyphColour(100));
    EXPECT_EQ(pixelAt(*canvas, 28, 3), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(*canvas, 37, 4), glyphColour(101));
}

namespace {
class PlateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        images.put(PlateButton::leftCapImage, solidImage(14, 32, 0x0000AA, DrawMode::Masked, 0));
        images.put(PlateButton::rightCapImage, solidImage(12, 32, 0x0000BB, DrawMode::Masked, 0));
        // The three captions get different colours, so a drawn pixel tells which one was used.
        for (int i = 0; i < 3; ++i) images.put(208 + i, solidImage(60, 30, 0x110000u * uint32_t(i + 1)));
        plate.setup(208, 300, 400, &images);
    }
    TestImages images;
    PlateButton plate;
};
}  // namespace

TEST_F(PlateFixture, HitAreaCoversCapsAndCaption) {
    // The width is 14 + 60 + 12 = 86, columns 300 to 385. The height is that of the caption, 30
    // rows, and not the 32 of the caps.
    EXPECT_EQ(plate.hitBox, (Rect{300, 400, 385, 429}));
    EXPECT_FALSE(plate.hitTest(300, 400));
    plate.setState(1);
    EXPECT_TRUE(plate.hitTest(385, 429));
    EXPECT_FALSE(plate.hitTest(386, 429));
    EXPECT_FALSE(plate.hitTest(300, 430));
}

TEST_F(PlateFixture, StateChoosesTheCaptionAndHiddenDrawsNothing) {
    const struct {
        uint8_t state;
        int image;
    } cases[] = {{1, 208}, {2, 209}, {3, 210}};
    for (const auto& c : cases) {
        plate.setState(c.state);
        EXPECT_EQ(plate.image, c.image);
    }
    plate.setState(0);
    // Hiding keeps the last caption number; the hit test and draw go by the state.
    EXPECT_EQ(plate.image, 210);
    EXPECT_FALSE(plate.hitTest(310, 410));
    auto canvas = solidImage(100, 40, 0xFFFFFF);
    plate.draw(*canvas, 0, 0);
    EXPECT_EQ(countNot(*canvas, 0xFFFFFF), 0);
}

TEST_F(PlateFixture, DrawsLeftCapCaptionAndRightCapSideBySide) {
    plate.setState(3);
    auto canvas = solidImage(100, 40, 0xFFFFFF);
    plate.draw(*canvas, 2, 1);
    // Left cap in columns 2 to 15, caption in 16 to 75, right cap in 76 to 87. All start at row 1,
    // but the caption ends at row 30, two rows before the caps, so (75, 31) stays white.
    EXPECT_EQ(pixelAt(*canvas, 2, 1), 0x0000AAu);
    EXPECT_EQ(pixelAt(*canvas, 15, 32), 0x0000AAu);
    EXPECT_EQ(pixelAt(*canvas, 16, 1), 0x330000u);
    EXPECT_EQ(pixelAt(*canvas, 75, 30), 0x330000u);
    EXPECT_EQ(pixelAt(*canvas, 75, 31), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(*canvas, 76, 1), 0x0000BBu);
    EXPECT_EQ(pixelAt(*canvas, 88, 32), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(*canvas, 87, 32), 0x0000BBu);
}
