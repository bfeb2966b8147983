#include "platform/WindowModule.h"

#include <dlfcn.h>

#include <system_error>

namespace platform {

std::vector<std::filesystem::path> windowModuleCandidates(const std::filesystem::path& programFolder) {
    if (programFolder.empty()) return {};
    return {
        programFolder / windowModuleFileName,
        (programFolder / ".." / "lib" / "pivolta" / windowModuleFileName).lexically_normal(),
    };
}

namespace {

// The dynamic linker's own words, or a fallback when it has none.
std::string linkerError() {
    const char* text = dlerror();
    return text ? std::string(text) : std::string("unknown error");
}

}  // namespace

std::unique_ptr<WindowPlatform> loadWindowPlatform(const std::filesystem::path& programFolder, std::string& error) {
    std::string looked;
    for (const auto& candidate : windowModuleCandidates(programFolder)) {
        std::error_code missing;
        if (!std::filesystem::is_regular_file(candidate, missing)) {
            looked += (looked.empty() ? "" : ", ") + candidate.string();
            continue;
        }
        // Lazy: the libraries SDL2 brings are bound call by call, most calls
        // never. The module itself is linked to be bound at once (see its
        // CMakeLists.txt), so one that does not fit this program still fails
        // here, with the linker's message, rather than at some later call.
        void* module = dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            error = "cannot load " + candidate.string() + ": " + linkerError();
            return nullptr;
        }
        auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(module, windowModuleEntryName));
        std::unique_ptr<WindowPlatform> platform;
        if (entry) entry(platform);
        if (!platform) {
            error = candidate.string() + " is not this version's window module";
            dlclose(module);
            return nullptr;
        }
        return platform;  // the module stays loaded for the life of the process
    }
    error = "the window module " + std::string(windowModuleFileName) + " is missing (looked for " +
            (looked.empty() ? std::string("nothing: the program's folder is unknown") : looked) + ")";
    return nullptr;
}

}  // namespace platform
