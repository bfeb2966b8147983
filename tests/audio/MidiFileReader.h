/*
 * Walks the file once from front to back, sharing one read position between the header, the tracks
 * and the small helpers, and gathers what it meets in a summary. Broken structure ends the reading
 * with no summary and a text in `error`. Times stay in ticks until all tracks are read, because a
 * tempo change in one track holds for the others too.
 */
#pragma once
// Reads a Standard MIDI File just far enough to check it: chunk structure,
// events with running status, the tempo map, notes and programs.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct MidiSummary {
    int format = -1;
    int division = 0;
    int trackCount = 0;
    double seconds = 0;                 // up to the last event of any track
    std::vector<int> tempos;            // beats per minute, in file order
    std::vector<int> keySignatures;     // sharps (negative: flats)
    std::set<int> programs;
    int notes = 0;
    int unmatchedNotes = 0;             // note-ons without a note-off, or the reverse
};

inline std::optional<MidiSummary> readMidi(const std::vector<std::uint8_t>& file, std::string& error) {
    MidiSummary summary;
    std::size_t at = 0;
    auto need = [&](std::size_t n) { return at + n <= file.size(); };
    auto u32 = [&](std::size_t p) {
        return std::uint32_t(file[p]) << 24 | std::uint32_t(file[p + 1]) << 16 | std::uint32_t(file[p + 2]) << 8 | file[p + 3];
    };
    // The length check has to come first, since the other two index the bytes without a check of
    // their own.
    if (!need(14) || std::string(file.begin(), file.begin() + 4) != "MThd" || u32(4) != 6) {
        error = "bad header";
        return std::nullopt;
    }
    // Numbers are stored high byte first: the bytes 01 E0 as division give 480 ticks per quarter.
    summary.format = file[8] << 8 | file[9];
    summary.trackCount = file[10] << 8 | file[11];
    summary.division = file[12] << 8 | file[13];
    at = 14;
    std::map<std::uint32_t, std::uint32_t> tempoAt;  // tick -> microseconds per quarter
    std::uint32_t lastTick = 0;
    for (int t = 0; t < summary.trackCount; ++t) {
        if (!need(8) || std::string(file.begin() + at, file.begin() + at + 4) != "MTrk") {
            error = "missing track " + std::to_string(t);
            return std::nullopt;
        }
        // The chunk's length doesn't count its own 8 bytes of name and length.
        const std::size_t end = at + 8 + u32(at + 4);
        if (end > file.size()) {
            error = "track " + std::to_string(t) + " runs past the file";
            return std::nullopt;
        }
        at += 8;
        std::uint32_t tick = 0;
        std::uint8_t status = 0;
        bool ended = false;
        std::map<int, int> sounding;
        auto varLen = [&]() {
            std::uint32_t value = 0;
            // Each byte carries seven bits, and its high bit says that another follows: 83 60
            // gives 3 * 128 + 96 = 480. Reading stops after four bytes or at the track's end.
            for (int i = 0; i < 4 && at < end; ++i) {
                const std::uint8_t b = file[at++];
                value = value << 7 | (b & 0x7F);
                if (!(b & 0x80)) break;
            }
            return value;
        };
        while (at < end && !ended) {
            tick += varLen();
            if (at >= end) break;
            // A byte below 0x80 is already data, so the status of the event before it still holds
            // and the position stays put.
            if (file[at] & 0x80) status = file[at++];
            if (status == 0xFF) {
                const std::uint8_t type = file[at++];
                const std::uint32_t length = varLen();
                // Leaving the loop early keeps `ended` false, so the check after the loop turns it
                // into an error.
                if (at + length > end) break;
                if (type == 0x2F) ended = true;
                if (type == 0x51 && length == 3) {
                    const std::uint32_t micros = file[at] << 16 | file[at + 1] << 8 | file[at + 2];
                    tempoAt[tick] = micros;
                    // 500000 microseconds give 120; the fraction of other tempos is cut off.
                    summary.tempos.push_back(static_cast<int>(60'000'000 / micros));
                }
                if (type == 0x59 && length == 2) summary.keySignatures.push_back(static_cast<std::int8_t>(file[at]));
                at += length;
            } else if (status == 0xF0 || status == 0xF7) {
                at += varLen();
            } else {
                const int kind = status & 0xF0;
                const int dataBytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
                if (at + static_cast<std::size_t>(dataBytes) > end) break;
                // Channel and key together, so the same key on two channels is counted apart: key
                // 60 on channel 1 is 256 + 60 = 316.
                const int key = (status & 0x0F) << 8 | file[at];
                if (kind == 0xC0) summary.programs.insert(file[at]);
                // A note-on with velocity 0 is a note-off, and falls through to the branch below.
                if (kind == 0x90 && file[at + 1] > 0) {
                    ++summary.notes;
                    ++sounding[key];
                } else if (kind == 0x80 || kind == 0x90) {
                    if (--sounding[key] < 0) ++summary.unmatchedNotes;
                }
                at += static_cast<std::size_t>(dataBytes);
            }
        }
        // The end event has to be the track's last bytes. This also catches an event whose length
        // led past the end.
        if (!ended || at != end) {
            error = "track " + std::to_string(t) + " does not end with its end-of-track event";
            return std::nullopt;
        }
        // What is still above zero was started and never ended.
        for (const auto& [key, count] : sounding) summary.unmatchedNotes += std::max(0, count);
        lastTick = std::max(lastTick, tick);
    }
    if (at != file.size()) {
        error = "bytes after the last track";
        return std::nullopt;
    }
    double seconds = 0;
    // 120 beats per minute hold until the first tempo event.
    std::uint32_t tick = 0, micros = 500000;
    for (const auto& [changeTick, value] : tempoAt) {
        // A change at or after the last event has no time left to act on.
        if (changeTick >= lastTick) break;
        seconds += double(changeTick - tick) * micros / 1e6 / summary.division;
        tick = changeTick;
        micros = value;
    }
    summary.seconds = seconds + double(lastTick - tick) * micros / 1e6 / summary.division;
    return summary;
}
