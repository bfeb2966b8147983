#pragma once
// The one mapping from key codes to the abstract actions the screens react
// to. Every screen that handles keys passes the code it got from keyDown or
// keyUp through keyAction and acts on the result, so the numeric keypad, the
// arrow keys and their aliases behave the same everywhere.
//
// The three clipboard codes are delivered through keyDown in place of the
// pressed key (Ctrl+C / Ctrl+Insert, Ctrl+V / Shift+Insert, Ctrl+X /
// Shift+Delete); they lie outside the virtual-key range.
inline constexpr int KEY_COPY = 0x8000;
inline constexpr int KEY_PASTE = 0x8001;
inline constexpr int KEY_CUT = 0x8002;

// 1..8: the keypad directions in reading order (up-left, up, up-right, left,
// right, down-left, down, down-right); 9 select; 11 cancel; 12 backspace;
// 13 delete; 14..17 W A D S; 18..22 X C B O P; 23 Ctrl; 24 Home; 25 End;
// 26..28 copy, paste, cut; 0 for every other key. No key yields 10.
int keyAction(int virtualKey);
