#include "platform/TickCount.h"

#include <chrono>

#include "platform/Clock.h"

namespace {
platform::Clock* tickClock = nullptr;
}  // namespace

namespace platform {
void setTickClock(Clock* clock) { tickClock = clock; }
}  // namespace platform

uint32_t tickCount() {
    if (tickClock) return tickClock->ticks();
    // steady_clock counts from boot on Linux, which is what the screens expect.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}
