#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/SdlPlatform.h"

namespace {

using platform::MessageKind;
using platform::MouseButton;
using platform::WindowMessage;

// Runs on SDL's dummy video driver: a real
// SdlPlatform with a real window object, fed with synthetic SDL events.
class SdlPlatformEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // Never a real display, however the test is started.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (sdl.createWindow("test", 800, 600) != platform::WindowResult::Created)
            GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
        drain();
    }

    std::vector<WindowMessage> drain() {
        std::vector<WindowMessage> messages;
        WindowMessage message;
        while (sdl.pollMessage(message)) messages.push_back(message);
        return messages;
    }

    void pushKey(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
    void pushButton(Uint32 type, Uint8 button, int x, int y, Uint8 clicks) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        event.button.clicks = clicks;
        SDL_PushEvent(&event);
    }
    void pushWindowEvent(Uint8 which) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = which;
        SDL_PushEvent(&event);
    }

    platform::SdlPlatform sdl;
};

TEST_F(SdlPlatformEvents, EverySecondClickOfARunIsADoubleClick) {
    for (Uint8 clicks = 1; clicks <= 3; ++clicks) {
        pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, clicks);
        pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20, clicks);
    }
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6, 2);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 6, 1);
    const auto messages = drain();
    const MessageKind expected[] = {MessageKind::ButtonDown,  MessageKind::ButtonUp, MessageKind::DoubleClick,
                                    MessageKind::ButtonUp,    MessageKind::ButtonDown, MessageKind::ButtonUp,
                                    MessageKind::DoubleClick};
    ASSERT_EQ(messages.size(), std::size(expected)) << "the middle button is not the game's";
    for (std::size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(messages[i].kind, expected[i]) << i;
    EXPECT_EQ(messages[0].x, 10);
    EXPECT_EQ(messages[0].y, 20);
    EXPECT_EQ(messages[6].button, MouseButton::Right);
}

// Two quick clicks on neighbouring buttons (a dialog's, the level arrows, the
// title bar's) are two clicks: a second press is a double click only within
// the desktop's 4 x 4 box around the first press of that button.
TEST_F(SdlPlatformEvents, ASecondPressIsADoubleClickOnlyNearTheFirst) {
    struct Press {
        Uint8 button;
        int x, y;
        Uint8 clicks;  // SDL's count of quick presses
        MessageKind expected;
    };
    const Press presses[] = {
        {SDL_BUTTON_LEFT, 100, 100, 1, MessageKind::ButtonDown},
        {SDL_BUTTON_LEFT, 130, 100, 2, MessageKind::ButtonDown},   // the next button along
        {SDL_BUTTON_LEFT, 132, 102, 2, MessageKind::DoubleClick},  // 2 pixels from the last press
        {SDL_BUTTON_LEFT, 200, 200, 1, MessageKind::ButtonDown},
        {SDL_BUTTON_LEFT, 203, 200, 2, MessageKind::ButtonDown},   // 3 pixels: outside the box
        {SDL_BUTTON_LEFT, 203, 197, 2, MessageKind::ButtonDown},
        {SDL_BUTTON_RIGHT, 10, 10, 1, MessageKind::ButtonDown},
        {SDL_BUTTON_LEFT, 300, 300, 1, MessageKind::ButtonDown},
        {SDL_BUTTON_RIGHT, 8, 12, 2, MessageKind::DoubleClick},    // measured from the right button's press
    };
    for (const Press& p : presses) pushButton(SDL_MOUSEBUTTONDOWN, p.button, p.x, p.y, p.clicks);
    const auto messages = drain();
    ASSERT_EQ(messages.size(), std::size(presses));
    for (std::size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(messages[i].kind, presses[i].expected) << i;
}

// SDL's own radius decides when a run of clicks starts again; it must be the
// same small box, whatever the environment asks for.
TEST(SdlPlatformSettings, DoubleClickRadiusIsTwoPixels) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_MOUSE_DOUBLE_CLICK_RADIUS", "32", 1);
    platform::SdlPlatform sdl;
    const bool created = sdl.createWindow("test", 800, 600) == platform::WindowResult::Created;
    const char* radius = SDL_GetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS);
    const std::string seen = radius != nullptr ? radius : "(none)";
    unsetenv("SDL_MOUSE_DOUBLE_CLICK_RADIUS");
    if (!created) GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
    EXPECT_EQ(seen, "2");
}

