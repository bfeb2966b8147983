#pragma once

namespace platform {

// The character a key press also types where the desktop's text input does
// not report one: Backspace 8, Tab 9, Enter 13, Escape 27; 0 for other keys.
// Windows delivers these as character messages after the key-down, and the
// text entry code relies on seeing the same sequence everywhere.
int controlCharacterFor(int virtualKey);

// What a plain press of the key types without Shift (letters in lower case,
// digits, space, the control codes above); 0 when it types nothing. Used
// where no desktop text input exists (headless runs).
int typedCharacterFor(int virtualKey);

}  // namespace platform
