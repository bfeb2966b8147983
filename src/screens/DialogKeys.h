#pragma once
// The two keys the dialogs answer: confirm (Enter, Space, Clear, keypad 5)
// and Escape, both read through keyAction like every key of the game.
#include "platform/KeyAction.h"

inline constexpr int confirmKeyAction = 9;
inline constexpr int escapeKeyAction = 11;

inline bool isConfirmKey(int key) { return keyAction(key) == confirmKeyAction; }
inline bool isEscapeKey(int key) { return keyAction(key) == escapeKeyAction; }