TEST_F(SdlPlatformEvents, KeysBecomeVirtualKeysWithNumLockAndControlCharacters) {
    pushKey(SDL_KEYDOWN, SDLK_KP_7, KMOD_NUM);
    pushKey(SDL_KEYDOWN, SDLK_KP_7);
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    pushKey(SDL_KEYUP, SDLK_RCTRL);
    const auto messages = drain();
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0].kind, MessageKind::KeyDown);
    EXPECT_EQ(messages[0].key, 103);
    EXPECT_TRUE(messages[0].numLock);
    EXPECT_EQ(messages[1].key, 36);
    EXPECT_FALSE(messages[1].numLock);
    EXPECT_EQ(messages[2].key, 13);
    EXPECT_EQ(messages[3].kind, MessageKind::Character);
    EXPECT_EQ(messages[3].key, 13);
    EXPECT_EQ(messages[4].kind, MessageKind::KeyUp);
    EXPECT_EQ(messages[4].key, 17);
}

// The whole path from SDL's key and text events: what Alt, Alt+key and F10
// leave for the game, and that every release the game gets has its press.
TEST_F(SdlPlatformEvents, AltAndF10NeverReachTheGame) {
    enum Kind { Down, Up, Text };
    struct Event {
        Kind kind;
        SDL_Keycode key;
        Uint16 mod;
        const char* text;
    };
    struct Step {
        const char* what;
        std::vector<Event> events;
        std::vector<std::pair<MessageKind, int>> expected;
    };
    const Step steps[] = {
        {"Alt alone", {{Down, SDLK_LALT, KMOD_LALT, ""}, {Up, SDLK_LALT, KMOD_NONE, ""}}, {}},
        {"Alt+A",
         {{Down, SDLK_LALT, KMOD_LALT, ""}, {Down, SDLK_a, KMOD_LALT, ""}, {Text, 0, 0, "a"},
          {Up, SDLK_a, KMOD_LALT, ""}, {Up, SDLK_LALT, KMOD_NONE, ""}},
         {}},
        {"Alt+Enter",
         {{Down, SDLK_LALT, KMOD_LALT, ""}, {Down, SDLK_RETURN, KMOD_LALT, ""}, {Up, SDLK_RETURN, KMOD_LALT, ""},
          {Up, SDLK_LALT, KMOD_NONE, ""}},
         {}},
        {"F10", {{Down, SDLK_F10, KMOD_NONE, ""}, {Up, SDLK_F10, KMOD_NONE, ""}}, {}},
        {"B",
         {{Down, SDLK_b, KMOD_NONE, ""}, {Text, 0, 0, "b"}, {Up, SDLK_b, KMOD_NONE, ""}},
         {{MessageKind::KeyDown, 'B'}, {MessageKind::Character, 'b'}, {MessageKind::KeyUp, 'B'}}},
        {"AltGr+Q typing @",
         {{Down, SDLK_RALT, KMOD_RALT, ""}, {Down, SDLK_q, KMOD_RALT, ""}, {Text, 0, 0, "@"},
          {Up, SDLK_q, KMOD_RALT, ""}, {Up, SDLK_RALT, KMOD_NONE, ""}},
         {{MessageKind::Character, '@'}}},
        {"Ctrl, then Alt, Ctrl let go first",
         {{Down, SDLK_LCTRL, KMOD_LCTRL, ""}, {Down, SDLK_LALT, KMOD_LCTRL | KMOD_LALT, ""},
          {Up, SDLK_LCTRL, KMOD_LALT, ""}, {Up, SDLK_LALT, KMOD_NONE, ""}},
         {{MessageKind::KeyDown, 17}, {MessageKind::KeyUp, 17}}},
        {"A held from Alt+A on after Alt is let go",
         {{Down, SDLK_LALT, KMOD_LALT, ""}, {Down, SDLK_a, KMOD_LALT, ""}, {Up, SDLK_LALT, KMOD_NONE, ""},
          {Down, SDLK_a, KMOD_NONE, ""}, {Text, 0, 0, "a"}, {Up, SDLK_a, KMOD_NONE, ""}},
         {{MessageKind::KeyDown, 'A'}, {MessageKind::Character, 'a'}, {MessageKind::KeyUp, 'A'}}},
    };
    for (const Step& step : steps) {
        for (const Event& e : step.events) {
            if (e.kind == Text) {
                SDL_Event event{};
                event.type = SDL_TEXTINPUT;
                SDL_strlcpy(event.text.text, e.text, sizeof event.text.text);
                SDL_PushEvent(&event);
            } else {
                pushKey(e.kind == Down ? SDL_KEYDOWN : SDL_KEYUP, e.key, e.mod);
            }
        }
        std::vector<std::pair<MessageKind, int>> seen;
        for (const WindowMessage& m : drain()) seen.emplace_back(m.kind, m.key);
        EXPECT_EQ(seen, step.expected) << step.what;
    }
}

