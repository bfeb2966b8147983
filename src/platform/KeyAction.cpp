/*
 * Folds key codes into action numbers with one stateless switch, so keys that share a case look
 * the same to the caller.
 */
#include "platform/KeyAction.h"

#include "platform/VirtualKeys.h"

int keyAction(int virtualKey) {
    switch (virtualKey) {
        // Only the keypad digits give the diagonals 1 and 6; Home and End have actions of their
        // own, 24 and 25.
        case vk::Numpad0 + 7: return 1;
        case vk::Up: case vk::Numpad0 + 8: return 2;
        case vk::Prior: case vk::Numpad0 + 9: return 3;
        case vk::Left: case vk::Numpad0 + 4: return 4;
        case vk::Right: case vk::Numpad0 + 6: return 5;
        case vk::Numpad0 + 1: return 6;
        case vk::Down: case vk::Numpad0 + 2: return 7;
        case vk::Next: case vk::Numpad0 + 3: return 8;
        case vk::Clear: case vk::Return: case vk::Space: case vk::Numpad0 + 5: return 9;
        case vk::Escape: return 11;
        case vk::Back: return 12;
        case vk::Delete: return 13;
        // Letters match by upper-case code. A typed 'a' is 97, the Windows code of keypad 1, and
        // would give 6.
        case 'W': return 14;
        case 'A': return 15;
        case 'D': return 16;
        case 'S': return 17;
        case 'X': return 18;
        case 'C': return 19;
        case 'B': return 20;
        case 'O': return 21;
        case 'P': return 22;
        case vk::Control: return 23;
        case vk::Home: return 24;
        case vk::End: return 25;
        case KEY_COPY: return 26;
        case KEY_PASTE: return 27;
        case KEY_CUT: return 28;
        default: return 0;
    }
}
