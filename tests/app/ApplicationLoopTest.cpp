#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

// The minimise button and F12 only ask the desktop. A tiling window manager
// or a bare X server ignores the request and sends nothing back; the game
// must keep running then instead of waiting for a focus event for ever.
TEST(ApplicationLoop, AMinimiseTheDesktopIgnoresLeavesTheGameRunning) {
    platform::HeadlessPlatform platform;
    RecordingApplication app(platform);
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    app.beginRun();
    app.minimize(false);
    EXPECT_TRUE(platform.minimized()) << "the desktop was asked";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.runUntilFrame());
    EXPECT_EQ(app.updates.size(), 3u);
    EXPECT_FALSE(app.isInactive());
    EXPECT_EQ(app.musicPauses, 0);
}

// What the window really is decides: minimised or without focus, nothing
// moves and the music pauses; restored with focus (or on a desktop that
// reports no focus at all), the game runs again.
TEST(ApplicationLoop, TheWindowsRealStateDecidesWhetherTheGameRuns) {
    struct Step {
        MessageKind event;
        bool runs;
        const char* why;
    };
    const Step steps[] = {
        {MessageKind::Minimize, false, "minimised"},
        {MessageKind::Restore, true, "restored on a desktop that sends no focus events"},
        {MessageKind::Deactivate, false, "another window has the focus"},
        {MessageKind::Minimize, false, "minimised without the focus"},
        {MessageKind::Restore, false, "restored, but the focus is still elsewhere"},
        {MessageKind::Activate, true, "the focus came back"},
        {MessageKind::Minimize, false, "minimised again"},
        {MessageKind::Activate, true, "a window with the focus is on screen, whatever was said before"},
        {MessageKind::Restore, true, "a late restore changes nothing"},
    };
    platform::HeadlessPlatform platform;
    RecordingApplication app(platform);
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    app.beginRun();
    int pauses = 0, resumes = 0;
    bool running = true;
    for (const Step& step : steps) {
        platform.post(WindowMessage::simple(step.event));
        const std::size_t before = app.updates.size();
        ASSERT_TRUE(app.runUntilFrame());
        EXPECT_EQ(app.updates.size() > before, step.runs) << step.why;
        EXPECT_EQ(app.isInactive(), !step.runs) << step.why;
        if (running && !step.runs) ++pauses;
        if (!running && step.runs) ++resumes;
        running = step.runs;
        EXPECT_EQ(app.musicPauses, pauses) << step.why << ": the music pauses once per stop";
        EXPECT_EQ(app.musicResumes, resumes) << step.why;
    }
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

// A smoke test closes the window when its time is up, not at the next frame
// after that: `--smoke-test 1` ends right after the first picture, and a time
// that falls on a frame still lets that frame run first.
TEST(ApplicationLoop, CloseAfterEndsTheLoopAtItsOwnTime) {
    struct Case {
        uint32_t closeAfterMs;
        uint32_t endsAtMs;
        std::size_t updates;
    };
    for (const bool sleepWhileStill : {false, true}) {
        for (const Case& c : {Case{1, 1, 0}, Case{29, 29, 0}, Case{30, 30, 1}, Case{45, 45, 1}, Case{100, 100, 3},
                              Case{300, 300, 10}}) {
            platform::HeadlessPlatform platform;
            RecordingApplication app(platform);
            ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
            app.closeAfter(c.closeAfterMs);
            app.setSleepWhileStill(sleepWhileStill);
            EXPECT_EQ(app.run(), 0);
            const std::string where = "close after " + std::to_string(c.closeAfterMs) + " ms" +
                                      (sleepWhileStill ? ", sleeping while still" : "");
            EXPECT_EQ(platform.ticks(), c.endsAtMs) << where;
            EXPECT_EQ(app.updates.size(), c.updates) << where;
            EXPECT_EQ(app.shutdownCalls, 1);
        }
    }
}

// A game whose frames present a picture only where told, and that writes
// down each frame, with the number of sleeps so far, among its input hooks.
class StillGame : public RecordingApplication {
public:
    explicit StillGame(platform::HeadlessPlatform& platform) : RecordingApplication(platform), platform_(platform) {
        setSleepWhileStill(true);
    }
    void update(int elapsedMs) override {
        RecordingApplication::update(elapsedMs);
        sleepsAtFrame.push_back(platform_.sleeps());
        log("frame");
        if (drawingFrames.count(int(updates.size())) != 0) present(Rect{0, 0, 9, 9});
    }
    // Runs the loop until the virtual clock reaches ms.
    void runUntil(uint32_t ms) {
        while (platform_.ticks() < ms) ASSERT_TRUE(runUntilFrame());
    }

    std::set<int> drawingFrames;  // 1 is the first frame
    std::vector<int> sleepsAtFrame;

private:
    platform::HeadlessPlatform& platform_;
};

// A still game wakes once for four frames, yet runs every frame in time: the
// frames are owed, not dropped, and each is told one interval.
TEST(ApplicationLoop, AStillGameSleepsFourFramesAtOnceAndRunsThemAll) {
    for (const bool sleepWhileStill : {false, true}) {
        platform::HeadlessPlatform platform;
        StillGame app(platform);
        app.setSleepWhileStill(sleepWhileStill);
        ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
        app.beginRun();
        app.runUntil(1140);
        EXPECT_EQ(platform.ticks(), 1140u);
        EXPECT_EQ(app.updates, std::vector<int>(38, 30)) << (sleepWhileStill ? "sleeping while still" : "");
        EXPECT_EQ(platform.sleeps(), sleepWhileStill ? 2 + 36 / 4 : 38) << "two still frames, then one wake for every four";
    }
}

// A presented picture or any message brings back one wake per frame; two
// still frames later the long sleeps begin again.
TEST(ApplicationLoop, APictureOrAMessageEndsTheLongSleeps) {
    platform::HeadlessPlatform platform;
    StillGame app(platform);
    app.drawingFrames = {10};
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    app.beginRun();
    platform.postAt(600, WindowMessage::pointer(MessageKind::MouseMove, 5, 5));
    app.runUntil(900);
    const std::vector<int>& s = app.sleepsAtFrame;
    ASSERT_EQ(s.size(), 30u);
    auto wokeAlone = [&](int frame) { return s[frame - 1] != s[frame - 2] && s[frame] != s[frame - 1]; };
    EXPECT_EQ(s[9], s[8]) << "frame 10 ran in a batch";
    EXPECT_TRUE(wokeAlone(11) && wokeAlone(12)) << "after the picture";
    EXPECT_EQ(s[15], s[12]) << "frames 13 to 16 ran after one sleep";
    // The pointer moved at 600 ms, between frames 20 and 21.
    EXPECT_TRUE(wokeAlone(21) && wokeAlone(22)) << "after the message";
    EXPECT_EQ(s[25], s[22]) << "frames 23 to 26 ran after one sleep";
}

// Input that wakes a long sleep finds the game where the frames due before it
// left it, as it would without the sleep; the next frame comes one interval
// after the last.
TEST(ApplicationLoop, InputThatEndsALongSleepComesAfterTheFramesItOwes) {
    platform::HeadlessPlatform platform;
    StillGame app(platform);
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    app.beginRun();
    app.runUntil(60);  // two still frames: the next sleep is long
    platform.postAt(125, WindowMessage::pointer(MessageKind::ButtonDown, 50, 60));
    ASSERT_TRUE(app.runUntilFrame());
    EXPECT_EQ(platform.ticks(), 125u) << "woken by the click";
    ASSERT_TRUE(app.runUntilFrame());
    EXPECT_EQ(app.calls, (std::vector<std::string>{"init", "frame", "frame", "frame", "frame", "leftButtonDown 50 60",
                                                   "frame"}));
    EXPECT_EQ(platform.ticks(), 155u);
}

// A wait that overran on its own (a busy or suspended machine) gives one
// frame as before; a long sleep owes at most its own four.
TEST(ApplicationLoop, AnOverrunOwesNoMoreThanTheSleepAllowed) {
    struct Case {
        bool still;
        std::size_t frames;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 4}}) {
        platform::HeadlessPlatform platform;
        StillGame app(platform);
        if (!c.still) app.drawingFrames = {1, 2, 3};
        ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
        app.beginRun();
        app.runUntil(90);
        const std::size_t before = app.updates.size();
        platform.advance(5000);
        ASSERT_TRUE(app.runUntilFrame());
        EXPECT_EQ(app.updates.size() - before, c.frames) << (c.still ? "still" : "drawing");
    }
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

