#include "app/FrameWatchdog.h"

#include <cstdio>
#include <cstdlib>

FrameWatchdog::FrameWatchdog(int limitMs) : limitMs_(limitMs), lastPet_(nowMs()) {
    if (limitMs_ > 0) thread_ = std::thread(&FrameWatchdog::watch, this);
}

FrameWatchdog::~FrameWatchdog() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    stopped_.notify_all();
    if (thread_.joinable()) thread_.join();
}

int64_t FrameWatchdog::nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void FrameWatchdog::watch() {
    // Looking ten times per limit keeps the overshoot small without a busy thread.
    const auto period = std::chrono::milliseconds(limitMs_ / 10 + 1);
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopped_.wait_for(lock, period, [this] { return stop_; })) {
        const int64_t silent = nowMs() - lastPet_.load(std::memory_order_relaxed);
        if (silent > limitMs_) {
            std::fprintf(stderr, "pivolta: a frame took more than %d ms of real time (%lld ms so far)\n", limitMs_,
                         static_cast<long long>(silent));
            std::fflush(stderr);
            std::_Exit(exitCode);
        }
    }
}
