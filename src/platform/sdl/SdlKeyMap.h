#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

// The virtual-key code of an SDL key (an SDL_Keycode). Keypad keys follow Num
// Lock as on Windows: with it on they are the keypad digits, with it off the
// navigation keys printed on them (7 Home, 8 Up, 9 Page Up, 5 Clear, ...).
// Left and right Ctrl, Shift and Alt become the one generic key each.
// 0 for keys the game has no code for.
int virtualKeyFromSdl(int32_t sdlKeycode, bool numLock);

// Keys that belong to the system and never reach the game, as on the desktop
// the game was made for (where they go to the window's menu): Alt itself,
// any key pressed while an Alt or AltGr (SDL's MODE) is held, and F10.
// sdlMod is the SDL_Keymod of the key event.
bool isSystemKey(int32_t sdlKeycode, uint16_t sdlMod);

// Whether text (UTF-8, an SDL text event) reaches the game, given the key
// press it came with. Text typed with Alt is dropped. Many layouts type
// characters such as @ { [ | with AltGr, which SDL reports as right Alt or
// MODE; text that differs from the key's own character is such a character
// and is kept. Left Alt is never AltGr, and a right Alt that types the key's
// own letter is taken for Alt.
bool textReachesGame(std::string_view utf8Text, int32_t sdlKeycode, uint16_t sdlMod);

}  // namespace platform
