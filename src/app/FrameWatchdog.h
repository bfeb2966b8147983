#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A hang inside one frame must end a headless run as a failure rather than
// stall it until some outer timeout. The script runner pets the watchdog
// before every frame and every input it delivers; when no pet comes for
// `limitMs` of real time, the watchdog reports it and ends the process with
// exit code 3. A limit of 0 watches nothing.
class FrameWatchdog {
public:
    static constexpr int exitCode = 3;

    explicit FrameWatchdog(int limitMs);
    ~FrameWatchdog();
    FrameWatchdog(const FrameWatchdog&) = delete;
    FrameWatchdog& operator=(const FrameWatchdog&) = delete;

    void pet() { lastPet_.store(nowMs(), std::memory_order_relaxed); }

private:
    static int64_t nowMs();
    void watch();

    int limitMs_;
    std::atomic<int64_t> lastPet_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::thread thread_;
};
