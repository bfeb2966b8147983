#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "app/Script.h"

class Application;
class FrameWatchdog;
namespace platform {
class HeadlessPlatform;
}

// Plays a parsed script against a created and shown application on the
// headless platform. Input goes through the platform's queue and the
// application's window procedure exactly as real events do, and frames run
// through the same loop code as the windowed game, on virtual time.
class ScriptRunner {
public:
    static constexpr int passed = 0;
    static constexpr int expectationFailed = 1;
    static constexpr int scriptFailed = 2;

    ScriptRunner(Application& application, platform::HeadlessPlatform& platform, std::filesystem::path shotsFolder,
                 std::ostream& out, std::ostream& errors);

    // 0 when every command ran and every expectation held; 1 at the first
    // failed expectation (after printing the status); 2 when a command could
    // not be carried out. A `quit` ends the run with the application's
    // shutdown; a script that ends without one leaves the application as a
    // killed process would.
    int run(const std::vector<ScriptCommand>& commands);

    // Pets the watchdog before every frame and every input from now on.
    void watchFrames(FrameWatchdog* watchdog) { watchdog_ = watchdog; }

private:
    int execute(const ScriptCommand& command);
    void frames(int count);
    void waitMs(int ms);
    void send(const platform::WindowMessage& message);
    void typeText(const std::string& utf8);
    void pressKey(int key);
    int shot(const ScriptCommand& command);
    void dump();
    int expect(const ScriptCommand& command);
    void quit();
    void pet();
    // The `random` command (ScriptRandomPlay.cpp).
    void randomPlay(int frameCount, uint32_t seed);

    Application& application_;
    platform::HeadlessPlatform& platform_;
    std::filesystem::path shotsFolder_;
    std::ostream& out_;
    std::ostream& errors_;
    FrameWatchdog* watchdog_ = nullptr;
};
