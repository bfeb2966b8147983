/*
 * Checks the application's clipboard, full-screen, cursor, close and repaint calls against a
 * headless platform that records their effect. The tests switch a platform ability off to reach
 * the refusal paths, then compare both the answer and the state left behind. Each test gets its
 * own platform and application from the fixture, so nothing switched off carries over.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "RecordingApplication.h"

namespace {

class ApplicationServices : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600)); }
    platform::HeadlessPlatform platform;
    RecordingApplication app{platform};
};

TEST_F(ApplicationServices, GetClipboardTextCopiesAtMostMaxLengthAndTerminates) {
    platform.setClipboardText("Hello");
    char buffer[8];
    // The filler shows how far the call writes: three characters and the terminator take indices 0
    // to 3, so index 4 must still be 'x'.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(app.getClipboardText(buffer, 3), 3);
    EXPECT_STREQ(buffer, "Hel");
    EXPECT_EQ(buffer[4], 'x') << "nothing written past the terminator";
    // The length does not count the terminator, so a buffer of 8 allows at most 7.
    EXPECT_EQ(app.getClipboardText(buffer, 7), 5);
    EXPECT_STREQ(buffer, "Hello");
}

TEST_F(ApplicationServices, GetClipboardTextStopsAtAnEmbeddedNul) {
    // The explicit length of 5 is needed to get the NUL into the clipboard; a plain literal would
    // end at "ab".
    platform.setClipboardText(std::string_view("ab\0cd", 5));
    char buffer[8];
    EXPECT_EQ(app.getClipboardText(buffer, 7), 2);
    EXPECT_STREQ(buffer, "ab");
}

TEST_F(ApplicationServices, GetClipboardTextRefusesWithoutBufferRoomOrClipboard) {
    platform.setClipboardText("Hello");
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(app.getClipboardText(nullptr, 3), 0);
    EXPECT_EQ(app.getClipboardText(buffer, 0), 0);
    // A refused call does not even write a terminator, so a caller must look at the 0 returned
    // before reading the buffer as a string.
    EXPECT_EQ(buffer[0], 'x');
    platform.setClipboardAvailable(false);
    EXPECT_EQ(app.getClipboardText(buffer, 3), 0);
    EXPECT_EQ(buffer[0], 'x');
}

TEST_F(ApplicationServices, SetClipboardTextTakesOwnLengthOrStopsAtNul) {
    // Length 0 means the whole string, here 6 characters; any other length is an upper limit.
    EXPECT_EQ(app.setClipboardText("Player", 0), 6);
    EXPECT_EQ(platform.clipboard(), "Player");
    EXPECT_EQ(app.setClipboardText("Player", 3), 3);
    EXPECT_EQ(platform.clipboard(), "Pla");
    EXPECT_EQ(app.setClipboardText("ab", 10), 2) << "copying stops at the NUL";
    EXPECT_EQ(platform.clipboard(), "ab");
    EXPECT_EQ(app.setClipboardText(nullptr, 3), 0);
    platform.setClipboardAvailable(false);
    EXPECT_EQ(app.setClipboardText("xyz", 0), 0);
    platform.setClipboardAvailable(true);
    // The refused "xyz" must leave the earlier text in place.
    EXPECT_EQ(platform.clipboard(), "ab");
}

TEST_F(ApplicationServices, FullScreenTwiceAnswersTrueWithoutTouchingTheDisplay) {
    ASSERT_TRUE(app.setFullScreen(true));
    // From here the platform would refuse a switch, so the true answer below shows that the
    // application noticed it was already in full screen and did not ask.
    platform.setFullScreenAvailable(false);
    EXPECT_TRUE(app.setFullScreen(true));
    EXPECT_TRUE(platform.isFullScreen());
    EXPECT_TRUE(app.setFullScreen(false));
    EXPECT_FALSE(platform.isFullScreen());
    EXPECT_FALSE(app.isFullScreen());
}

TEST_F(ApplicationServices, RefusedFullScreenStaysWindowedAndCentred) {
    platform.setFullScreenAvailable(false);
    platform.moveWindow(3, 4);
    EXPECT_FALSE(app.setFullScreen(true));
    EXPECT_FALSE(app.isFullScreen());
    app.setFullScreen(false);
    int x = 0, y = 0;
    // Fills x and y with the centred position, which the application's own record of the window
    // must match.
    platform.centreWindow(x, y);
    EXPECT_EQ(app.windowX(), x);
    EXPECT_EQ(app.windowY(), y);
}

TEST_F(ApplicationServices, WindowedOptionRefusesFullScreen) {
    // The platform could switch here; the refusal comes from the application's own setting.
    app.setFullScreenAllowed(false);
    EXPECT_FALSE(app.setFullScreen(true));
    EXPECT_FALSE(platform.isFullScreen());
}

TEST_F(ApplicationServices, CursorIsConfinedOnlyWhenHiddenWindowedAndClipped) {
    // The cursor is already visible, so this call changes nothing and its clip request has no
    // effect. Confinement comes with the change to hidden, and in full screen not even then.
    app.setCursorState(true, true);
    EXPECT_TRUE(platform.cursorShown());
    EXPECT_FALSE(platform.cursorConfined()) << "no change of visibility, nothing else happens";
    app.setCursorState(false, true);
    EXPECT_FALSE(platform.cursorShown());
    EXPECT_TRUE(platform.cursorConfined());
    app.setCursorState(true, true);
    EXPECT_FALSE(platform.cursorConfined());
    ASSERT_TRUE(app.setFullScreen(true));
    app.setCursorState(false, true);
    EXPECT_FALSE(platform.cursorConfined());
}

TEST_F(ApplicationServices, CloseRequestsTheWindowsCloseAndReleasesTheCursor) {
    app.setCursorState(false, true);
    app.close();
    EXPECT_FALSE(platform.cursorConfined());
    // The cursor is freed at once, but the quit is only a posted message until the queue is
    // dispatched.
    EXPECT_FALSE(app.quitRequested());
    app.dispatchPending();
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(ApplicationServices, PaintMessageCopiesItsAreaAgain) {
    platform.post(platform::WindowMessage::paint(Rect{5, 6, 7, 8}));
    app.dispatchPending();
    EXPECT_EQ(platform.lastPresented(), (Rect{5, 6, 7, 8}));
}

}  // namespace
