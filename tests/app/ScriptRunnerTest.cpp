/*
 * Plays short scripts against an application that logs its hooks, and checks the hooks, the frames
 * run, the printed output and the result code. run() parses the text and hands the commands to a
 * ScriptRunner, which feeds the headless platform whose clock moves 30 ms a frame. The watchdog
 * tests at the end use real time instead, and those that expect the process to end run in a child
 * process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <atomic>
#include <thread>

#include "RecordingApplication.h"
#include "app/FrameWatchdog.h"
#include "app/ScriptRunner.h"

namespace {

using Calls = std::vector<std::string>;

class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("pv-script-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
        app.show();
        app.beginRun();
        // Hooks from create and the start of the run are dropped, so each test sees only what its
        // script caused.
        app.calls.clear();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // May be called more than once in a test: the application, its log and both output streams
    // carry on from the call before.
    int run(std::string_view source) {
        std::vector<ScriptCommand> commands;
        ScriptError error;
        EXPECT_TRUE(parseScript(source, commands, error)) << error.message;
        // SetUp does not create the shots folder; it comes into being with the first picture.
        ScriptRunner runner(app, platform, folder / "shots", out, errors);
        return runner.run(commands);
    }

    std::filesystem::path folder;
    platform::HeadlessPlatform platform;
    RecordingApplication app{platform};
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(ScriptRun, ClickIsPressFrameReleaseFrame) {
    EXPECT_EQ(run("click 100 200\n"), ScriptRunner::passed);
    EXPECT_EQ(app.calls, (Calls{"leftButtonDown 100 200", "leftButtonUp 100 200"}));
    EXPECT_EQ(app.updates.size(), 2u);
    // One frame after the press and one after the release, 30 ms each.
    EXPECT_EQ(platform.ticks(), 60u);
}

TEST_F(ScriptRun, DoubleClickFollowsTheDesktopSequence) {
    EXPECT_EQ(run("dclick 10 20\n"), ScriptRunner::passed);
    EXPECT_EQ(app.calls, (Calls{"leftButtonDown 10 20", "leftButtonUp 10 20", "leftDoubleClick 10 20",
                                "leftButtonUp 10 20"}));
}

TEST_F(ScriptRun, KeyAndTypeDeliverKeysAndCharacters) {
    // A key gives down, character and up: "a" is key 65 but character 97. Typed text gives
    // characters only, and the two UTF-8 bytes C3 A9 arrive as the single character 233.
    EXPECT_EQ(run("key a\nkey ENTER\ntype \xc3\xa9!\n"), ScriptRunner::passed);
    EXPECT_EQ(app.calls, (Calls{"keyDown 65", "character 97", "keyUp 65", "keyDown 13", "character 13", "keyUp 13",
                                "character 233", "character 33"}));
}

TEST_F(ScriptRun, WaitRunsFramesForTheTime) {
    EXPECT_EQ(run("wait 100\n"), ScriptRunner::passed);
    // Time is rounded up to whole frames: three would give only 90 ms, so 100 takes four and the
    // clock stands at 120.
    EXPECT_EQ(app.updates.size(), 4u);
    EXPECT_EQ(platform.ticks(), 120u);
}

TEST_F(ScriptRun, ExpectationMismatchPrintsTheStatusAndFails) {
    app.reported.score = 120;
    EXPECT_EQ(run("expect score 120\nexpect level 3\nframes 5\n"), ScriptRunner::expectationFailed);
    EXPECT_EQ(out.str(), "screen=-1 game=-1 score=120 level=-1 mode=-1 result=-1\n");
    EXPECT_NE(errors.str().find("line 2"), std::string::npos);
    EXPECT_TRUE(app.updates.empty()) << "the run stops at the failed expectation";
}

TEST_F(ScriptRun, QuitRunsShutdownAndStops) {
    EXPECT_EQ(run("frames 1\nquit\nframes 10\n"), ScriptRunner::passed);
    EXPECT_EQ(app.shutdownCalls, 1);
    // The ten frames after quit must not run, so only the first one counts.
    EXPECT_EQ(app.updates.size(), 1u);
}

TEST_F(ScriptRun, ScriptEndingWithoutQuitDoesNotShutDown) {
    EXPECT_EQ(run("frames 2\n"), ScriptRunner::passed);
    EXPECT_EQ(app.shutdownCalls, 0);
}

TEST_F(ScriptRun, ShotWritesThePictureIntoTheShotsFolder) {
    // A name without an ending gets ".png"; one that already has it stays as it is.
    EXPECT_EQ(run("shot start\nshot end.png\n"), ScriptRunner::passed);
    EXPECT_GT(std::filesystem::file_size(folder / "shots" / "start.png"), 0u);
    EXPECT_TRUE(std::filesystem::exists(folder / "shots" / "end.png"));
}

TEST_F(ScriptRun, UnwritableShotIsAScriptError) {
    std::filesystem::create_directories(folder);
    // A plain file with the folder's name makes it impossible to create the folder, so the picture
    // cannot be written.
    std::ofstream(folder / "shots") << "a file where the folder should be";
    EXPECT_EQ(run("shot start\n"), ScriptRunner::scriptFailed);
    EXPECT_NE(errors.str().find("line 1"), std::string::npos);
}

}  // namespace

namespace {

// The random player: exactly the frames asked for, the same input for the
// same seed, and never the close button, whatever the seed.
TEST_F(ScriptRun, RandomPlaysTheFramesAskedForAndRepeatsItsSeed) {
    EXPECT_EQ(run("random 3000 11\n"), ScriptRunner::passed);
    EXPECT_EQ(app.updates.size(), 3000u);
    // Only the start of the line is compared, because the memory figure after it differs from run
    // to run.
    EXPECT_EQ(out.str().rfind("random frames=3000 rss_kb=", 0), 0u) << out.str();
    const Calls first = app.calls;
    // A long log with each of these kinds in it gives the comparison of the two runs something to
    // compare.
    EXPECT_GT(first.size(), 500u);
    for (const char* kind : {"leftButtonDown", "rightButtonDown", "leftDoubleClick", "keyDown", "character"})
        EXPECT_NE(std::find_if(first.begin(), first.end(),
                               [&](const std::string& call) { return call.rfind(kind, 0) == 0; }),
                  first.end())
            << kind;
    app.calls.clear();
    // The second run goes on with the same application, so equal logs show that the input follows
    // from the seed and not from what was played before.
    EXPECT_EQ(run("random 3000 11\n"), ScriptRunner::passed);
    EXPECT_EQ(app.calls, first);
    EXPECT_EQ(app.shutdownCalls, 0) << "the close button is never pressed";
    // 123 is the virtual key code of F12.
    for (std::string_view call : {"keyDown 123", "keyUp 123"})
        EXPECT_EQ(std::find(first.begin(), first.end(), call), first.end()) << "F12 minimises for good";
}

// A frame that loops for good uses processor time; one that waits for good
// does not, and is caught by the real-time bound.
TEST(FrameWatchdog, EndsABusyFrameWithCode3) {
    // The statement runs in a child process, which must end with the watchdog's exit code and
    // print the given text to its error output. The loop never ends by itself, so only the
    // watchdog can finish it.
    EXPECT_EXIT(
        {
            FrameWatchdog watchdog(100);
            std::atomic<unsigned> spin{0};
            for (;;) spin.fetch_add(1, std::memory_order_relaxed);
        },
        ::testing::ExitedWithCode(FrameWatchdog::exitCode), "more than 100 ms");
}

// Sleeping uses hardly any processor time, so here the limit on real time has to act. It must do
// so within the ten seconds, because a statement that runs to its end fails the test.
TEST(FrameWatchdog, EndsAWaitingFrameWithCode3) {
    EXPECT_EXIT(
        {
            FrameWatchdog watchdog(100);
            std::this_thread::sleep_for(std::chrono::seconds(10));
        },
        ::testing::ExitedWithCode(FrameWatchdog::exitCode), "more than 100 ms");
}

TEST(FrameWatchdog, AFrameHeldBackButNotBusyIsNoHang) {
    // A shared machine may hold the game back; that alone is not a hang.
    FrameWatchdog watchdog(100);
    // Far shorter than the ten seconds of the test above, which do end the process.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    watchdog.pet();
    SUCCEED() << "four times the limit of waiting did not end the process";
}

TEST(FrameWatchdog, PetsKeepItQuiet) {
    FrameWatchdog watchdog(200);
    // Ten pauses of 50 ms add up to 500, well over the limit of 200, but each one alone stays
    // under it and the pet starts the count afresh.
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        watchdog.pet();
    }
    SUCCEED() << "half a second of regular pets did not end the process";
}

}  // namespace
