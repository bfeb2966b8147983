#include "platform/audio/MixerLibrary.h"
#include "platform/audio/SdlAudioSession.h"

#include <SDL.h>

#include <mutex>
#include <string>

#include "platform/audio/QuietAudioLibraries.h"
#include "platform/audio/SilenceNotice.h"

namespace {

std::mutex sessionMutex;
std::weak_ptr<SdlAudioSession> openSession;
std::mutex channelMutex;

constexpr int kSampleRate = 44100;
constexpr int kChunkFrames = 1024;

}  // namespace

std::shared_ptr<SdlAudioSession> SdlAudioSession::acquire() {
    std::lock_guard guard(sessionMutex);
    if (auto session = openSession.lock()) return session;
    quietAudioLibraries();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        noteSilence(SilentPart::Sound, std::string("no audio system (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (!loadMixerLibrary()) {
        noteSilence(SilentPart::Sound, "no SDL2_mixer library (package libsdl2-mixer-2.0-0)");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (mixer().openAudio(kSampleRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        noteSilence(SilentPart::Sound, std::string("no audio device could be opened (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer().init(MIX_INIT_MID);
    std::shared_ptr<SdlAudioSession> session(new SdlAudioSession());
    session->channels_ = mixer().allocateChannels(effectChannel(10));
    openSession = session;
    return session;
}

SdlAudioSession::~SdlAudioSession() {
    mixer().haltChannel(-1);
    mixer().haltMusic();
    mixer().closeAudio();
    mixer().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioSession::ensureChannels(int count) {
    std::lock_guard guard(channelMutex);
    if (count <= channels_) return;
    channels_ = mixer().allocateChannels(count);
}
