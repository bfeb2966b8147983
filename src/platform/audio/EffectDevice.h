#pragma once
// The sound-effect output the SoundPlayer drives: one buffer per effect id,
// each with its own volume, started once and never looped.
#include <cstdint>
#include <span>

#include "platform/audio/WaveFormat.h"

enum class BufferStatus { Stopped, Playing, Lost };

class EffectDevice {
public:
    virtual ~EffectDevice() = default;

    // Replaces the buffer of this id. `samples` holds exactly the buffer's
    // length in the format's own encoding. False: the format cannot be played.
    virtual bool createBuffer(int id, const WaveFormat& format, std::span<const std::uint8_t> samples) = 0;
    virtual void releaseBuffer(int id) = 0;
    // Hundredths of a decibel, 0 = unchanged, -10000 = silent.
    virtual void setVolume(int id, std::int32_t centibels) = 0;
    virtual BufferStatus status(int id) = 0;
    // Refills a buffer whose contents the device has lost.
    virtual bool restore(int id, std::span<const std::uint8_t> samples) = 0;
    // Starts the buffer once from the beginning; a buffer that is already playing goes on.
    virtual void playOnce(int id) = 0;
};

// The simpler route used when no effect device can be had: a whole WAV image
// from memory, and a new one is dropped while the last one still sounds.
class WaveFallback {
public:
    virtual ~WaveFallback() = default;
    virtual bool busy() = 0;
    // A damaged image simply stays silent.
    virtual void playFromMemory(std::span<const std::uint8_t> wavImage) = 0;
};
