#pragma once
#include <pthread.h>
#include <time.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// A hang inside one frame must end a headless run as a failure rather than
// stall it until some outer timeout. The script runner pets the watchdog
// before every frame and every input it delivers. When the game's thread
// spends more than `limitMs` of processor time without a pet (a loop that
// never ends), or waits ten times as long in real time (a wait that never
// ends), the watchdog reports it and ends the process with exit code 3.
// Processor time rather than real time is the first measure because test
// machines are shared: a busy machine can hold a healthy frame back for
// seconds. A limit of 0 watches nothing. Create it on the game's thread.
class FrameWatchdog {
public:
    static constexpr int exitCode = 3;
    static constexpr int realTimeFactor = 10;

    explicit FrameWatchdog(int limitMs);
    ~FrameWatchdog();
    FrameWatchdog(const FrameWatchdog&) = delete;
    FrameWatchdog& operator=(const FrameWatchdog&) = delete;

    void pet() {
        lastRealPet_.store(nowMs(CLOCK_MONOTONIC), std::memory_order_relaxed);
        lastCpuPet_.store(nowMs(gameThreadClock_), std::memory_order_relaxed);
    }

private:
    static int64_t nowMs(clockid_t clock);
    void watch();

    int limitMs_;
    clockid_t gameThreadClock_ = CLOCK_THREAD_CPUTIME_ID;
    std::atomic<int64_t> lastRealPet_{0};
    std::atomic<int64_t> lastCpuPet_{0};
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::thread thread_;
};
