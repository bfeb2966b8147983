// The dialogs on their own: slide timing and snapping, the standard press
// and release, canvas composition, the mode choice and the tip check box.
#include "ScreensTestSupport.h"

#include "gfx/ImageSource.h"
#include "screens/GameOverDialog.h"
#include "screens/ModeSelectDialog.h"
#include "MinimalDialog.h"
#include "ui/StoreImages.h"
#include "screens/TipsDialog.h"

namespace screenstest {
namespace {

// The tests set the dialog's state by hand and send it points in screen coordinates. Where the
// slide itself is not under test they go from Opening straight to Open: the first composes the
// canvas, the second makes the dialog take input.
class DialogTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        if (HasFatalFailure()) return;
    }

    // Ticks until the dialog rests; answers the ticks taken (-1: never).
    static int ticksUntil(PanelDialog& dialog, uint8_t wanted, int& furthestDown) {
        // Counting starts at 1 and the tick comes before the check, so the answer is the number of
        // ticks used. The caller seeds furthestDown with the closed top; it can then only grow,
        // which keeps an overshoot visible even if a later tick corrects it.
        for (int i = 1; i <= 100; ++i) {
            dialog.tick();
            furthestDown = std::max(furthestDown, dialog.panelTop());
            if (dialog.state() == wanted) return i;
        }
        return -1;
    }

};

TEST_F(DialogTest, SlidesFifteenPixelsATickAndSnapsToItsFinalTop) {
    const struct {
        int finalTop;
        int ticks;
    } cases[] = {{-239, 25}, {-149, 31}, {-10, 40}, {-329, 19}};
    // Ninety pixels more take six more ticks, as with 25 for -239 and 31 for -149. The tops -149
    // and -10 lie 139 apart, which is no multiple of 15, so whole steps cannot land on both and
    // the last one must be cut short.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finalTop);
        // The button sits 559 below the panel's top, so its screen position moves with the final
        // top of each case.
        MinimalDialog dialog(c.finalTop, c.finalTop + 559);
        dialog.build(context);
        EXPECT_EQ(dialog.state(), DialogState::Closed);
        EXPECT_FALSE(dialog.panelSprite().visible);
        dialog.setState(DialogState::Opening);
        EXPECT_TRUE(dialog.panelSprite().visible);
        // Entering Opening shows the panel and puts it at its closed place before the first tick.
        EXPECT_EQ(dialog.panelTop(), PanelDialog::closedTop);
        int furthest = PanelDialog::closedTop;
        EXPECT_EQ(ticksUntil(dialog, DialogState::Open, furthest), c.ticks);
        EXPECT_EQ(furthest, c.finalTop) << "never beyond the final top";
        EXPECT_EQ(dialog.bottomEdgeSprite().y.toInt(), c.finalTop + 600);
        dialog.tick();
        EXPECT_EQ(dialog.panelTop(), c.finalTop) << "an open dialog stays";
        dialog.setState(DialogState::Closing);
        EXPECT_EQ(ticksUntil(dialog, DialogState::Closed, furthest), c.ticks);
        EXPECT_FALSE(dialog.panelSprite().visible);
        // The panel must end where it began, or the next opening would take a different number of
        // ticks.
        EXPECT_EQ(dialog.panelTop(), PanelDialog::closedTop);
    }
}

