#pragma once
#include <cstdint>

namespace platform {

// The virtual-key code of an SDL key (an SDL_Keycode). Keypad keys follow Num
// Lock as on Windows: with it on they are the keypad digits, with it off the
// navigation keys printed on them (7 Home, 8 Up, 9 Page Up, 5 Clear, ...).
// Left and right Ctrl, Shift and Alt become the one generic key each.
// 0 for keys the game has no code for.
int virtualKeyFromSdl(int32_t sdlKeycode, bool numLock);

}  // namespace platform
