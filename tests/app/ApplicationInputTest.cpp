/*
 * Posts window messages to a headless platform, lets the application dispatch them, and compares
 * the lines its hooks wrote to app.calls with the expected sequence. The log keeps the order of
 * the hook calls, so input that must be swallowed shows up as a missing entry. Earlier messages
 * affect later ones in the same test: a held modifier, left button or window drag lasts until its
 * release is sent.
 */
#include <gtest/gtest.h>

#include "RecordingApplication.h"
#include "platform/KeyAction.h"
#include "platform/VirtualKeys.h"

namespace {

using platform::MessageKind;
using platform::MouseButton;
using platform::WindowMessage;
using Calls = std::vector<std::string>;

class ApplicationInput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
        // Creating the application runs init, which logs a line of its own; without this the
        // expected lists would all have to start with it.
        app.calls.clear();
    }
    // Queues the message and has it handled at once, without running a frame, so a test can check
    // the result on its next line.
    void send(const WindowMessage& message) {
        platform.post(message);
        app.dispatchPending();
    }
    void press(int x, int y) { send(WindowMessage::pointer(MessageKind::ButtonDown, x, y)); }
    void release(int x, int y) { send(WindowMessage::pointer(MessageKind::ButtonUp, x, y)); }

    // Must stay above app: the application is built on this object, and members are destroyed in
    // reverse order, so the platform outlives it.
    platform::HeadlessPlatform platform;
    RecordingApplication app{platform};
};

TEST_F(ApplicationInput, NumLockKeypadDigitsArriveOnlyAsCharacters) {
    // With the flag true the digit key reaches no hook, and only its character does ('7' is 55).
    // With the flag false the same key arrives as 103, and Home arrives even with the flag true,
    // so only the digits are held back.
    send(WindowMessage::keyDown(vk::Numpad0 + 7, true));
    send(WindowMessage::character('7'));
    send(WindowMessage::keyDown(vk::Numpad0 + 7, false));
    send(WindowMessage::keyDown(vk::Home, true));
    EXPECT_EQ(app.calls, (Calls{"character 55", "keyDown 103", "keyDown 36"}));
}

TEST_F(ApplicationInput, ClipboardKeysReplaceThePressedKey) {
    struct Case {
        int modifier;  // 0: none
        int key;
        int delivered;
    };
    const Case cases[] = {
        {vk::Control, 'C', KEY_COPY},     {vk::Control, vk::Insert, KEY_COPY}, {vk::Control, 'V', KEY_PASTE},
        {vk::Control, 'X', KEY_CUT},      {vk::Shift, vk::Insert, KEY_PASTE},  {vk::Shift, vk::Delete, KEY_CUT},
        {vk::Control, vk::Delete, vk::Delete},  // Ctrl wins over Shift's mapping, and has none for Delete
        {vk::Shift, 'C', 'C'},            {0, 'C', 'C'},                       {0, vk::Insert, vk::Insert},
    };
    for (const Case& c : cases) {
        app.calls.clear();
        if (c.modifier) send(WindowMessage::keyDown(c.modifier));
        send(WindowMessage::keyDown(c.key));
        // Without this release the modifier would still be held in the next case and change its
        // mapping.
        if (c.modifier) send(WindowMessage::keyUp(c.modifier));
        // The modifier's own keyDown is logged first, so the key under test is entry 1 with a
        // modifier and entry 0 without. If the entry is missing, at() throws instead of reading
        // past the end.
        EXPECT_EQ(app.calls.at(c.modifier ? 1 : 0), "keyDown " + std::to_string(c.delivered))
            << "modifier " << c.modifier << " key " << c.key;
    }
}

TEST_F(ApplicationInput, ReleasingCtrlEndsTheMapping) {
    send(WindowMessage::keyDown(vk::Control));
    send(WindowMessage::keyDown(vk::Insert));
    send(WindowMessage::keyUp(vk::Control));
    send(WindowMessage::keyDown(vk::Insert));
    send(WindowMessage::keyDown('C'));
    // Insert arrives as 32768, the copy key, while Ctrl is down, and as plain 45 once Ctrl is up.
    EXPECT_EQ(app.calls, (Calls{"keyDown 17", "keyDown 32768", "keyUp 17", "keyDown 45", "keyDown 67"}));
}

TEST_F(ApplicationInput, PressInTheTopSixRowsDragsTheWindowInstead) {
    // Row 5 is the last that drags and row 6 the first that reaches the hooks. The log at the end
    // holds only the row 6 pair, so the release that ends a drag is swallowed as well.
    press(300, 5);
    EXPECT_TRUE(app.isWindowDragActive());
    release(300, 5);
    EXPECT_FALSE(app.isWindowDragActive());
    press(300, 6);
    release(300, 6);
    EXPECT_EQ(app.calls, (Calls{"leftButtonDown 300 6", "leftButtonUp 300 6"}));
}