TEST_F(SdlPlatformEvents, TextArrivesAsLatin1Characters) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, "\xc3\xa9z", sizeof event.text.text);
    SDL_PushEvent(&event);
    const auto messages = drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, MessageKind::Character);
    EXPECT_EQ(messages[0].key, 0xE9);
    EXPECT_EQ(messages[1].key, 'z');
}

TEST_F(SdlPlatformEvents, WindowEventsAndClose) {
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    sdl.requestClose();
    const auto messages = drain();
    ASSERT_EQ(messages.size(), 7u);
    EXPECT_EQ(messages[0].kind, MessageKind::Close) << "a close request is queued ahead of pending events";
    EXPECT_EQ(messages[1].kind, MessageKind::Deactivate);
    EXPECT_EQ(messages[2].kind, MessageKind::Activate);
    EXPECT_EQ(messages[3].kind, MessageKind::Paint);
    EXPECT_EQ(messages[3].area, (Rect{0, 0, 799, 599}));
    EXPECT_EQ(messages[4].kind, MessageKind::Minimize) << "the window state itself, not a loss of focus";
    EXPECT_EQ(messages[5].kind, MessageKind::Restore);
    EXPECT_EQ(messages[6].kind, MessageKind::Close);
}

TEST_F(SdlPlatformEvents, HitTestUsesTheDragAreasOnlyWhileWindowed) {
    EXPECT_TRUE(sdl.isDragPointOnWindow(100, 5));
    const Rect titleBar{132, 0, 734, 19};
    sdl.setDragAreas(&titleBar, 1);
    EXPECT_FALSE(sdl.isDragPointOnWindow(100, 5));
    EXPECT_TRUE(sdl.isDragPointOnWindow(734, 19));
    if (sdl.setFullScreen(true)) {
        EXPECT_FALSE(sdl.isDragPointOnWindow(734, 19));
    }
}

// The desktop may give the window any size (a whole multiple, full screen on
// a wide display, or nothing of what was asked); pointer positions always
// come back in picture pixels, and a press on the bars goes nowhere.
TEST_F(SdlPlatformEvents, PointerPositionsMapToThePictureAtEveryWindowSize) {
    struct Case {
        int windowWidth, windowHeight;
        int x, y;           // window point
        bool reaches;       // the press reaches the game
        int pictureX, pictureY;
    };
    const Case cases[] = {
        {800, 600, 799, 599, true, 799, 599},
        {1600, 1200, 1599, 1199, true, 799, 599},
        {1600, 1200, 3, 5, true, 1, 2},
        {2400, 1800, 1202, 1203, true, 400, 401},
        {1920, 1080, 240, 0, true, 0, 0},       // full screen: first picture column
        {1920, 1080, 1679, 1079, true, 799, 599},
        {1920, 1080, 239, 500, false, 0, 0},    // left bar
        {1920, 1080, 1680, 500, false, 0, 0},   // right bar
    };
    for (const Case& c : cases) {
        SDL_SetWindowSize(sdl.sdlWindow(), c.windowWidth, c.windowHeight);
        drain();
        pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.x, c.y, 1);
        const auto messages = drain();
        ASSERT_EQ(messages.size(), c.reaches ? 1u : 0u) << c.windowWidth << "x" << c.windowHeight << " " << c.x;
        if (!c.reaches) continue;
        EXPECT_EQ(messages[0].kind, MessageKind::ButtonDown);
        EXPECT_EQ(messages[0].x, c.pictureX) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(messages[0].y, c.pictureY) << c.windowWidth << "x" << c.windowHeight;
    }
}

