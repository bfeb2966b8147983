#pragma once
// SDL from the platform's first member to its last: the D-Bus settings SDL
// must see before any part of it starts, and SDL_Quit once every part the
// game started (video, pads, sound) has been closed by its owner.
//
// Starting video or sound makes SDL connect to the session's D-Bus (the
// screensaver, input methods, thread priorities). Where the session names no
// bus (no DBUS_SESSION_BUS_ADDRESS and no $XDG_RUNTIME_DIR/bus) but has an X
// display, libdbus tries to launch a bus through dbus-launch, and when that
// fails it loses the buffer it read the answer into (1,032 bytes per start).
// A bus launched for the game alone would carry no screensaver and no input
// method anyway, so in exactly that case the game tells libdbus there is no
// session bus, and SDL goes on without one as it does on any bus error.

namespace platform {

class SdlLifetime {
public:
    SdlLifetime();
    ~SdlLifetime();
    SdlLifetime(const SdlLifetime&) = delete;
    SdlLifetime& operator=(const SdlLifetime&) = delete;
};

// True when the session names a D-Bus session bus, or one is at its usual
// place: sessionAddress is $DBUS_SESSION_BUS_ADDRESS (null when unset),
// runtimeDir $XDG_RUNTIME_DIR.
bool sessionBusNamed(const char* sessionAddress, const char* runtimeDir);

}  // namespace platform
