/*
 * Runs a second thread that compares the stored pet times with the clocks and ends the process
 * once either gap is too long, until the destructor raises the stop flag and joins it.
 */
#include "app/FrameWatchdog.h"

#include <cstdio>
#include <cstdlib>

FrameWatchdog::FrameWatchdog(int limitMs) : limitMs_(limitMs) {
    if (limitMs_ <= 0) return;
    // The watching thread reads the game thread's processor clock through this id.
    if (pthread_getcpuclockid(pthread_self(), &gameThreadClock_) != 0) gameThreadClock_ = CLOCK_MONOTONIC;
    // Both times start at 0, so without this pet the first look could count the time since the
    // clocks began and end the process at once.
    pet();
    thread_ = std::thread(&FrameWatchdog::watch, this);
}

FrameWatchdog::~FrameWatchdog() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    stopped_.notify_all();
    if (thread_.joinable()) thread_.join();
}

int64_t FrameWatchdog::nowMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void FrameWatchdog::watch() {
    // Looking ten times per limit keeps the overshoot small without a busy thread.
    const auto period = std::chrono::milliseconds(limitMs_ / 10 + 1);
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopped_.wait_for(lock, period, [this] { return stop_; })) {
        const int64_t busy = nowMs(gameThreadClock_) - lastCpuPet_.load(std::memory_order_relaxed);
        const int64_t silent = nowMs(CLOCK_MONOTONIC) - lastRealPet_.load(std::memory_order_relaxed);
        if (busy <= limitMs_ && silent <= int64_t(limitMs_) * realTimeFactor) continue;
        std::fprintf(stderr, "pivolta: a frame took more than %d ms (%lld ms of processor time, %lld ms real)\n",
                     limitMs_, static_cast<long long>(busy), static_cast<long long>(silent));
        std::fflush(stderr);
        // _Exit runs no destructors or exit handlers, which could block on the stuck thread; it
        // need not flush streams either, hence the fflush.
        std::_Exit(exitCode);
    }
}
