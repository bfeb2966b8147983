#pragma once
#include <cstdint>

namespace platform {

// The time sources the frame pacing and the frame timer read. A back end
// answers from the real clocks (SDL) or from a virtual clock that moves only
// when told (headless runs, tests).
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since some fixed start; wraps after 2^32 ms.
    virtual uint32_t ticks() = 0;
    // High-resolution counter; frequency 0 means there is none.
    virtual uint64_t counterFrequency() = 0;
    virtual uint64_t counterValue() = 0;

    // A finer scheduler period for the duration of the main loop. False when
    // the system has no such control; the loop then runs without it.
    virtual bool minimumTimerPeriod(uint32_t& periodMs) = 0;
    virtual bool beginTimerPeriod(uint32_t periodMs) = 0;
    virtual void endTimerPeriod(uint32_t periodMs) = 0;
};

}  // namespace platform
