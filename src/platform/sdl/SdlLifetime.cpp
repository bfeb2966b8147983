/*
 * Prepares the process environment before SDL starts and shuts SDL down at the end. The
 * constructor passes environment values to the helpers, which take them as arguments and so can be
 * tried with any values. The variables are written only where they are unset.
 */
#include "platform/sdl/SdlLifetime.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace platform {

bool sessionBusNamed(const char* sessionAddress, const char* runtimeDir) {
    if (sessionAddress && *sessionAddress) return true;
    if (!runtimeDir || !*runtimeDir) return false;
    std::error_code error;
    // The error code keeps exists from throwing; a path that cannot be examined counts as no bus.
    return std::filesystem::exists(std::filesystem::path(runtimeDir) / "bus", error);
}

std::string composeCacheFolder(const char* cacheHome, const char* home) {
    if (!home || !*home) return {};
    std::error_code error;
    const std::filesystem::path homePath(home);
    if (std::filesystem::is_directory(homePath / ".compose-cache", error)) return {};
    const bool cacheHomeUsable = cacheHome && *cacheHome == '/';
    const std::filesystem::path base = cacheHomeUsable ? std::filesystem::path(cacheHome) : homePath / ".cache";
    return (base / "pivolta" / "compose").string();
}

bool makeComposeCacheFolder(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    // Xlib takes no cache from a folder that others could write into.
    namespace fs = std::filesystem;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error) return false;
    // The mode is read back because a file system may accept the change without applying it.
    const fs::perms others = fs::perms::group_write | fs::perms::others_write;
    return (fs::status(folder, error).permissions() & others) == fs::perms::none && !error;
}

SdlLifetime::SdlLifetime() {
    // "disabled:" is libdbus's own address for "no bus here".
    if (!sessionBusNamed(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"))) {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
    if (geteuid() != 0 && !std::getenv("XCOMPOSECACHE")) {
        const std::string folder = composeCacheFolder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
        if (makeComposeCacheFolder(folder)) setenv("XCOMPOSECACHE", folder.c_str(), 0);
    }
}

SdlLifetime::~SdlLifetime() {
    // SDL_Quit would close every subsystem at once, so it waits until none is left running.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace platform
