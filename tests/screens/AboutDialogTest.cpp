// The About dialog: its texts, OK by mouse and key, and the hidden gesture
// (hold OK, let go on the title) that shows four more pictures until the
// next release.
#include "ScreensTestSupport.h"

#include <cstring>

#include "gfx/Image.h"
#include "platform/VirtualKeys.h"
#include "screens/AboutDialog.h"
#include "ui/StoreImages.h"

namespace screenstest {
namespace {

// Drives an AboutDialog through mouse and key calls and checks its state, its return values and
// single canvas pixels. SetUp builds the dialog on the base fixture's context and ticks it until
// it is open, so each test starts from there. The hidden gesture depends on order: OK has to be
// pressed before the release on the title, and the following release takes the pictures away
// again.
class AboutTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the dialog would be built on an incomplete context.
        if (HasFatalFailure()) return;
        dialog.build(context);
        dialog.setState(DialogState::Opening);
        // The limit of 100 ticks makes a dialog that never opens end in a failed test instead of
        // an endless loop.
        for (int i = 0; i < 100 && dialog.state() != DialogState::Open; ++i) dialog.tick();
    }

    void pressOk() {
        const Rect& r = dialog.okButton().hitBox;
        ASSERT_TRUE(dialog.press(r.left + 2, r.top + 2));
    }

    // The test pictures are flat, each in a shade of its own number.

    // Where the first extra picture lands on the canvas.
    uint8_t firstExtraPixel() const {
        const Image* extra = images->image(AboutDialog::firstExtraImage);
        // The picture is centred across the 491 pixel panel, and the added 1 moves the sample just
        // inside its left and top edges.
        return canvasByte((491 - extra->width) / 2 + 1, 305 + 1);
    }

    // The product wraps at 256: picture 40 gives 280, which is kept as 24.
    static uint8_t shadeOf(int image) { return uint8_t(image * 7); }

    AboutDialog dialog;
};

TEST_F(AboutTest, TextsAreTheTitleVersionAndSevenCreditLinesWithTheSixthEmpty) {
    EXPECT_STREQ(AboutDialog::headingText[0], "Pivolta");
    EXPECT_STREQ(AboutDialog::headingText[1], "1.0");
    EXPECT_STREQ(AboutDialog::headingText[2], "");
    EXPECT_STREQ(AboutDialog::headingText[3], "developed by");
    for (int i = 0; i < AboutDialog::creditLines; ++i)
        EXPECT_EQ(std::strlen(AboutDialog::creditText[i]) == 0, i == 5) << i;
}

TEST_F(AboutTest, OkByMouseOrConfirmKeyFinishes) {
    ASSERT_EQ(dialog.state(), DialogState::Open);
    pressOk();
    const Rect& r = dialog.okButton().hitBox;
    // Released at the corner opposite the press, to show that the whole hit box counts.
    EXPECT_TRUE(dialog.release(r.right - 1, r.bottom - 1));
    EXPECT_EQ(dialog.state(), DialogState::Finished);

    dialog.setState(DialogState::Open);
    EXPECT_FALSE(dialog.keyUp(vk::Escape));
    EXPECT_EQ(dialog.state(), DialogState::Open);
    EXPECT_TRUE(dialog.keyUp(vk::Return));
    EXPECT_EQ(dialog.state(), DialogState::Finished);
}

TEST_F(AboutTest, OkReleasedElsewhereChangesNothing) {
    pressOk();
    EXPECT_EQ(dialog.okButton().state, 2);
    EXPECT_FALSE(dialog.release(320, 500));
    EXPECT_EQ(dialog.state(), DialogState::Open);
    EXPECT_FALSE(dialog.extraShown());
    EXPECT_EQ(dialog.okButton().state, 1);
}

TEST_F(AboutTest, ReleaseOnTheTitleShowsTheExtraPicturesUntilTheNextRelease) {
    const uint8_t hiddenShade = firstExtraPixel();
    // If the canvas already had this shade, the comparison after the gesture would prove nothing.
    ASSERT_NE(hiddenShade, shadeOf(AboutDialog::firstExtraImage));
    const Rect title = dialog.titleArea();
    EXPECT_EQ(title.top, 28);
    pressOk();
    dialog.release(title.left + 1, title.top + 1);
    EXPECT_TRUE(dialog.extraShown());
    EXPECT_NE(dialog.state(), DialogState::Finished);
    EXPECT_EQ(firstExtraPixel(), shadeOf(AboutDialog::firstExtraImage));

    dialog.release(10, 10);  // a release with no button held
    EXPECT_FALSE(dialog.extraShown());
    EXPECT_EQ(firstExtraPixel(), hiddenShade);
}

TEST_F(AboutTest, TitleWithoutHoldingOkShowsNothingAndOpeningResets) {
    const Rect title = dialog.titleArea();
    EXPECT_FALSE(dialog.press(title.left + 1, title.top + 1));
    dialog.release(title.left + 1, title.top + 1);
    EXPECT_FALSE(dialog.extraShown());

    pressOk();
    dialog.release(title.left + 1, title.top + 1);
    ASSERT_TRUE(dialog.extraShown());
    dialog.setState(DialogState::Opening);
    EXPECT_FALSE(dialog.extraShown());
}

}  // namespace
}  // namespace screenstest
