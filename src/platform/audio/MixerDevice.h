#pragma once
// The two output lines whose volume the game sets: the effects (wave output)
// and the music (MIDI synthesizer).
#include <cstdint>
#include <optional>

enum class LineKind : std::uint32_t { WaveOutput = 0, MidiSynth = 1 };

struct MixerLineInfo {
    std::uint32_t channels = 0;
    bool hasVolumeControl = false;
    bool controlDisabled = false;
    std::uint32_t minimum = 0;
    std::uint32_t maximum = 0;
    std::uint32_t steps = 0;
};

class MixerDevice {
public:
    virtual ~MixerDevice() = default;
    virtual std::optional<MixerLineInfo> findLine(LineKind kind) = 0;
    // The first channel's value; none when the query fails.
    virtual std::optional<std::uint32_t> readVolume(LineKind kind) = 0;
    // Sets every channel of the line.
    virtual bool writeVolume(LineKind kind, std::uint32_t value) = 0;
};
