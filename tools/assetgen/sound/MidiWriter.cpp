/*
 * Turns timed musical events into the bytes of a Standard MIDI File. The track methods may be
 * called in any tick order, since each stores a finished message under an absolute tick and a
 * rank. Encoding a track sorts a copy of those events, replaces ticks with the gaps between them
 * and wraps the result in a chunk. The file encoder then puts a header before the joined chunks.
 */
#include "sound/MidiWriter.h"

#include <algorithm>

namespace assetgen::sound {
namespace {

// Ranks within one tick, lowest first. Releases precede starts so that a key repeated without a
// gap is not silenced by its own earlier release.
constexpr int kSetUp = 0;
constexpr int kRelease = 1;
constexpr int kStart = 2;

// Data bytes must keep the top bit clear, or a reader would take them for status bytes.
std::uint8_t byteOf(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 127)); }

// Collects seven-bit groups from the low end, then writes them high group first, with the top bit
// set on all but the last. 480 gives groups 0x60 and 0x03, written as 83 60; zero still yields one
// byte.
void putVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

void MidiTrack::add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) {
    events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::name(const std::string& text) {
    // Capping the text at 127 bytes keeps its length field to a single byte.
    std::vector<std::uint8_t> bytes = {0xFF, 0x03, static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), 127))};
    bytes.insert(bytes.end(), text.begin(), text.begin() + bytes[2]);
    add(0, kSetUp, std::move(bytes));
}

void MidiTrack::marker(std::uint32_t tick, const std::string& text) {
    std::vector<std::uint8_t> bytes = {0xFF, 0x06, static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), 127))};
    bytes.insert(bytes.end(), text.begin(), text.begin() + bytes[2]);
    add(tick, kSetUp, std::move(bytes));
}

void MidiTrack::tempo(std::uint32_t tick, int beatsPerMinute) {
    // Microseconds per quarter note, stored in three bytes, so the tempo must be at least 4. 88
    // gives 681818, or 0A 67 5A.
    const auto micros = static_cast<std::uint32_t>(60'000'000 / beatsPerMinute);
    add(tick, kSetUp,
        {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(micros >> 16), static_cast<std::uint8_t>(micros >> 8),
         static_cast<std::uint8_t>(micros)});
}

void MidiTrack::timeSignature(std::uint32_t tick, int beatsPerBar) {
    add(tick, kSetUp, {0xFF, 0x58, 0x04, byteOf(beatsPerBar), 2, 24, 8});
}

void MidiTrack::keySignature(std::uint32_t tick, int sharps, bool minor) {
    // Flats are negative and stored in two's complement: -3 becomes FD.
    add(tick, kSetUp, {0xFF, 0x59, 0x02, static_cast<std::uint8_t>(static_cast<std::int8_t>(sharps)), minor ? std::uint8_t{1} : std::uint8_t{0}});
}

void MidiTrack::program(std::uint32_t tick, int channel, int program) {
    add(tick, kSetUp, {static_cast<std::uint8_t>(0xC0 | (channel & 0x0F)), byteOf(program)});
}

void MidiTrack::controller(std::uint32_t tick, int channel, int number, int value) {
    add(tick, kSetUp, {static_cast<std::uint8_t>(0xB0 | (channel & 0x0F)), byteOf(number), byteOf(value)});
}

void MidiTrack::note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
    // A zero-length note's release would sort before its start and leave the key sounding.
    if (length == 0) return;
    const auto status = static_cast<std::uint8_t>(channel & 0x0F);
    // Velocity is at least 1 because a note-on with velocity 0 means note-off.
    add(tick, kStart, {static_cast<std::uint8_t>(0x90 | status), byteOf(key), byteOf(std::max(1, velocity))});
    add(tick + length, kRelease, {static_cast<std::uint8_t>(0x80 | status), byteOf(key), 0});
}

std::uint32_t MidiTrack::lastTick() const {
    std::uint32_t last = 0;
    for (const Event& event : events_) last = std::max(last, event.tick);
    return last;
}

std::vector<std::uint8_t> MidiTrack::encode() const {
    std::vector<Event> sorted = events_;
    // Stability keeps call order among events of equal tick and rank.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    for (const Event& event : sorted) {
        putVariableLength(body, event.tick - now);
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
        now = event.tick;
    }
    body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> chunk;
    putTag(chunk, "MTrk");
    putBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<std::uint8_t> encodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter) {
    std::vector<std::uint8_t> file;
    putTag(file, "MThd");
    putBigEndian(file, 6, 4);
    putBigEndian(file, 1, 2);
    putBigEndian(file, static_cast<std::uint32_t>(tracks.size()), 2);
    // Must stay below 0x8000, as the top bit selects SMPTE timing.
    putBigEndian(file, static_cast<std::uint32_t>(ticksPerQuarter), 2);
    for (const MidiTrack& track : tracks) {
        const std::vector<std::uint8_t> chunk = track.encode();
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace assetgen::sound