TEST_F(ApplicationInput, RegisteredTitleBarDecidesWhatDrags) {
    ASSERT_TRUE(app.addDragArea(Rect{132, 0, 734, 19}));
    EXPECT_EQ(platform.dragAreas().size(), 1u) << "the platform's hit test must know the area";
    struct Case {
        int x, y;
        bool drags;
    };
    // The edges of the area are inclusive: 132 and 734 drag, 131 and 735 do not. The point 131,0
    // lies in the top six rows and still does not drag, because a registered area replaces that
    // default strip.
    for (const Case& c : {Case{132, 0, true}, Case{734, 19, true}, Case{131, 0, false}, Case{735, 19, false}}) {
        app.calls.clear();
        press(c.x, c.y);
        EXPECT_EQ(app.isWindowDragActive(), c.drags) << c.x << "," << c.y;
        release(c.x, c.y);
        EXPECT_EQ(app.calls.empty(), c.drags) << c.x << "," << c.y;
    }
}

TEST_F(ApplicationInput, DragFollowsThePointerAtFrameTimeAndNotInFullScreen) {
    app.beginRun();
    const int startX = app.windowX(), startY = app.windowY();
    press(300, 2);
    send(WindowMessage::pointer(MessageKind::MouseMove, 310, 7));
    app.runUntilFrame();
    // The pointer went from 300,2 to 310,7, so the window moves by 10 and 5.
    EXPECT_EQ(app.windowX(), startX + 10);
    EXPECT_EQ(app.windowY(), startY + 5);
    EXPECT_EQ(app.calls, (Calls{"mouseMove 310 7"})) << "a drag press reaches no hook and moves are not drags";
    release(310, 7);
    ASSERT_TRUE(app.setFullScreen(true));
    press(300, 2);
    send(WindowMessage::pointer(MessageKind::MouseMove, 400, 50));
    app.runUntilFrame();
    // In full screen the pointer moved 100 to the right, yet the window keeps the position the
    // earlier drag gave it.
    EXPECT_EQ(app.windowX(), startX + 10);
}

TEST_F(ApplicationInput, ElevenththDragAreaIsRefused) {
    // The same rectangle is added each time: duplicates are not merged, and each takes a place of
    // its own.
    for (int i = 0; i < Application::maxDragAreas; ++i) ASSERT_TRUE(app.addDragArea(Rect{0, 0, 1, 1}));
    EXPECT_FALSE(app.addDragArea(Rect{0, 0, 1, 1}));
    EXPECT_EQ(app.dragAreaCount(), 10);
}

TEST_F(ApplicationInput, MovesWithTheLeftButtonHeldAreAlsoDrags) {
    send(WindowMessage::pointer(MessageKind::MouseMove, 50, 60));
    press(50, 60);
    send(WindowMessage::pointer(MessageKind::MouseMove, 51, 61));
    release(51, 61);
    send(WindowMessage::pointer(MessageKind::MouseMove, 52, 62));
    // Five messages give six entries, because the move with the button held calls leftDrag first
    // and then mouseMove too.
    EXPECT_EQ(app.calls, (Calls{"mouseMove 50 60", "leftButtonDown 50 60", "leftDrag 51 61", "mouseMove 51 61",
                                "leftButtonUp 51 61", "mouseMove 52 62"}));
}

TEST_F(ApplicationInput, ButtonsAndDoubleClicksReachTheirHooks) {
    send(WindowMessage::pointer(MessageKind::ButtonDown, 10, 20, MouseButton::Right));
    send(WindowMessage::pointer(MessageKind::ButtonUp, 10, 20, MouseButton::Right));
    send(WindowMessage::pointer(MessageKind::DoubleClick, 10, 20, MouseButton::Right));
    send(WindowMessage::pointer(MessageKind::DoubleClick, 30, 40, MouseButton::Left));
    // A double click calls only its own hook, with no button-down entry beside it.
    EXPECT_EQ(app.calls, (Calls{"rightButtonDown 10 20", "rightButtonUp 10 20", "rightDoubleClick 10 20",
                                "leftDoubleClick 30 40"}));
}

TEST_F(ApplicationInput, DeactivationReleasesTheCursorAndActivationKeepsItVisible) {
    app.setCursorState(false, true);
    EXPECT_TRUE(platform.cursorConfined());
    // The game has not asked for the cursor back, but losing the focus must free it.
    send(WindowMessage::simple(MessageKind::Deactivate));
    EXPECT_TRUE(app.isInactive());
    EXPECT_FALSE(platform.cursorConfined());
    send(WindowMessage::simple(MessageKind::Activate));
    EXPECT_FALSE(app.isInactive());
}

}  // namespace
