#include "platform/audio/SdlAudioSession.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        noteSilence(SilentPart::Sound, std::string("no audio device could be opened (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_MID);
    std::shared_ptr<SdlAudioSession> session(new SdlAudioSession());
    session->channels_ = Mix_AllocateChannels(effectChannel(10));
    openSession = session;
    return session;
}

SdlAudioSession::~SdlAudioSession() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioSession::ensureChannels(int count) {
    std::lock_guard guard(channelMutex);
    if (count <= channels_) return;
    channels_ = Mix_AllocateChannels(count);
}
