/*
 * Runs FrameTimer on a clock that moves only when a test moves it, so the expected times are
 * exact. The tests cover the choice between counter and millisecond clock, the summing of
 * intervals, and the timer period request shared by timers that fall back. The number of period
 * users is shared by all timers, so the counts hold only if each test destroys its own.
 */
#include <gtest/gtest.h>

#include "app/FrameTimer.h"
#include "platform/Clock.h"

namespace {

class FakeClock : public platform::Clock {
public:
    uint32_t ticks() override { return ms; }
    uint64_t counterFrequency() override { return frequency; }
    uint64_t counterValue() override { return counter; }
    bool minimumTimerPeriod(uint32_t& period) override {
        period = 1;
        // The period is filled in either way; the answer alone tells the timer whether it can be
        // controlled.
        return hasPeriod;
    }
    bool beginTimerPeriod(uint32_t) override {
        ++begun;
        return true;
    }
    void endTimerPeriod(uint32_t) override { ++ended; }

    uint32_t ms = 1000;
    // Zero means there is no usable counter, so by default even a timer that asks for high
    // resolution falls back.
    uint64_t frequency = 0;
    uint64_t counter = 0;
    bool hasPeriod = true;
    int begun = 0;
    int ended = 0;
};

TEST(FrameTimer, CounterWithFrequencyZeroFallsBackToTheMillisecondClock) {
    FakeClock clock;
    FrameTimer timer(true, clock);
    EXPECT_FALSE(timer.highResolution());
    EXPECT_EQ(timer.createdAt(), 1000.0);
    clock.ms = 1250;
    EXPECT_EQ(timer.now(), 1250.0);
    EXPECT_EQ(timer.lastReading(), 1250.0);
}

TEST(FrameTimer, HighResolutionReadsTheCounterInMilliseconds) {
    FakeClock clock;
    clock.frequency = 4000;  // a tick is 0.25 ms
    clock.counter = 10;
    FrameTimer timer(true, clock);
    EXPECT_TRUE(timer.highResolution());
    // 10 ticks at 4000 per second are 10 * 1000 / 4000 = 2.5 ms.
    EXPECT_DOUBLE_EQ(timer.now(), 2.5);
    EXPECT_EQ(FrameTimer::sharedPeriodUsers(), 0) << "a counter timer needs no period request";
    EXPECT_EQ(clock.begun, 0);
}

TEST(FrameTimer, IntervalsAddUpAndReset) {
    FakeClock clock;
    FrameTimer timer(false, clock);
    EXPECT_EQ(timer.start(), 0.0);
    clock.ms += 7;
    EXPECT_EQ(timer.stop(), 7.0);
    clock.ms += 100;  // not measured
    // start() answers the sum so far, not a time of day: 7 from the first interval, without the
    // pause of 100. The next 5 make it 12.
    EXPECT_EQ(timer.start(), 7.0);
    clock.ms += 5;
    EXPECT_EQ(timer.stop(), 12.0);
    EXPECT_EQ(timer.intervalCount(), 2u);
    timer.resetIntervals();
    EXPECT_EQ(timer.intervalSum(), 0.0);
    EXPECT_EQ(timer.intervalCount(), 0u);
}

TEST(FrameTimer, FallingBackTimersShareOnePeriodRequest) {
    FakeClock clock;
    // Held by pointer so that the test decides when each one ends. The first asks for the counter
    // but falls back, so both need the period: it is begun with the first timer and ended only
    // with the last.
    auto first = std::make_unique<FrameTimer>(true, clock);
    auto second = std::make_unique<FrameTimer>(false, clock);
    EXPECT_EQ(clock.begun, 1);
    EXPECT_EQ(FrameTimer::sharedPeriodUsers(), 2);
    first.reset();
    EXPECT_EQ(clock.ended, 0);
    EXPECT_EQ(FrameTimer::sharedPeriodUsers(), 1);
    second.reset();
    EXPECT_EQ(clock.ended, 1);
    EXPECT_EQ(FrameTimer::sharedPeriodUsers(), 0);
}

TEST(FrameTimer, WithoutPeriodControlNothingIsReturned) {
    FakeClock clock;
    clock.hasPeriod = false;
    {
        FrameTimer timer(false, clock);
        // The timer counts as a user even though no period could be requested, so its end must
        // lower the count without calling endTimerPeriod.
        EXPECT_EQ(FrameTimer::sharedPeriodUsers(), 1);
    }
    EXPECT_EQ(clock.begun, 0);
    EXPECT_EQ(clock.ended, 0);
    EXPECT_EQ(FrameTimer::sharedPeriodUsers(), 0);
}

}  // namespace
