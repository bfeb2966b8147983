#include "platform/sdl/RealWindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib is reached through SDL's already loaded copy, so the game needs no
// link to it of its own and runs where X is missing altogether.
using GetGeometry = int (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);

GetGeometry xGetGeometry() {
    static GetGeometry function = [] {
        void* library = SDL_LoadObject("libX11.so.6");
        return library ? reinterpret_cast<GetGeometry>(SDL_LoadFunction(library, "XGetGeometry")) : nullptr;
    }();
    return function;
}

bool x11WindowSize(const SDL_SysWMinfo& info, int& width, int& height) {
    const GetGeometry getGeometry = xGetGeometry();
    if (!getGeometry) return false;
    Window root = 0;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    if (!getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth)) return false;
    width = int(w);
    height = int(h);
    return true;
}
#endif

}  // namespace

bool realWindowSize(SDL_Window* window, int& width, int& height) {
    if (!window) return false;
    SDL_GetWindowSize(window, &width, &height);
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) return x11WindowSize(info, width, height);
#endif
    return true;
}

}  // namespace platform