// Where the back end begins the window early (the SDL one starts its video
// system then, before any other thread exists), the game loads between
// beginning the window and finishing it: init runs in between.
// A window that then fails still has its own box before the alert, and
// nothing the game loaded is saved.
class WindowAtInit : public RecordingApplication {
public:
    explicit WindowAtInit(platform::HeadlessPlatform& platform) : RecordingApplication(platform), platform_(platform) {}
    bool init() override {
        windowAtInit = platform_.frameWidth() > 0;
        return RecordingApplication::init();
    }
    bool windowAtInit = true;

private:
    platform::HeadlessPlatform& platform_;
};

TEST(ApplicationStart, AWindowBegunEarlyIsFinishedAfterInit) {
    platform::HeadlessPlatform platform;
    platform.openWindowsEarly(true);
    WindowAtInit app(platform);
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    EXPECT_EQ(platform.windowsBegun(), 1);
    EXPECT_FALSE(app.windowAtInit) << "init runs while the window is opening";
    EXPECT_EQ(app.calls, (std::vector<std::string>{"init"}));
    EXPECT_EQ(platform.frameWidth(), 800) << "the window was finished before create answered";
    EXPECT_EQ(platform.title(), "Pivolta");
}

// The music player starts a thread. The window must be begun before it: its
// window system's start reads the Compose table through stdio, which locks
// every character once the process has a second thread.
class MusicAfterWindow : public RecordingApplication {
public:
    explicit MusicAfterWindow(platform::HeadlessPlatform& platform) : RecordingApplication(platform), platform_(platform) {}
    void createMusic() override { windowsBegunAtMusic.push_back(platform_.windowsBegun()); }
    std::vector<int> windowsBegunAtMusic;

private:
    platform::HeadlessPlatform& platform_;
};

