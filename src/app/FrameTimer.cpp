/*
 * Measures intervals by adding the time between each start() and stop() to a running sum, which
 * resetIntervals() clears. The constructor picks the time source once, and every reading then goes
 * through now(). Timers without the high-resolution counter share one counted scheduler-period
 * request.
 */
#include "app/FrameTimer.h"

#include <memory>

#include "platform/Clock.h"

namespace {

// One scheduler-period request for the whole process, however many timers
// rely on it. periodMs is 0 when the request could not be made.
struct TimerPeriodRecord {
    uint32_t periodMs = 0;
    int users = 0;
};

// Exists only while at least one timer is counted in it.
std::unique_ptr<TimerPeriodRecord> sharedPeriod;

}  // namespace

FrameTimer::FrameTimer(bool wantHighResolution, platform::Clock& clock) : clock_(clock) {
    const uint64_t frequency = wantHighResolution ? clock_.counterFrequency() : 0;
    if (frequency != 0) {
        highResolution_ = true;
        // With a 10,000,000 Hz counter a tick is 0.0001 ms.
        msPerTick_ = 1000.0 / double(frequency);
    } else {
        joinSharedPeriod();
    }
    // Has to follow the choice above, because now() depends on it.
    createdAt_ = now();
}

FrameTimer::~FrameTimer() {
    if (sharesPeriod_) leaveSharedPeriod();
}

void FrameTimer::joinSharedPeriod() {
    if (!sharedPeriod) {
        sharedPeriod = std::make_unique<TimerPeriodRecord>();
        uint32_t period = 0;
        if (clock_.minimumTimerPeriod(period) && clock_.beginTimerPeriod(period)) sharedPeriod->periodMs = period;
    }
    // Counted even when the request failed, so that joins and leaves stay paired.
    ++sharedPeriod->users;
    sharesPeriod_ = true;
}

void FrameTimer::leaveSharedPeriod() {
    if (!sharedPeriod) return;
    if (--sharedPeriod->users > 0) return;
    if (sharedPeriod->periodMs != 0) clock_.endTimerPeriod(sharedPeriod->periodMs);
    sharedPeriod.reset();
}

int FrameTimer::sharedPeriodUsers() { return sharedPeriod ? sharedPeriod->users : 0; }

double FrameTimer::now() {
    lastReading_ = highResolution_ ? double(clock_.counterValue()) * msPerTick_ : double(clock_.ticks());
    return lastReading_;
}

void FrameTimer::resetIntervals() {
    intervalCount_ = 0;
    intervalSumMs_ = 0;
}

double FrameTimer::start() {
    const double before = intervalSumMs_;
    markMs_ = now();
    return before;
}

double FrameTimer::stop() {
    intervalSumMs_ += now() - markMs_;
    ++intervalCount_;
    return intervalSumMs_;
}