// A drag that leaves the picture for a bar still ends: the release (and the
// motion before it) arrive with a position beyond the picture's edge.
TEST_F(SdlPlatformEvents, AReleaseOnTheBarsStillEndsADrag) {
    SDL_SetWindowSize(sdl.sdlWindow(), 1920, 1080);
    drain();
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 960, 540, 1);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 540;
    SDL_PushEvent(&motion);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 540, 1);
    const auto messages = drain();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].kind, MessageKind::ButtonDown);
    EXPECT_EQ(messages[0].x, 400);
    EXPECT_EQ(messages[1].kind, MessageKind::MouseMove);
    EXPECT_LT(messages[1].x, 0);
    EXPECT_EQ(messages[2].kind, MessageKind::ButtonUp);
    EXPECT_LT(messages[2].x, 0);
    EXPECT_EQ(messages[2].y, 300);
}

// The desktop's hit test asks in window units; at 2x the title bar covers
// twice the window pixels, and the first pixel past it does not drag.
TEST_F(SdlPlatformEvents, HitTestMapsWindowPointsToThePictureAtEveryScale) {
    const Rect titleBar{132, 0, 734, 19};
    sdl.setDragAreas(&titleBar, 1);
    for (int scale = 1; scale <= 3; ++scale) {
        SDL_SetWindowSize(sdl.sdlWindow(), 800 * scale, 600 * scale);
        EXPECT_TRUE(sdl.isDragPointOnWindow(132 * scale, 0)) << scale;
        EXPECT_TRUE(sdl.isDragPointOnWindow(735 * scale - 1, 20 * scale - 1)) << scale;
        EXPECT_FALSE(sdl.isDragPointOnWindow(735 * scale, 10)) << scale;
        EXPECT_FALSE(sdl.isDragPointOnWindow(400 * scale, 20 * scale)) << scale;
        EXPECT_FALSE(sdl.isDragPointOnWindow(132 * scale - 1, 0)) << scale;
    }
    // The bars of a wide window never drag, even level with the title bar.
    SDL_SetWindowSize(sdl.sdlWindow(), 1920, 1080);
    EXPECT_FALSE(sdl.isDragPointOnWindow(100, 5));
    EXPECT_TRUE(sdl.isDragPointOnWindow(240 + 300, 5));
}

TEST(SdlPlatformSettings, WindowOpensWithinTheDesktopAndScalesSharply) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The dummy display is 1024 x 768: 2x cannot fit, so a 2x request opens
    // at 1x rather than off the screen.
    platform::SdlPlatform sdl;
    sdl.setWindowScale(2);
    if (sdl.createWindow("test", 800, 600) != platform::WindowResult::Created)
        GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
    EXPECT_EQ(sdl.windowScale(), 1);
    int width = 0, height = 0;
    SDL_GetWindowSize(sdl.sdlWindow(), &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(std::string(quality), "nearest");
}

