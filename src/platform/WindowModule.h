#pragma once
// The window lives in a module of its own, pivolta-sdl.so, loaded only when
// the game opens a window: SDL2 and the fifty-odd libraries it pulls in cost
// more than half of a headless start-up, which never needs them.
//
// The module is looked for where the program's own files are, never in the
// working folder or a path from the environment: beside the program (a build
// tree), then in ../lib/pivolta/ relative to it (an installed game). It is
// never unloaded, since SDL keeps threads and exit handlers inside it.
//
// The module's one entry point (windowModuleEntry) fills in a platform. The
// program exports the few functions that keep state for the whole process
// (tickCount's clock, the silence notes; see pivolta.exports), so the module's
// copies of them are never the ones called.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/WindowPlatform.h"

namespace platform {

// Bump when WindowPlatform or Platform changes, so that a stale module is
// refused instead of called with the wrong layout.
#define PIVOLTA_WINDOW_MODULE_ENTRY pivolta_window_platform_2
#define PIVOLTA_WINDOW_MODULE_QUOTE_(name) #name
#define PIVOLTA_WINDOW_MODULE_QUOTE(name) PIVOLTA_WINDOW_MODULE_QUOTE_(name)
inline constexpr const char* windowModuleEntryName = PIVOLTA_WINDOW_MODULE_QUOTE(PIVOLTA_WINDOW_MODULE_ENTRY);
inline constexpr const char* windowModuleFileName = "pivolta-sdl.so";

using WindowModuleEntry = void (*)(std::unique_ptr<WindowPlatform>& platform);

// Where the module may be, in the order tried; programFolder is the folder
// of the running program (empty: nowhere).
std::vector<std::filesystem::path> windowModuleCandidates(const std::filesystem::path& programFolder);

// The platform of the first candidate that exists; null with error telling
// what was looked for and why it failed.
std::unique_ptr<WindowPlatform> loadWindowPlatform(const std::filesystem::path& programFolder, std::string& error);

}  // namespace platform
