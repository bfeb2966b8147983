#pragma once
// What the command interpreter needs from a MIDI player: one piece at a time.
#include <string>

class MusicBackend {
public:
    virtual ~MusicBackend() = default;
    virtual bool load(const std::string& fileName) = 0;  // false: cannot be played
    virtual void unload() = 0;
    virtual bool start() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool sounding() = 0;  // started, not finished (paused counts as sounding)
    virtual void callerEnding() {}  // the calling thread ends after this call
};
