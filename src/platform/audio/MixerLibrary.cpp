/*
 * Looks up SDL2_mixer's functions at run time and keeps their addresses in one table. The first
 * loadMixerLibrary call fills it and hands it out only when every function was found; mixer
 * returns the same table without checking.
 */
#include "platform/audio/MixerLibrary.h"

#include <SDL.h>

#include <mutex>

namespace {

MixerLibrary loaded{};
const MixerLibrary* available = nullptr;

// The cast takes the member's type unchecked, so name must be the function that member was
// declared from.
template <typename Function>
bool bind(void* library, Function& target, const char* name) {
    target = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return target != nullptr;
}

// The library stays loaded to the end: chunks and music may be freed late,
// and SDL_mixer's own threads run its code while the device is open.
const MixerLibrary* load() {
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!library) library = SDL_LoadObject("libSDL2_mixer.so");
    if (!library) return nullptr;
    MixerLibrary& m = loaded;
    // The chain stops at the first missing name, leaving the members after it null.
    const bool complete =
        bind(library, m.openAudio, "Mix_OpenAudio") && bind(library, m.closeAudio, "Mix_CloseAudio") &&
        bind(library, m.init, "Mix_Init") && bind(library, m.quit, "Mix_Quit") &&
        bind(library, m.allocateChannels, "Mix_AllocateChannels") && bind(library, m.loadWavRw, "Mix_LoadWAV_RW") &&
        bind(library, m.freeChunk, "Mix_FreeChunk") && bind(library, m.playChannel, "Mix_PlayChannel") &&
        bind(library, m.haltChannel, "Mix_HaltChannel") && bind(library, m.playing, "Mix_Playing") &&
        bind(library, m.volume, "Mix_Volume") && bind(library, m.masterVolume, "Mix_MasterVolume") &&
        bind(library, m.volumeMusic, "Mix_VolumeMusic") && bind(library, m.setSoundFonts, "Mix_SetSoundFonts") &&
        bind(library, m.loadMus, "Mix_LoadMUS") && bind(library, m.freeMusic, "Mix_FreeMusic") &&
        bind(library, m.playMusic, "Mix_PlayMusic") && bind(library, m.haltMusic, "Mix_HaltMusic") &&
        bind(library, m.pauseMusic, "Mix_PauseMusic") && bind(library, m.resumeMusic, "Mix_ResumeMusic") &&
        bind(library, m.playingMusic, "Mix_PlayingMusic");
    if (!complete) {
        // Members bound before the failure may now point into unloaded code, so only the null
        // result tells callers to keep off the table.
        SDL_UnloadObject(library);
        return nullptr;
    }
    return &loaded;
}

}  // namespace

const MixerLibrary* loadMixerLibrary() {
    static std::once_flag once;
    // A failure is remembered too and not retried; threads arriving meanwhile wait here, so
    // reading available needs no lock.
    std::call_once(once, [] { available = load(); });
    return available;
}

const MixerLibrary& mixer() { return loaded; }
