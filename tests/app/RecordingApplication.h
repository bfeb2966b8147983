/*
 * Turns the hooks an application receives into text lines that tests compare as a whole. Input
 * hooks and init go to calls in the order they arrive, while updates, shutdowns and music pauses
 * are kept apart so that they do not break up the input sequence.
 */
#pragma once
#include <string>
#include <vector>

#include "app/Application.h"
#include "platform/headless/HeadlessPlatform.h"

// An application that writes down every hook it receives, as "name x y" or
// "name key", so tests can compare whole sequences.
class RecordingApplication : public Application {
public:
    // Passing false makes init report failure after it has been logged.
    explicit RecordingApplication(platform::HeadlessPlatform& platform, bool initSucceeds = true)
        : Application(platform), initSucceeds_(initSucceeds) {}

    bool init() override {
        log("init");
        return initSucceeds_;
    }
    void shutdown() override { ++shutdownCalls; }
    // One entry for each update, so the size of the list tells how many have run.
    void update(int elapsedMs) override { updates.push_back(elapsedMs); }
    void leftButtonDown(int x, int y) override { log("leftButtonDown", x, y); }
    void leftDoubleClick(int x, int y) override { log("leftDoubleClick", x, y); }
    void rightDoubleClick(int x, int y) override { log("rightDoubleClick", x, y); }
    void leftButtonUp(int x, int y) override { log("leftButtonUp", x, y); }
    void leftDrag(int x, int y) override { log("leftDrag", x, y); }
    void keyDown(int key) override { log("keyDown", key); }
    void keyUp(int key) override { log("keyUp", key); }
    void character(int code) override { log("character", code); }
    void mouseMove(int x, int y) override { log("mouseMove", x, y); }
    void rightButtonDown(int x, int y) override { log("rightButtonDown", x, y); }
    void rightButtonUp(int x, int y) override { log("rightButtonUp", x, y); }
    // Answers whatever the test has put into reported, which lets a script's expectations be
    // checked without a game.
    GameStatus status() const override { return reported; }

    void log(const std::string& name) { calls.push_back(name); }
    // Key 13 gives "keyDown 13"; the form with two values gives "leftButtonDown 100 200".
    void log(const std::string& name, int value) { calls.push_back(name + " " + std::to_string(value)); }
    void log(const std::string& name, int x, int y) {
        calls.push_back(name + " " + std::to_string(x) + " " + std::to_string(y));
    }

    // Grows until a test clears it, usually right after create.
    std::vector<std::string> calls;
    int musicPauses = 0;
    int musicResumes = 0;
    std::vector<int> updates;
    int shutdownCalls = 0;
    GameStatus reported;

protected:
    void pauseMusic() override { ++musicPauses; }
    void resumeMusic() override { ++musicResumes; }

private:
    bool initSucceeds_;
};
