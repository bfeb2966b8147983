// The one entry point of pivolta-sdl.so: the window platform over SDL2.
#include "platform/WindowModule.h"
#include "platform/sdl/SdlPlatform.h"

extern "C" __attribute__((visibility("default"))) void PIVOLTA_WINDOW_MODULE_ENTRY(
    std::unique_ptr<platform::WindowPlatform>& platform) {
    platform = std::make_unique<platform::SdlPlatform>();
}
