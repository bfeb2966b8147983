#pragma once
#include "gfx/Rect.h"

// One input or window event as the application's window procedure sees it.
// Back ends have already turned their native events into this vocabulary:
// keys are virtual-key codes (platform/VirtualKeys.h), positions are
// back-buffer pixels, and a second click in quick succession arrives as
// DoubleClick in place of its ButtonDown.
namespace platform {

enum class MessageKind : unsigned char {
    Close,       // the window was asked to close (title bar, window manager, close())
    Activate,    // the window got the keyboard focus
    Deactivate,  // it lost the focus to another window
    Minimize,    // the desktop minimised the window (not merely asked to)
    Restore,     // the desktop brought it back from minimised
    Paint,       // part of the window must be copied again from the back buffer
    KeyDown,
    KeyUp,
    Character,   // a typed Latin-1 character, or a control code (8, 9, 13, 27)
    MouseMove,
    ButtonDown,
    ButtonUp,
    DoubleClick,
};

enum class MouseButton : unsigned char { Left, Right };

struct WindowMessage {
    MessageKind kind = MessageKind::MouseMove;
    int key = 0;           // KeyDown, KeyUp: virtual key; Character: the code
    bool numLock = false;  // KeyDown: Num Lock was on when the key went down
    int x = 0;             // pointer messages: position in the picture
    int y = 0;
    MouseButton button = MouseButton::Left;
    Rect area;             // Paint: the part to copy again

    static WindowMessage make(MessageKind kind) {
        WindowMessage m;
        m.kind = kind;
        return m;
    }
    static WindowMessage simple(MessageKind kind) { return make(kind); }
    static WindowMessage keyDown(int key, bool numLock = false) {
        WindowMessage m = make(MessageKind::KeyDown);
        m.key = key;
        m.numLock = numLock;
        return m;
    }
    static WindowMessage keyUp(int key) {
        WindowMessage m = make(MessageKind::KeyUp);
        m.key = key;
        return m;
    }
    static WindowMessage character(int code) {
        WindowMessage m = make(MessageKind::Character);
        m.key = code;
        return m;
    }
    static WindowMessage pointer(MessageKind kind, int x, int y, MouseButton button = MouseButton::Left) {
        WindowMessage m = make(kind);
        m.x = x;
        m.y = y;
        m.button = button;
        return m;
    }
    static WindowMessage paint(const Rect& area) {
        WindowMessage m = make(MessageKind::Paint);
        m.area = area;
        return m;
    }
};

}  // namespace platform
