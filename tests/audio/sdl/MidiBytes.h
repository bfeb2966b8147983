/*
 * Assembles a format 0 file in memory: the track events come first, then the header and the
 * track's length in front of them. At 480 ticks a beat each note lasts half a second, so the
 * default eight take four seconds.
 */
#pragma once
// A tiny Standard MIDI File for the playback tests: a few piano notes.
#include <cstdint>
#include <vector>

inline std::vector<std::uint8_t> smallMidiFile(int notes = 8) {
    std::vector<std::uint8_t> track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 120 beats a minute
                                       0x00, 0xC0, 0x00};                          // piano
    for (int i = 0; i < notes; ++i) {
        // Steps through keys 60, 64 and 68, then starts over.
        const auto key = static_cast<std::uint8_t>(60 + (i * 4) % 12);
        // The delta time 0x83 0x60 means 3 * 128 + 96 = 480 ticks.
        track.insert(track.end(), {0x00, 0x90, key, 100, 0x83, 0x60, 0x80, key, 0});  // 480 ticks each
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
                                      'M', 'T', 'r', 'k'};
    // Taken after the end-of-track event, which the length must include; stored high byte first.
    const auto size = static_cast<std::uint32_t>(track.size());
    file.insert(file.end(), {static_cast<std::uint8_t>(size >> 24), static_cast<std::uint8_t>(size >> 16),
                             static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)});
    file.insert(file.end(), track.begin(), track.end());
    return file;
}
