#include <gtest/gtest.h>

#include "RecordingApplication.h"

namespace {

using platform::MessageKind;
using platform::WindowMessage;

TEST(ApplicationLoop, FramesAreThirtyMillisecondsApart) {
    platform::HeadlessPlatform platform;
    RecordingApplication app(platform);
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    app.beginRun();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.runUntilFrame());
    EXPECT_EQ(app.updates, (std::vector<int>{30, 30, 30}));
    EXPECT_EQ(platform.ticks(), 90u);
}

TEST(ApplicationLoop, NoUpdateWhileInactiveAndTheFirstAfterCountsFromTheLastFrame) {
    platform::HeadlessPlatform platform;
    RecordingApplication app(platform);
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    app.beginRun();
    ASSERT_TRUE(app.runUntilFrame());
    platform.post(WindowMessage::simple(MessageKind::Deactivate));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(app.runUntilFrame());
    EXPECT_EQ(app.updates.size(), 1u) << "frames are paced but not updated";
    platform.advance(17);  // part of a frame passes before the window comes back
    platform.post(WindowMessage::simple(MessageKind::Activate));
    ASSERT_TRUE(app.runUntilFrame());
    ASSERT_EQ(app.updates.size(), 2u);
    EXPECT_EQ(app.updates.back(), 30) << "measured from the last paced frame, not from deactivation";
    EXPECT_EQ(platform.ticks(), 30u * 7);
}

TEST(ApplicationLoop, MinimisedWindowIsInactiveUntilRestored) {
    platform::HeadlessPlatform platform;
    RecordingApplication app(platform);
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    app.beginRun();
    app.minimize(false);
    EXPECT_TRUE(platform.minimized());
    ASSERT_TRUE(app.runUntilFrame());
    EXPECT_TRUE(app.updates.empty());
    app.minimize(true);
    ASSERT_TRUE(app.runUntilFrame());
    EXPECT_EQ(app.updates.size(), 1u);
}

TEST(ApplicationLoop, CloseEndsTheLoopWithShutdownAndCodeZero) {
    platform::HeadlessPlatform platform;
    RecordingApplication app(platform);
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    app.closeAfter(300);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.shutdownCalls, 1);
    EXPECT_EQ(app.updates.size(), 10u);
    EXPECT_FALSE(platform.cursorConfined());
}

TEST(ApplicationStart, FailedInitShutsDownOnceAndExitsWithTheAlert) {
    platform::HeadlessPlatform platform;
    RecordingApplication app(platform, false);
    EXPECT_EQ(runApplication(app), 1);
    EXPECT_EQ(app.shutdownCalls, 1);
    ASSERT_EQ(platform.messageBoxes().size(), 1u);
    EXPECT_EQ(platform.messageBoxes()[0].first, "Alert");
    EXPECT_EQ(platform.messageBoxes()[0].second, "Cannot innitialize the application! Please reinstall.");
    EXPECT_FALSE(platform.windowShown());
}

TEST(ApplicationStart, WindowFailuresHaveTheirOwnBoxBeforeTheAlert) {
    struct Case {
        platform::WindowResult failure;
        const char* text;
    };
    for (const Case& c : {Case{platform::WindowResult::NoWindowSystem, "Can't register window class"},
                          Case{platform::WindowResult::NoWindow, "Can't create window"}}) {
        platform::HeadlessPlatform platform;
        platform.failWindowWith(c.failure);
        RecordingApplication app(platform);
        EXPECT_EQ(runApplication(app), 1);
        ASSERT_EQ(platform.messageBoxes().size(), 2u);
        EXPECT_EQ(platform.messageBoxes()[0], (std::pair<std::string, std::string>{"Error", c.text}));
        EXPECT_EQ(platform.messageBoxes()[1].first, "Alert");
        EXPECT_TRUE(app.calls.empty()) << "init must not run without a window";
        EXPECT_EQ(app.shutdownCalls, 0);
    }
}

TEST(ApplicationStart, ShowPresentsTheWholePicture) {
    platform::HeadlessPlatform platform;
    RecordingApplication app(platform);
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    {
        SurfaceLock lock(*app.backBuffer());
        app.backBuffer()->fill(0x102030);
    }
    app.show();
    EXPECT_TRUE(platform.windowShown());
    EXPECT_EQ(platform.lastPresented(), (Rect{0, 0, 799, 599}));
    EXPECT_EQ(platform.frame()[(599 * 800 + 799) * 3 + 2], 0x10);
}

}  // namespace
