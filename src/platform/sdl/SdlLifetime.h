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
//
// Starting video on X also opens Xlib's input method, which reads the
// locale's Compose table (half a megabyte of text for UTF-8 locales) into a
// tree: more than half of what the window's start-up computes. Xlib can keep
// that tree in a cache file and map it at the next start, but only in a
// folder that exists, and the usual one (~/.compose-cache) seldom does. The
// game names a private folder in the user's cache for it, so from the second
// start on (Xlib renews the file daily and after the table changes) the
// table is mapped, not parsed: the same table, so Compose keys work as
// everywhere else. Xlib never caches for root, and a cache the user chose
// (XCOMPOSECACHE, ~/.compose-cache) is left as it is.
#include <string>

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

// The folder for Xlib's Compose cache: $XDG_CACHE_HOME/pivolta/compose, or
// the same under ~/.cache when that is unset or not absolute; empty when
// there is no home, or it has the user's own ~/.compose-cache folder.
std::string composeCacheFolder(const char* cacheHome, const char* home);
// Makes that folder, private to the user as Xlib demands; false when it
// cannot be made or is not private.
bool makeComposeCacheFolder(const std::string& folder);

}  // namespace platform
