#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/SdlLifetime.h"
#include "platform/sdl/WindowSystemWait.h"

namespace {

using platform::SdlLifetime;
using platform::WindowSystemWait;

// On a real X display (ctest runs these under xvfb-run as
// platform_x11_wait; elsewhere they are skipped): after a sleep on the
// connection that nothing interrupted, the next look at the events may skip
// SDL's pump, but only while nothing was asked of the server since the last
// pump and never longer than the pump gap.
class WindowSystemWaitOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (driver) driverBefore_ = driver;
        hadDriver_ = driver != nullptr;
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no X display: " << SDL_GetError();
        started_ = true;
        window_ = SDL_CreateWindow("wait", 0, 0, 80, 60, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        waiter_.open(window_);
        if (!waiter_.direct()) GTEST_SKIP() << "SDL's window is not on X11";
    }
    void TearDown() override {
        if (window_) SDL_DestroyWindow(window_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (hadDriver_) setenv("SDL_VIDEODRIVER", driverBefore_.c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }

    void pump() {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        now_ = SDL_GetTicks();
        waiter_.pumped(now_);
    }
    // Pumps and sleeps until a whole sleep passes with nothing arriving (the
    // window's mapping and first exposure come in at the start); true when
    // the read after that sleep skips the pump.
    bool settle() {
        for (int i = 0; i < 50; ++i) {
            pump();
            waiter_.wait(30, false);
            if (!waiter_.pumpNeeded(now_)) return true;
        }
        return false;
    }

    // SDL starts here as it does in the game: without a session bus it is
    // told there is none, instead of libdbus looking for one (and keeping
    // what it allocated for the search to the end of the process).
    SdlLifetime lifetime_;
    WindowSystemWait waiter_;
    SDL_Window* window_ = nullptr;
    uint32_t now_ = 0;
    bool started_ = false;
    bool hadDriver_ = false;
    std::string driverBefore_;
};

TEST_F(WindowSystemWaitOnX11, AStillWindowSkipsThePumpButNotForLong) {
    ASSERT_TRUE(settle()) << "a silent sleep with nothing asked must spare the pump";
    // The same silent sleep, read once the gap since the last pump is up.
    pump();
    waiter_.wait(30, false);
    EXPECT_TRUE(waiter_.pumpNeeded(now_ + WindowSystemWait::pumpGapMs));
    // A read with no sleep before it knows nothing.
    pump();
    waiter_.wait(0, false);
    EXPECT_TRUE(waiter_.pumpNeeded(now_));
    // Nor does a second read after the one the silent sleep allowed.
    ASSERT_TRUE(settle());
    EXPECT_TRUE(waiter_.pumpNeeded(now_));
    // While a pad is open SDL itself waits, and pumps.
    pump();
    waiter_.wait(30, true);
    EXPECT_TRUE(waiter_.pumpNeeded(now_));
}

// Whatever the frame asked of the server between the sleep and the read
// (a reply may carry events in with it, which Xlib then holds where the
// connection no longer shows them) makes the read pump.
TEST_F(WindowSystemWaitOnX11, AnythingAskedOfTheServerAfterTheSleepMeansAPump) {
    const struct {
        const char* name;
        std::function<void(SDL_Window*)> ask;
    } asks[] = {
        {"title", [](SDL_Window* w) { SDL_SetWindowTitle(w, "another"); }},
        {"pointer", [](SDL_Window*) {
             int x = 0, y = 0;
             SDL_GetGlobalMouseState(&x, &y);
         }},
        {"present", [](SDL_Window* w) {
             if (SDL_GetWindowSurface(w)) SDL_UpdateWindowSurface(w);
         }},
        {"move", [](SDL_Window* w) { SDL_SetWindowPosition(w, 5, 7); }},
    };
    for (const auto& a : asks) {
        ASSERT_TRUE(settle()) << a.name;
        pump();
        waiter_.wait(30, false);
        a.ask(window_);
        EXPECT_TRUE(waiter_.pumpNeeded(now_)) << a.name;
    }
}

}  // namespace
