// A window module built against another version of the program: it calls a
// function this program does not have. Its entry point gives no platform, so
// a loader that let it load would report a wrong version instead of the
// linker's reason.
#include <memory>

#include "platform/WindowModule.h"

void functionOfAnotherVersion();

extern "C" __attribute__((visibility("default"))) void PIVOLTA_WINDOW_MODULE_ENTRY(
    std::unique_ptr<platform::WindowPlatform>& platform) {
    platform.reset();
}

extern "C" __attribute__((visibility("default"))) void pivoltaMisfitNeverCalled() { functionOfAnotherVersion(); }
