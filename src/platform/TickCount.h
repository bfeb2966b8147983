#pragma once
#include <cstdint>

namespace platform {
class Clock;
// The clock tickCount answers from; null restores the system clock. The
// application points it at its platform so that a headless run's screens see
// the same virtual time as its frame pacing.
void setTickClock(Clock* clock);
}  // namespace platform

// Milliseconds since system start (or since the virtual clock began); wraps
// after 2^32 ms. Screens use it for their own time-outs.
uint32_t tickCount();
