#pragma once
// Standard MIDI File output: format 1, one MTrk chunk per track.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::sound {

class MidiTrack {
public:
    void name(const std::string& text);
    void tempo(std::uint32_t tick, int beatsPerMinute);
    void timeSignature(std::uint32_t tick, int beatsPerBar);
    void keySignature(std::uint32_t tick, int sharps, bool minor);
    void marker(std::uint32_t tick, const std::string& text);
    void program(std::uint32_t tick, int channel, int program);
    void controller(std::uint32_t tick, int channel, int number, int value);
    // A note of `length` ticks; its release sorts before any note starting at the same tick.
    void note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);

    std::vector<std::uint8_t> encode() const;  // the whole MTrk chunk, end of track included
    std::uint32_t lastTick() const;

private:
    struct Event {
        std::uint32_t tick;
        int order;  // at one tick: meta and set-up first, then releases, then new notes
        std::vector<std::uint8_t> bytes;
    };
    void add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);
    std::vector<Event> events_;
};

std::vector<std::uint8_t> encodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter);

}  // namespace assetgen::sound