TEST_F(DialogTest, PressReleasedOffTheButtonOnlyRestoresIt) {
    GameOverDialog dialog;
    dialog.build(context);
    dialog.setState(DialogState::Opening);
    dialog.setState(DialogState::Open);
    EXPECT_FALSE(dialog.release(660, 330)) << "a release without a press does nothing";
    EXPECT_EQ(dialog.state(), DialogState::Open);
    ASSERT_TRUE(dialog.press(660, 330));
    // The point is off the button, so the release answers false and no result is set. The press is
    // used up all the same and the next one starts afresh.
    EXPECT_FALSE(dialog.release(400, 500));
    EXPECT_EQ(dialog.state(), DialogState::Open);
    EXPECT_EQ(dialog.result(), -1);
    ASSERT_TRUE(dialog.press(500, 330));
    EXPECT_TRUE(dialog.release(505, 335));
    EXPECT_EQ(dialog.state(), DialogState::Finished);
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(DialogTest, ComposeDrawsTheBackgroundAndMarksThePanelForRedraw) {
    GameOverDialog dialog;
    dialog.build(context);
    // Must come before Opening, because the message is drawn into the canvas at that moment.
    dialog.setGameResult(1);
    dialog.setState(DialogState::Opening);
    // The expected bytes follow the image number times 7, cut to eight bits: 251 gives 221, 660
    // gives 12 and 188 gives 36. They differ, so one byte tells which picture was drawn last at a
    // point.
    EXPECT_EQ(canvasByte(5, 5), uint8_t(251 * 7)) << "background picture 251";
    EXPECT_EQ(canvasByte(70, 365), uint8_t(660 * 7)) << "the out-of-turns message at (66, 360)";
    EXPECT_EQ(canvasByte(197, 562), uint8_t(188 * 7)) << "RETRY's left cap at panel (195, 559)";
    const Sprite& panel = dialog.panelSprite();
    // A previous frame that differs from the current one is what marks the panel for redrawing.
    // Without it the new canvas would not reach the screen.
    EXPECT_NE(panel.prevFrame.toInt(), panel.frame.toInt());
}

TEST_F(DialogTest, HiddenPlateButtonIsNeverHitNorDrawn) {
    ModeSelectDialog dialog;
    dialog.build(context);
    dialog.setExtra(ModeExtra::None);
    dialog.setState(DialogState::Opening);
    dialog.setState(DialogState::Open);
    const Rect box = dialog.continueButton().hitBox;
    // The hidden button still has a hit box, so the refusal must come from its being hidden and
    // not from the position.
    EXPECT_FALSE(dialog.press(box.left + 3, box.top + 3));
    // Turns the screen point into a canvas point: the panel's left is 300 and its open top is
    // -149.
    EXPECT_NE(canvasByte(box.left - 300 + 3, box.top + 149 + 3), uint8_t(188 * 7));
}

TEST_F(DialogTest, ModePicturePressReleasedOutsideIsCancelled) {
    ModeSelectDialog dialog;
    dialog.build(context);
    dialog.setState(DialogState::Opening);
    dialog.setState(DialogState::Open);
    const Rect s = dialog.strategyRect();
    const Rect a = dialog.arcadeRect();
    // Two pictures 160 wide share the panel's 491 pixels with three equal gaps of (491 - 320) / 3
    // = 57. They start at 357 and 574 on the screen.
    EXPECT_EQ(s.left, 300 + (491 - 320) / 3);
    EXPECT_EQ(a.left, 300 + 160 + 2 * ((491 - 320) / 3));
    ASSERT_TRUE(dialog.press(s.left + 1, s.top + 1));
    // The press already stores the choice, so a release outside has to take it back to -1. Code
    // that reads the result must wait for Finished.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_FALSE(dialog.release(s.left - 2, s.top + 1));
    EXPECT_EQ(dialog.result(), -1);
    EXPECT_EQ(dialog.state(), DialogState::Open);
    // The right and bottom edges still belong to the picture. Press and release may also fall on
    // different points of it, here opposite corners.
    ASSERT_TRUE(dialog.press(a.right, a.bottom));
    EXPECT_TRUE(dialog.release(a.left, a.top));
    EXPECT_EQ(dialog.state(), DialogState::Finished);
    EXPECT_EQ(dialog.result(), 1);
}

TEST_F(DialogTest, ModeButtonsFollowExtraAndGiveMinusOne) {
    for (int extra : {ModeExtra::Continue, ModeExtra::Back}) {
        SCOPED_TRACE(extra);
        ModeSelectDialog dialog;
        dialog.build(context);
        dialog.setExtra(extra);
        dialog.setState(DialogState::Opening);
        dialog.setState(DialogState::Open);
        const PlateButton& shown = extra == ModeExtra::Continue ? dialog.continueButton() : dialog.backButton();
        const PlateButton& other = extra == ModeExtra::Continue ? dialog.backButton() : dialog.continueButton();
        EXPECT_EQ(shown.state, 1);
        EXPECT_EQ(other.state, 0);
        EXPECT_EQ(shown.y, 410);
        // The plate is 14 + 90 + 14 = 118 wide. Centred in 491 it leaves 373 / 2 = 186 after
        // rounding down, so x is 486.
        EXPECT_EQ(shown.x, (491 - (14 + 90 + 14)) / 2 + 300);
        ASSERT_TRUE(dialog.press(shown.x + 2, shown.y + 2));
        EXPECT_TRUE(dialog.release(shown.x + 2, shown.y + 2));
        EXPECT_EQ(dialog.state(), DialogState::Finished);
        // The same -1 stands for no choice yet, so the Finished state is what tells this answer
        // apart.
        EXPECT_EQ(dialog.result(), -1);
    }
}

TEST_F(DialogTest, TipCheckBoxTogglesAndOkWritesShowTips) {
    const struct {
        int clicks;
        uint8_t showTipsBefore;
        uint8_t showTipsAfter;
    } cases[] = {{0, 1, 1}, {1, 1, 0}, {2, 1, 1}, {1, 0, 1}, {2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.clicks << " clicks from " << int(c.showTipsBefore));
        settings.showTips = c.showTipsBefore;
        TipsDialog dialog;
        dialog.build(context);
        dialog.setLevel(2);
        dialog.setState(DialogState::Opening);
        dialog.setState(DialogState::Open);
        EXPECT_EQ(dialog.tipImage(), 656);
        EXPECT_EQ(dialog.dontShow().checked, c.showTipsBefore == 0);
        for (int i = 0; i < c.clicks; ++i) {
            ASSERT_TRUE(dialog.press(335, 325));
            dialog.release(335, 325);
        }
        // This extra press would change the outcome of each case if a release off the box still
        // toggled it.
        dialog.press(335, 325);
        dialog.release(200, 100);  // released off the box: no change
        EXPECT_EQ(settings.showTips, c.showTipsBefore) << "nothing is written before OK";
        ASSERT_TRUE(dialog.press(660, 330));
        dialog.release(660, 330);
        EXPECT_EQ(dialog.state(), DialogState::Finished);
        EXPECT_EQ(settings.showTips, c.showTipsAfter);
    }
}

}  // namespace
}  // namespace screenstest
