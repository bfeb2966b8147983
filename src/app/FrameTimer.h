#pragma once
#include <cstdint>

namespace platform {
class Clock;
}

// Measures intervals in milliseconds: the application times each update with
// one. It reads the high-resolution counter when asked to and the counter
// exists; otherwise it falls back to the millisecond clock, and while any
// timer has fallen back the scheduler period is held at its finest (one
// request shared by all such timers, returned when the last one goes).
class FrameTimer {
public:
    FrameTimer(bool wantHighResolution, platform::Clock& clock);
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    double now();
    void resetIntervals();
    double start();  // answers the sum before the new interval
    double stop();   // answers the sum after adding the interval
    double intervalSum() const { return intervalSumMs_; }
    uint32_t intervalCount() const { return intervalCount_; }
    bool highResolution() const { return highResolution_; }
    double createdAt() const { return createdAt_; }
    double lastReading() const { return lastReading_; }

    // Timers currently sharing the period request (0: no request record).
    static int sharedPeriodUsers();

private:
    void joinSharedPeriod();
    void leaveSharedPeriod();

    platform::Clock& clock_;
    bool highResolution_ = false;
    bool sharesPeriod_ = false;
    double msPerTick_ = 0.001;
    double createdAt_ = 0;
    double lastReading_ = 0;
    uint32_t intervalCount_ = 0;
    double intervalSumMs_ = 0;
    double markMs_ = 0;
};
