#include "platform/audio/QuietAudioLibraries.h"

#include <SDL.h>

#include <mutex>

namespace {

// ALSA's error handler: file, line, function, error number, printf format.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
    // Reached through the copy SDL loads itself, so the game needs no link to
    // ALSA and runs where it is missing. The library stays loaded: SDL holds
    // it too, and the handler must outlive every call into it.
    void* library = SDL_LoadObject("libasound.so.2");
    if (!library) return;
    auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(SDL_LoadFunction(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreAlsaError);
}

}  // namespace

void quietAudioLibraries() {
    static std::once_flag once;
    std::call_once(once, quietAlsa);
}
