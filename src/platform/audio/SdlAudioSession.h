#pragma once
// One open SDL_mixer output shared by the effect device, the fallback, the
// mixer lines and the sequencer; it closes when the last of them goes.
// Channel 0 belongs to the fallback, channel id + 1 to effect id.
//
// The window holds the output device back until its first frame is on
// screen (holdDevice): loading SDL2_mixer and its decoders and opening the
// device cost more than the rest of the window's start, and a game closed
// before its first frame never needs them. Meanwhile the devices exist but
// play nothing: a sound asked for then is dropped, as a busy channel drops
// it; buffers and volumes are kept and reach the device when it opens.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class SdlAudioSession {
public:
    static constexpr int kFallbackChannel = 0;
    static constexpr int kMaxEffects = 64;
    static int effectChannel(int id) { return id + 1; }

    // Null when SDL has no audio output (known only while nothing is held:
    // a held session finds out when it opens, and then stays silent).
    static std::shared_ptr<SdlAudioSession> acquire();
    // Sessions acquired from now on wait for releaseDevice to open.
    static void holdDevice();
    // Opens the held session's device, if any, now; later ones open at once.
    static void releaseDevice();
    // Sessions open at once from now on; one held now opens when next used.
    static void endHold();

    ~SdlAudioSession();
    SdlAudioSession(const SdlAudioSession&) = delete;
    SdlAudioSession& operator=(const SdlAudioSession&) = delete;

    // Whether the device is open, opening it first when it may be. Every
    // call into SDL_mixer waits for a true answer.
    bool ready();
    bool isOpen() const { return state_.load() == State::Open; }
    void ensureChannels(int count);
    // The game's two output gains, kept until the device opens.
    void setMasterVolume(int volume);
    void setMusicVolume(int volume);

private:
    enum class State { Waiting, Open, Failed };
    SdlAudioSession() = default;
    bool openDevice();

    std::atomic<State> state_{State::Waiting};
    std::mutex openMutex_;
    int channels_ = 0;
    int masterVolume_ = -1;  // -1: never set, the library's own
    int musicVolume_ = -1;
};
