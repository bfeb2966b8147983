#pragma once

struct SDL_Window;

namespace platform {

// The size the window really has on the screen, in window units. SDL keeps
// the size it last asked for, and on an X server without a window manager a
// full-screen request is never carried out while SDL believes it was; only
// the X server itself knows. Elsewhere SDL's own answer is right. False when
// the size cannot be learnt.
bool realWindowSize(SDL_Window* window, int& width, int& height);

}  // namespace platform
