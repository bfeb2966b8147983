#include <gtest/gtest.h>

#include <SDL_keycode.h>
#include <SDL_stdinc.h>

#include "platform/VirtualKeys.h"
#include "platform/sdl/SdlKeyMap.h"

namespace {

using platform::isSystemKey;
using platform::textReachesGame;
using platform::virtualKeyFromSdl;

TEST(SdlKeyMap, KeypadFollowsNumLockAsOnWindows) {
    struct Case {
        SDL_Keycode key;
        int withNumLock;
        int without;
    };
    const Case cases[] = {
        {SDLK_KP_7, 103, vk::Home},  {SDLK_KP_8, 104, vk::Up},    {SDLK_KP_9, 105, vk::Prior},
        {SDLK_KP_4, 100, vk::Left},  {SDLK_KP_5, 101, vk::Clear}, {SDLK_KP_6, 102, vk::Right},
        {SDLK_KP_1, 97, vk::End},    {SDLK_KP_2, 98, vk::Down},   {SDLK_KP_3, 99, vk::Next},
        {SDLK_KP_0, 96, vk::Insert}, {SDLK_KP_PERIOD, vk::Decimal, vk::Delete},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(virtualKeyFromSdl(c.key, true), c.withNumLock) << c.key;
        EXPECT_EQ(virtualKeyFromSdl(c.key, false), c.without) << c.key;
    }
}

TEST(SdlKeyMap, LettersDigitsAndNamedKeys) {
    struct Case {
        SDL_Keycode key;
        int virtualKey;
    };
    const Case cases[] = {
        {SDLK_a, 'A'},          {SDLK_z, 'Z'},          {SDLK_0, '0'},          {SDLK_9, '9'},
        {SDLK_LCTRL, 17},       {SDLK_RCTRL, 17},       {SDLK_LSHIFT, 16},      {SDLK_RSHIFT, 16},
        {SDLK_RETURN, 13},      {SDLK_KP_ENTER, 13},    {SDLK_ESCAPE, 27},      {SDLK_BACKSPACE, 8},
        {SDLK_INSERT, 45},      {SDLK_DELETE, 46},      {SDLK_PAGEUP, 33},      {SDLK_PAGEDOWN, 34},
        {SDLK_F12, 123},        {SDLK_F1, 112},         {SDLK_SPACE, 32},       {SDLK_UNKNOWN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(virtualKeyFromSdl(c.key, false), c.virtualKey) << c.key;
}

// On the desktop the game was made for, Alt and F10 belong to the system
// (its menu, window switching) and the game never sees them: pressing Alt
// for Alt+Tab in the name box must not clear the offered name.
TEST(SdlKeyMap, AltCombinationsAndF10BelongToTheSystem) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        bool system;
    };
    const Case cases[] = {
        {SDLK_LALT, KMOD_NONE, true},     {SDLK_LALT, KMOD_LALT, true},      {SDLK_RALT, KMOD_RALT, true},
        {SDLK_MODE, KMOD_MODE, true},     {SDLK_a, KMOD_LALT, true},         {SDLK_a, KMOD_RALT, true},
        {SDLK_q, KMOD_MODE, true},        {SDLK_TAB, KMOD_LALT, true},       {SDLK_RETURN, KMOD_LALT, true},
        {SDLK_F4, KMOD_LALT, true},       {SDLK_F10, KMOD_NONE, true},       {SDLK_F10, KMOD_LSHIFT, true},
        {SDLK_a, KMOD_NONE, false},       {SDLK_a, KMOD_LSHIFT, false},      {SDLK_c, KMOD_LCTRL, false},
        {SDLK_LCTRL, KMOD_LCTRL, false},  {SDLK_RETURN, KMOD_NUM, false},    {SDLK_KP_7, KMOD_NUM, false},
        {SDLK_F9, KMOD_NONE, false},      {SDLK_F11, KMOD_NONE, false},      {SDLK_F12, KMOD_NONE, false},
        {SDLK_a, KMOD_CAPS, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isSystemKey(c.key, c.mod), c.system) << c.key << " mod " << c.mod;
}

// Text typed with Alt held is dropped. Many layouts type characters such as
// @ { [ \ | ~ with AltGr, which SDL reports as right Alt or MODE: text that
// differs from what the key types on its own is such a character and stays,
// so a name can still hold an @. Left Alt is never AltGr.
TEST(SdlKeyMap, TextTypedWithAltIsDroppedButAltGrCharactersStay) {
    struct Case {
        const char* text;  // UTF-8, as SDL reports it
        SDL_Keycode key;   // the key press it came with
        Uint16 mod;
        bool reaches;
    };
    const Case cases[] = {
        {"a", SDLK_a, KMOD_NONE, true},
        {"A", SDLK_a, KMOD_LSHIFT, true},
        {"a", SDLK_a, KMOD_LALT, false},
        {"a", SDLK_a, KMOD_RALT, false},                // right Alt on a layout without AltGr
        {"A", SDLK_a, KMOD_RALT | KMOD_LSHIFT, false},
        {"7", SDLK_7, KMOD_RALT, false},
        {"@", SDLK_q, KMOD_RALT, true},                 // AltGr+Q on a German layout
        {"@", SDLK_q, KMOD_MODE, true},
        {"{", SDLK_7, KMOD_RALT, true},
        {"\xc3\xb3", SDLK_o, KMOD_RALT, true},          // AltGr+O on a Polish layout
        {"\xc3\xb6", 0xF6, KMOD_RALT, false},           // the key's own letter
        {"\xc3\x96", 0xF6, KMOD_RALT | KMOD_RSHIFT, false},
        {"@", SDLK_q, KMOD_LALT, false},
        {"@", SDLK_q, KMOD_LALT | KMOD_RALT, false},
        {"@", SDLK_q, KMOD_LCTRL | KMOD_LALT, false},
        {"@", SDLK_KP_7, KMOD_RALT, false},             // a key that types no character of its own
        {"", SDLK_q, KMOD_RALT, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textReachesGame(c.text, c.key, c.mod), c.reaches) << c.text << " with " << c.key << " mod " << c.mod;
}

}  // namespace