// The window is begun before the game loads: the video system starts at once,
// on the calling thread, and the window is made at the first call that needs
// it. Whatever the game asks of the window before it waits for it must act on
// the finished window, and waiting must then hand over that same window
// (never a second one made because an earlier call had already made it).
TEST(SdlPlatformOpening, AWindowBegunEarlyIsTheOneEveryCallSees) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct Case {
        const char* name;
        void (*askBeforeTheWait)(platform::SdlPlatform&);
        bool (*seenAfter)(platform::SdlPlatform&);
    };
    const Case cases[] = {
        {"nothing asked", [](platform::SdlPlatform&) {},
         [](platform::SdlPlatform& sdl) { return SDL_GetWindowTitle(sdl.sdlWindow()) == std::string("test"); }},
        {"full screen", [](platform::SdlPlatform& sdl) { sdl.setFullScreen(true); },
         [](platform::SdlPlatform& sdl) {
             return (SDL_GetWindowFlags(sdl.sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
         }},
        {"title", [](platform::SdlPlatform& sdl) { sdl.setWindowTitle("Pivolta"); },
         [](platform::SdlPlatform& sdl) { return SDL_GetWindowTitle(sdl.sdlWindow()) == std::string("Pivolta"); }},
        {"picture", [](platform::SdlPlatform& sdl) {
             std::vector<uint8_t> bits(800 * 600 * 3, 0x40);
             sdl.present(bits.data(), 800 * 3, 800, 600, Rect{0, 0, 799, 599});
         },
         [](platform::SdlPlatform& sdl) { return SDL_GetWindowTitle(sdl.sdlWindow()) == std::string("test"); }},
    };
    for (const Case& c : cases) {
        platform::SdlPlatform sdl;
        ASSERT_TRUE(sdl.beginCreateWindow("test", 800, 600)) << c.name;
        const bool videoStartedAtBegin = SDL_WasInit(SDL_INIT_VIDEO) != 0;
        EXPECT_FALSE(sdl.beginCreateWindow("test", 800, 600)) << c.name << ": one window";
        c.askBeforeTheWait(sdl);
        // The waiting call is asked for another title: the window it hands over is the one begun.
        if (sdl.createWindow("other", 800, 600) != platform::WindowResult::Created)
            GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
        ASSERT_NE(sdl.sdlWindow(), nullptr) << c.name;
        EXPECT_TRUE(videoStartedAtBegin) << c.name << ": the video system starts when the window is begun";
        EXPECT_TRUE(c.seenAfter(sdl)) << c.name;
    }
}

TEST_F(SdlPlatformEvents, PresentOfARectPartlyOutsideIsSafe) {
    std::vector<uint8_t> picture(2400 * 601, 0x80);
    sdl.showWindow();
    const long before = sdl.presentCount();
    sdl.present(picture.data(), 2400, 800, 600, Rect{790, 590, 900, 700});
    sdl.present(picture.data(), 2400, 800, 600, Rect{800, 600, 900, 700});
    EXPECT_EQ(sdl.presentCount(), before + 1) << "a rectangle wholly outside presents nothing";
}

// The game draws its first picture before it shows the window. Sent to the
// unmapped window it would be lost, so it only goes into the window's
// pixels, and showing the window sends it once.
TEST_F(SdlPlatformEvents, ThePictureBeforeTheWindowIsShownIsSentOnceWithIt) {
    std::vector<uint8_t> picture(2400 * 600, 0x80);
    sdl.present(picture.data(), 2400, 800, 600, Rect{0, 0, 799, 599});
    EXPECT_EQ(sdl.presentCount(), 0) << "nothing is sent to a hidden window";
    SDL_Surface* surface = SDL_GetWindowSurface(sdl.sdlWindow());
    ASSERT_NE(surface, nullptr);
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<const uint8_t*>(surface->pixels) + 10 * surface->pitch + 10 * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    EXPECT_EQ(r, 0x80);
    EXPECT_EQ(g, 0x80);
    EXPECT_EQ(b, 0x80);
    sdl.showWindow();
    EXPECT_EQ(sdl.presentCount(), 1);
    sdl.present(picture.data(), 2400, 800, 600, Rect{0, 0, 9, 9});
    EXPECT_EQ(sdl.presentCount(), 2);
}

// The pads start once the first frame is out, not on the way to it; a pad
// that arrives then (as one plugged in already does, and one plugged in
// later) is opened and its buttons reach the game.
TEST_F(SdlPlatformEvents, PadsStartAfterTheFirstFrameAndStillArrive) {
    // The dummy window never has the focus, without which SDL drops pad input.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "no pads before the first frame";
    sdl.firstFrameShown();
    ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) GTEST_SKIP() << "no virtual pads: " << SDL_GetError();
    drain();  // the pad's arrival opens it
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr) << "the arriving pad was opened";
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickUpdate();
    const auto messages = drain();
    bool pressed = false;
    for (const WindowMessage& m : messages) pressed |= m.kind == MessageKind::PadDown;
    EXPECT_TRUE(pressed);
    SDL_JoystickDetachVirtual(index);
    drain();
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

// The wait between frames sleeps its whole time when nothing comes, ends at
// once for input already queued, and loses nothing it woke for.
TEST_F(SdlPlatformEvents, AWaitSleepsUnlessInputIsQueuedAndLosesNothing) {
    const Uint64 idleStart = SDL_GetTicks64();
    sdl.waitForMessage(40);
    EXPECT_GE(SDL_GetTicks64() - idleStart, 39u) << "an idle wait is no busy loop";
    EXPECT_TRUE(drain().empty());

    pushKey(SDL_KEYDOWN, SDLK_a);
    const Uint64 queuedStart = SDL_GetTicks64();
    sdl.waitForMessage(2000);
    EXPECT_LT(SDL_GetTicks64() - queuedStart, 1000u) << "queued input ends the wait";
    auto messages = drain();
    pushKey(SDL_KEYUP, SDLK_a);
    for (const WindowMessage& later : drain()) messages.push_back(later);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, MessageKind::KeyDown);
    EXPECT_EQ(messages[1].kind, MessageKind::KeyUp);
}

}  // namespace
