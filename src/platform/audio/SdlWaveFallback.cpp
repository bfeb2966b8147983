// The fallback route on SDL2_mixer: a whole WAV image decoded from memory onto
// a channel of its own; while that channel sounds, new images are dropped.
#include <SDL.h>

#include "platform/audio/AudioDevices.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/audio/SdlAudioSession.h"

namespace {

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { mixer().freeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

class SdlWaveFallback : public WaveFallback {
public:
    explicit SdlWaveFallback(std::shared_ptr<SdlAudioSession> session) : session_(std::move(session)) {}
    ~SdlWaveFallback() override {
        if (session_->isOpen()) mixer().haltChannel(SdlAudioSession::kFallbackChannel);
    }

    bool busy() override { return session_->isOpen() && mixer().playing(SdlAudioSession::kFallbackChannel) != 0; }
    // Before the device opens an image is dropped, as while the channel sounds.
    void playFromMemory(std::span<const std::uint8_t> image) override {
        if (!session_->ready() || busy() || image.empty()) return;
        current_.reset();
        SDL_RWops* stream = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
        if (!stream) return;
        current_.reset(mixer().loadWavRw(stream, 1));
        if (!current_) return;
        mixer().volume(SdlAudioSession::kFallbackChannel, MIX_MAX_VOLUME);
        mixer().playChannel(SdlAudioSession::kFallbackChannel, current_.get(), 0);
    }

private:
    std::shared_ptr<SdlAudioSession> session_;
    ChunkPtr current_;
};

}  // namespace

std::unique_ptr<WaveFallback> openSdlWaveFallback() {
    auto session = SdlAudioSession::acquire();
    if (!session) return nullptr;
    return std::make_unique<SdlWaveFallback>(std::move(session));
}
