/*
 * Decides what an SDL key press means to a game that works with Windows virtual-key codes.
 * virtualKeyFromSdl computes letters, digits and function keys from their ranges and looks up the
 * rest, keypad first. Key presses and typed text are judged separately, by isSystemKey and
 * textReachesGame, because a character typed with AltGr has to get through although its key press
 * is held back. Nothing here keeps state between calls.
 */
#include "platform/sdl/SdlKeyMap.h"

#include <SDL_keycode.h>

#include <optional>

#include "platform/VirtualKeys.h"

namespace platform {
namespace {

// Holds only the keys whose meaning changes with Num Lock; keypad Enter and the operators are in
// namedKey. The answer -1 means "not in this table", so the caller goes on searching, while 0 from
// namedKey is the final "no code".
int keypadKey(SDL_Keycode key, bool numLock) {
    struct KeypadKey {
        SDL_Keycode sdl;
        int withNumLock;
        int withoutNumLock;
    };
    static constexpr KeypadKey keypad[] = {
        {SDLK_KP_0, vk::Numpad0 + 0, vk::Insert}, {SDLK_KP_1, vk::Numpad0 + 1, vk::End},
        {SDLK_KP_2, vk::Numpad0 + 2, vk::Down},   {SDLK_KP_3, vk::Numpad0 + 3, vk::Next},
        {SDLK_KP_4, vk::Numpad0 + 4, vk::Left},   {SDLK_KP_5, vk::Numpad0 + 5, vk::Clear},
        {SDLK_KP_6, vk::Numpad0 + 6, vk::Right},  {SDLK_KP_7, vk::Numpad0 + 7, vk::Home},
        {SDLK_KP_8, vk::Numpad0 + 8, vk::Up},     {SDLK_KP_9, vk::Numpad0 + 9, vk::Prior},
        {SDLK_KP_PERIOD, vk::Decimal, vk::Delete},
    };
    for (const KeypadKey& entry : keypad) {
        if (entry.sdl == key) return numLock ? entry.withNumLock : entry.withoutNumLock;
    }
    return -1;
}

int namedKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return vk::Back;
        case SDLK_TAB: return vk::Tab;
        case SDLK_CLEAR: return vk::Clear;
        case SDLK_RETURN: case SDLK_RETURN2: case SDLK_KP_ENTER: return vk::Return;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return vk::Shift;
        case SDLK_LCTRL: case SDLK_RCTRL: return vk::Control;
        case SDLK_LALT: case SDLK_RALT: return vk::Menu;
        case SDLK_PAUSE: return vk::Pause;
        case SDLK_CAPSLOCK: return vk::Capital;
        case SDLK_ESCAPE: return vk::Escape;
        case SDLK_SPACE: return vk::Space;
        case SDLK_PAGEUP: return vk::Prior;
        case SDLK_PAGEDOWN: return vk::Next;
        case SDLK_END: return vk::End;
        case SDLK_HOME: return vk::Home;
        case SDLK_LEFT: return vk::Left;
        case SDLK_UP: return vk::Up;
        case SDLK_RIGHT: return vk::Right;
        case SDLK_DOWN: return vk::Down;
        case SDLK_INSERT: return vk::Insert;
        case SDLK_DELETE: return vk::Delete;
        case SDLK_KP_MULTIPLY: return vk::Multiply;
        case SDLK_KP_PLUS: return vk::Add;
        case SDLK_KP_MINUS: return vk::Subtract;
        case SDLK_KP_DIVIDE: return vk::Divide;
        case SDLK_NUMLOCKCLEAR: return vk::NumLock;
        case SDLK_SCROLLLOCK: return vk::Scroll;
        default: return 0;
    }
}

constexpr uint16_t anyAlt = KMOD_ALT | KMOD_MODE;

// The first character of UTF-8 text; nothing for empty or broken text.
std::optional<uint32_t> firstCodePoint(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    int length = 0;
    uint32_t value = 0;
    if (lead < 0x80) return lead;
    // The lead byte gives the length and the top bits, and each later byte adds six more. For C3
    // A9 the lead leaves 3, and 3 * 64 + 0x29 makes 0xE9, the letter é.
    if ((lead & 0xE0) == 0xC0) length = 2, value = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, value = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, value = lead & 0x07;
    else return std::nullopt;
    if (text.size() < std::size_t(length)) return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[std::size_t(i)]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    return value;
}

// Upper-case letters of ASCII and Latin-1 to lower case, so that the Shift
// state does not matter when text is compared with its key.
uint32_t lowerCase(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

}  // namespace

bool isSystemKey(int32_t sdlKeycode, uint16_t sdlMod) {
    switch (sdlKeycode) {
        case SDLK_LALT: case SDLK_RALT: case SDLK_MODE: case SDLK_F10: return true;
        default: return (sdlMod & anyAlt) != 0;
    }
}

bool textReachesGame(std::string_view utf8Text, int32_t sdlKeycode, uint16_t sdlMod) {
    if ((sdlMod & anyAlt) == 0) return true;
    // Left Alt decides before the text is looked at, so it drops the text even when AltGr is held
    // as well.
    if ((sdlMod & KMOD_LALT) != 0) return false;
    // Keys that type no character of their own (keypad, function keys) carry
    // SDL's scancode bit.
    if ((sdlKeycode & SDLK_SCANCODE_MASK) != 0 || sdlKeycode <= 0) return false;
    const std::optional<uint32_t> typed = firstCodePoint(utf8Text);
    // On a German layout AltGr+Q types @, which differs from q and is kept; right Alt with Shift
    // and Q types Q, which equals q once lowered and is dropped. Empty or broken text has no first
    // character and is dropped too.
    return typed && lowerCase(*typed) != lowerCase(uint32_t(sdlKeycode));
}

int virtualKeyFromSdl(int32_t sdlKeycode, bool numLock) {
    const SDL_Keycode key = sdlKeycode;
    // SDL's letter codes are the lower-case characters, while virtual-key codes are the capitals:
    // c becomes 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return vk::F1 + (key - SDLK_F1);
    const int keypad = keypadKey(key, numLock);
    if (keypad >= 0) return keypad;
    return namedKey(key);
}

}  // namespace platform