TEST(ApplicationStart, TheWindowIsBegunBeforeTheMusicsThread) {
    for (const bool early : {true, false}) {
        platform::HeadlessPlatform platform;
        platform.openWindowsEarly(early);
        MusicAfterWindow app(platform);
        ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600)) << early;
        EXPECT_EQ(app.windowsBegunAtMusic, std::vector<int>{early ? 1 : 0}) << "music made once, after the window";
        EXPECT_EQ(app.calls, (std::vector<std::string>{"init"})) << early;
    }
}

TEST(ApplicationStart, AWindowBegunEarlyThatFailsStillHasItsBoxesAndSavesNothing) {
    for (const auto failure : {platform::WindowResult::NoWindowSystem, platform::WindowResult::NoWindow}) {
        platform::HeadlessPlatform platform;
        platform.openWindowsEarly(true);
        platform.failWindowWith(failure);
        RecordingApplication app(platform);
        EXPECT_EQ(runApplication(app), 1);
        ASSERT_EQ(platform.messageBoxes().size(), 2u);
        EXPECT_EQ(platform.messageBoxes()[0].first, "Error");
        EXPECT_EQ(platform.messageBoxes()[1].first, "Alert");
        EXPECT_EQ(app.shutdownCalls, 0) << "the game never ran: nothing is saved";
        EXPECT_FALSE(platform.windowShown());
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
