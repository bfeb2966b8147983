#pragma once
// The six signals between the main thread and the music worker. Quit stays
// set once given; every other command is consumed by the wait that sees it,
// so a command given twice before the worker wakes runs once.
#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>

enum class MusicEvent { Quit, Play, Stop, Resume, Pause, Load, Timeout };

class MusicEvents {
public:
    void signal(MusicEvent event);
    // The first signalled event in the order Quit, Play, Stop, Resume, Pause,
    // Load; Timeout when none arrives in time.
    MusicEvent wait(std::chrono::milliseconds timeout);

private:
    static constexpr std::size_t kCount = 6;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<bool, kCount> signalled_{};
};
