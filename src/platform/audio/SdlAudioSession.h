#pragma once
// One open SDL_mixer output shared by the effect device, the fallback, the
// mixer lines and the sequencer; it closes when the last of them goes.
// Channel 0 belongs to the fallback, channel id + 1 to effect id.
#include <memory>

class SdlAudioSession {
public:
    static constexpr int kFallbackChannel = 0;
    static constexpr int kMaxEffects = 64;
    static int effectChannel(int id) { return id + 1; }

    // Null when SDL has no audio output.
    static std::shared_ptr<SdlAudioSession> acquire();
    ~SdlAudioSession();
    SdlAudioSession(const SdlAudioSession&) = delete;
    SdlAudioSession& operator=(const SdlAudioSession&) = delete;

    void ensureChannels(int count);

private:
    SdlAudioSession() = default;
    int channels_ = 0;
};
