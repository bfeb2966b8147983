/*
 * Opens, shares and closes the one audio output. acquire() finds the current session through a
 * weak pointer, and ready() takes it once from Waiting to Open or Failed, with openDevice() doing
 * the work. Channel counts and gains set before that are stored and applied during opening. Where
 * locks nest, the order is sessionMutex, openMutex_, channelMutex.
 */
#include "platform/audio/SdlAudioSession.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/audio/MixerLibrary.h"
#include "platform/audio/QuietAudioLibraries.h"
#include "platform/audio/SilenceNotice.h"

namespace {

std::mutex sessionMutex;
std::weak_ptr<SdlAudioSession> openSession;
std::atomic<bool> deviceHeld{false};
std::mutex channelMutex;

constexpr int kSampleRate = 44100;
constexpr int kChunkFrames = 1024;

}  // namespace

std::shared_ptr<SdlAudioSession> SdlAudioSession::acquire() {
    std::lock_guard guard(sessionMutex);
    if (auto session = openSession.lock()) return session;
    std::shared_ptr<SdlAudioSession> session(new SdlAudioSession());
    // A session that failed to open is dropped before it is stored, so the next acquire() tries
    // afresh. A held one is stored while still waiting.
    if (!deviceHeld.load() && !session->ready()) return nullptr;
    openSession = session;
    return session;
}

void SdlAudioSession::holdDevice() { deviceHeld = true; }

void SdlAudioSession::endHold() { deviceHeld = false; }

void SdlAudioSession::releaseDevice() {
    deviceHeld = false;
    // Takes a share under the lock but opens after letting it go: the session stays alive
    // meanwhile, and acquire() in other threads need not wait for a slow device.
    std::shared_ptr<SdlAudioSession> session;
    {
        std::lock_guard guard(sessionMutex);
        session = openSession.lock();
    }
    if (session) session->ready();
}

bool SdlAudioSession::ready() {
    // Open and Failed are final, so this path needs no lock and a failed opening is not repeated.
    if (state_.load() != State::Waiting) return state_.load() == State::Open;
    std::lock_guard guard(openMutex_);
    // Checked again under the lock, since another thread may have finished opening while this one
    // waited.
    if (state_.load() == State::Waiting && !deviceHeld.load()) {
        if (!openDevice()) state_ = State::Failed;
    }
    return state_.load() == State::Open;
}

bool SdlAudioSession::openDevice() {
    quietAudioLibraries();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        noteSilence(SilentPart::Sound, std::string("no audio system (") + SDL_GetError() + ")");
        return false;
    }
    if (!loadMixerLibrary()) {
        noteSilence(SilentPart::Sound, "no SDL2_mixer library (package libsdl2-mixer-2.0-0)");
        // Each failure undoes the SDL start here, because the destructor cleans up only after an
        // open session.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (mixer().openAudio(kSampleRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        noteSilence(SilentPart::Sound, std::string("no audio device could be opened (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer().init(MIX_INIT_MID);
    std::lock_guard guard(channelMutex);
    // Asks for at least 11 channels (effect id 10 plus one), or more if ensureChannels() wanted
    // more, and keeps the count actually granted.
    channels_ = mixer().allocateChannels(std::max(channels_, effectChannel(10)));
    if (masterVolume_ >= 0) mixer().masterVolume(masterVolume_);
    if (musicVolume_ >= 0) mixer().volumeMusic(musicVolume_);
    // Open before the gains' lock goes: a gain set from now on is applied.
    state_ = State::Open;
    return true;
}

SdlAudioSession::~SdlAudioSession() {
    if (!isOpen()) return;
    mixer().haltChannel(-1);
    mixer().haltMusic();
    mixer().closeAudio();
    mixer().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioSession::ensureChannels(int count) {
    std::lock_guard guard(channelMutex);
    // The count only grows; allocating fewer would stop the sounds on the channels removed.
    if (count <= channels_) return;
    channels_ = isOpen() ? mixer().allocateChannels(count) : count;
}

void SdlAudioSession::setMasterVolume(int volume) {
    std::lock_guard guard(channelMutex);
    masterVolume_ = volume;
    if (isOpen()) mixer().masterVolume(volume);
}

void SdlAudioSession::setMusicVolume(int volume) {
    std::lock_guard guard(channelMutex);
    musicVolume_ = volume;
    if (isOpen()) mixer().volumeMusic(volume);
}
