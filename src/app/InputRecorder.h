#pragma once
// --record FILE: the player's session written as a headless script. Every
// input message is one script line, preceded by `frames N` for the frames
// the game was updated in since the one before, and the script opens with
// the game's seed and the save folder it started with. Replayed with --headless --script, the same inputs reach
// the game on the same frames of the same deal, so a player's bug report
// becomes a test. Frames, not milliseconds, are what the game's rules count.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Clock.h"
#include "platform/WindowMessage.h"

class InputRecorder {
public:
    InputRecorder() = default;
    // The frames after the last input are kept too.
    ~InputRecorder() { flushFrames(); }
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // False when the file cannot be written. saveFolder: the folder the game
    // is about to read its settings, progress and saved game from.
    bool open(const std::string& path, uint32_t seed, const std::filesystem::path& saveFolder = {});
    void frame() { ++frames_; ++pendingFrames_; }
    void message(const platform::WindowMessage& message);
    // The frames written and pending, for the frame clock below.
    uint32_t frameCount() const { return frames_; }
    // The script line for a message; empty for the ones a script never
    // sends (activation, repaints).
    static std::string scriptLine(const platform::WindowMessage& message);

private:
    void flushFrames();

    std::ofstream file_;
    uint32_t frames_ = 0;
    uint32_t pendingFrames_ = 0;
};

// While recording, the game's millisecond clock (caption pauses, the
// opening picture) runs on frames: 30 ms a frame, the clock a headless
// replay has. The loop's own pacing still reads the real clock.
class FrameClock final : public platform::Clock {
public:
    FrameClock(const InputRecorder& recorder, platform::Clock& real) : recorder_(recorder), real_(real) {}
    uint32_t ticks() override { return recorder_.frameCount() * 30; }
    uint64_t counterFrequency() override { return real_.counterFrequency(); }
    uint64_t counterValue() override { return real_.counterValue(); }
    bool minimumTimerPeriod(uint32_t& periodMs) override { return real_.minimumTimerPeriod(periodMs); }
    bool beginTimerPeriod(uint32_t periodMs) override { return real_.beginTimerPeriod(periodMs); }
    void endTimerPeriod(uint32_t periodMs) override { real_.endTimerPeriod(periodMs); }

private:
    const InputRecorder& recorder_;
    platform::Clock& real_;
};
