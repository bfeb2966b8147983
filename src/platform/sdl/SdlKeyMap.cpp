#include "platform/sdl/SdlKeyMap.h"

#include <SDL_keycode.h>

#include "platform/VirtualKeys.h"

namespace platform {
namespace {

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

}  // namespace

int virtualKeyFromSdl(int32_t sdlKeycode, bool numLock) {
    const SDL_Keycode key = sdlKeycode;
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return vk::F1 + (key - SDLK_F1);
    const int keypad = keypadKey(key, numLock);
    if (keypad >= 0) return keypad;
    return namedKey(key);
}

}  // namespace platform
