#pragma once
// SDL2_mixer is loaded when the first audio session opens, not linked: it
// brings some twenty decoder libraries (MIDI, MOD, Ogg, FLAC, MP3, ...) whose
// loading and initialisers were a large part of every start-up, also of the
// headless game and of a machine without sound, which never play a note.
#include <SDL_mixer.h>

struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV_RW) loadWavRw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_MasterVolume) masterVolume;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_SetSoundFonts) setSoundFonts;
    decltype(&Mix_LoadMUS) loadMus;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&Mix_PlayingMusic) playingMusic;
};

// Loads the library once; null when it or one of its functions is missing
// (then there is no sound, as without a device).
const MixerLibrary* loadMixerLibrary();

// The loaded library. Only for code holding an open SdlAudioSession, which
// exists only once loadMixerLibrary succeeded.
const MixerLibrary& mixer();
