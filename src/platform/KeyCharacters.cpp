/*
 * Works from the key code alone, with no modifier state; typedCharacterFor tries the printable
 * keys first and leaves the rest to controlCharacterFor.
 */
#include "platform/KeyCharacters.h"

#include "platform/VirtualKeys.h"

namespace platform {

int controlCharacterFor(int virtualKey) {
    switch (virtualKey) {
        case vk::Back: return 8;
        case vk::Tab: return 9;
        case vk::Return: return 13;
        case vk::Escape: return 27;
        default: return 0;
    }
}

int typedCharacterFor(int virtualKey) {
    // 'Q' (81) gives 81 - 65 + 97 = 113, 'q'.
    if (virtualKey >= 'A' && virtualKey <= 'Z') return virtualKey - 'A' + 'a';
    if (virtualKey >= '0' && virtualKey <= '9') return virtualKey;
    if (vk::isNumpadDigit(virtualKey)) return '0' + (virtualKey - vk::Numpad0);
    if (virtualKey == vk::Space) return ' ';
    return controlCharacterFor(virtualKey);
}

}  // namespace platform
