#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "platform/VirtualKeys.h"
#include "platform/sdl/SdlKeyMap.h"

namespace {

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

}  // namespace
