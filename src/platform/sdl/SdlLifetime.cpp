#include "platform/sdl/SdlLifetime.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

bool sessionBusNamed(const char* sessionAddress, const char* runtimeDir) {
    if (sessionAddress && *sessionAddress) return true;
    if (!runtimeDir || !*runtimeDir) return false;
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(runtimeDir) / "bus", error);
}

SdlLifetime::SdlLifetime() {
    // "disabled:" is libdbus's own address for "no bus here".
    if (!sessionBusNamed(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"))) {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
}

SdlLifetime::~SdlLifetime() {
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace platform
