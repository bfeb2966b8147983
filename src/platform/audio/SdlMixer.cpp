// The two lines are the game's own output gains: the effects' master gain and
// the music volume of SDL2_mixer. The desktop's volume is left alone.

#include <mutex>

#include "platform/audio/AudioDevices.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/audio/SdlAudioSession.h"

namespace {

constexpr std::uint32_t kLineMaximum = 65535;

int mixVolume(std::uint32_t value) {
    return static_cast<int>((static_cast<std::uint64_t>(value) * MIX_MAX_VOLUME + kLineMaximum / 2) / kLineMaximum);
}

class SdlMixer : public MixerDevice {
public:
    explicit SdlMixer(std::shared_ptr<SdlAudioSession> session) : session_(std::move(session)) {}

    std::optional<MixerLineInfo> findLine(LineKind) override {
        return MixerLineInfo{2, true, false, 0, kLineMaximum, kLineMaximum + 1};
    }
    std::optional<std::uint32_t> readVolume(LineKind kind) override {
        std::lock_guard guard(mutex_);
        return kind == LineKind::WaveOutput ? wave_ : synth_;
    }
    bool writeVolume(LineKind kind, std::uint32_t value) override {
        if (value > kLineMaximum) return false;
        std::lock_guard guard(mutex_);
        if (kind == LineKind::WaveOutput) {
            wave_ = value;
            session_->setMasterVolume(mixVolume(value));
        } else {
            synth_ = value;
            session_->setMusicVolume(mixVolume(value));
        }
        return true;
    }

private:
    std::shared_ptr<SdlAudioSession> session_;
    std::mutex mutex_;
    // Kept exactly, so a value read at start and written back restores the line.
    std::uint32_t wave_ = kLineMaximum;
    std::uint32_t synth_ = kLineMaximum;
};

}  // namespace

std::shared_ptr<MixerDevice> openSdlMixer() {
    auto session = SdlAudioSession::acquire();
    if (!session) return nullptr;
    return std::make_shared<SdlMixer>(std::move(session));
}
