/*
 * Passes events between threads as one flag per kind, so repeated signals before a wait merge into
 * one.
 */
#include "audio/MusicEvents.h"

void MusicEvents::signal(MusicEvent event) {
    if (event == MusicEvent::Timeout) return;
    {
        std::lock_guard lock(mutex_);
        signalled_[static_cast<std::size_t>(event)] = true;
    }
    changed_.notify_all();
}

MusicEvent MusicEvents::wait(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    auto anySignalled = [this] {
        for (bool flag : signalled_) {
            if (flag) return true;
        }
        return false;
    };
    if (!changed_.wait_for(lock, timeout, anySignalled)) return MusicEvent::Timeout;
    // The lowest enum value wins when several are set; the others stay for later waits.
    for (std::size_t i = 0; i < kCount; ++i) {
        if (!signalled_[i]) continue;
        const auto event = static_cast<MusicEvent>(i);
        // Quit stays set, so later waits still find it.
        if (event != MusicEvent::Quit) signalled_[i] = false;
        return event;
    }
    return MusicEvent::Timeout;
}
