// Effects on SDL2_mixer channels: each effect id has its own channel, so a
// sound never cuts off a different one and a sound that is still playing can
// simply be left alone.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/audio/AudioDevices.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/audio/SdlAudioSession.h"

namespace {

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { mixer().freeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

void putLE(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

bool playable(const WaveFormat& format) {
    return format.formatTag == kWaveFormatPcm && (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.sampleRate >= 4000 &&
           format.sampleRate <= 192000 && format.blockAlign == format.channels * format.bitsPerSample / 8;
}

// SDL converts the samples to the output format when it loads a WAV image.
ChunkPtr chunkFromSamples(const WaveFormat& format, std::span<const std::uint8_t> samples) {
    const std::size_t usable = samples.size() - samples.size() % format.blockAlign;
    std::vector<std::uint8_t> image(44 + usable);
    std::copy_n("RIFF", 4, image.begin());
    putLE(image, 4, static_cast<std::uint32_t>(36 + usable), 4);
    std::copy_n("WAVEfmt ", 8, image.begin() + 8);
    putLE(image, 16, 16, 4);
    putLE(image, 20, format.formatTag, 2);
    putLE(image, 22, format.channels, 2);
    putLE(image, 24, format.sampleRate, 4);
    putLE(image, 28, format.sampleRate * format.blockAlign, 4);
    putLE(image, 32, format.blockAlign, 2);
    putLE(image, 34, format.bitsPerSample, 2);
    std::copy_n("data", 4, image.begin() + 36);
    putLE(image, 40, static_cast<std::uint32_t>(usable), 4);
    std::copy_n(samples.begin(), usable, image.begin() + 44);
    SDL_RWops* stream = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
    if (!stream) return nullptr;
    return ChunkPtr(mixer().loadWavRw(stream, 1));
}

int mixVolumeFromCentibels(std::int32_t centibels) {
    const double gain = std::pow(10.0, std::clamp(centibels, -10000, 0) / 2000.0);
    return std::clamp(static_cast<int>(std::lround(MIX_MAX_VOLUME * gain)), 0, MIX_MAX_VOLUME);
}

class SdlEffectDevice : public EffectDevice {
public:
    explicit SdlEffectDevice(std::shared_ptr<SdlAudioSession> session) : session_(std::move(session)) {}
    ~SdlEffectDevice() override {
        for (const auto& entry : chunks_) mixer().haltChannel(SdlAudioSession::effectChannel(entry.first));
    }

    bool createBuffer(int id, const WaveFormat& format, std::span<const std::uint8_t> samples) override {
        if (id < 0 || id >= SdlAudioSession::kMaxEffects || !playable(format)) return false;
        if (!open()) {
            // Kept until the device opens; the samples are the caller's.
            releaseBuffer(id);
            waiting_[id] = Waiting{format, std::vector<std::uint8_t>(samples.begin(), samples.end())};
            return true;
        }
        ChunkPtr chunk = chunkFromSamples(format, samples);
        if (!chunk) return false;
        releaseBuffer(id);
        session_->ensureChannels(SdlAudioSession::effectChannel(id) + 1);
        chunks_[id] = std::move(chunk);
        return true;
    }
    void releaseBuffer(int id) override {
        waiting_.erase(id);
        auto found = chunks_.find(id);
        if (found == chunks_.end()) return;
        mixer().haltChannel(SdlAudioSession::effectChannel(id));
        chunks_.erase(found);
    }
    void setVolume(int id, std::int32_t centibels) override {
        if (open() && chunks_.count(id)) {
            mixer().volume(SdlAudioSession::effectChannel(id), mixVolumeFromCentibels(centibels));
        }
    }
    BufferStatus status(int id) override {
        if (!open() || !chunks_.count(id)) return BufferStatus::Stopped;
        return mixer().playing(SdlAudioSession::effectChannel(id)) ? BufferStatus::Playing : BufferStatus::Stopped;
    }
    // Mixer chunks live in our own memory and are never taken away.
    bool restore(int id, std::span<const std::uint8_t>) override {
        return chunks_.count(id) != 0 || waiting_.count(id) != 0;
    }
    // Before the device opens the sound is dropped, as on a busy channel.
    void playOnce(int id) override {
        if (!open()) return;
        auto found = chunks_.find(id);
        if (found == chunks_.end()) return;
        const int channel = SdlAudioSession::effectChannel(id);
        if (!mixer().playing(channel)) mixer().playChannel(channel, found->second.get(), 0);
    }

private:
    struct Waiting {
        WaveFormat format;
        std::vector<std::uint8_t> samples;
    };

    // Whether the device is open; the first time it is, the buffers made
    // before become chunks.
    bool open() {
        if (!session_->ready()) return false;
        if (waiting_.empty()) return true;
        std::map<int, Waiting> waiting = std::move(waiting_);
        waiting_.clear();
        for (const auto& [id, buffer] : waiting) createBuffer(id, buffer.format, buffer.samples);
        return true;
    }

    std::shared_ptr<SdlAudioSession> session_;  // first member: closes after the chunks are freed
    std::map<int, ChunkPtr> chunks_;
    std::map<int, Waiting> waiting_;
};

}  // namespace

std::unique_ptr<EffectDevice> openSdlEffectDevice() {
    auto session = SdlAudioSession::acquire();
    if (!session) return nullptr;
    return std::make_unique<SdlEffectDevice>(std::move(session));
}
