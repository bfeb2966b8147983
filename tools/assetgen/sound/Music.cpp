// The three background tracks, Midi/0.mid ... Midi/2.mid: calm pieces of about
// two minutes, each in its own key, metre, tempo and set of instruments.
// Every piece is intro, A, A', B, A, B', A', outro over a four-bar
// progression, with a melody made from a seeded walk over the chords.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "AssetStep.h"
#include "sound/MidiWriter.h"
#include "sound/WavWriter.h"

namespace assetgen::sound {
namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kEighth = kTicksPerQuarter / 2;

struct Instrumentation {
    int melody, pattern, pad, bass;  // General MIDI programs
};

struct PieceDescription {
    const char* title;
    int beatsPerMinute;
    int beatsPerBar;    // quarter-note beats
    int tonic;          // MIDI key of the tonic in the melody's octave
    int sharps;         // key signature
    bool minor;
    std::array<int, 4> progressionA;  // scale degrees 0..6
    std::array<int, 4> progressionB;
    bool sevenths;
    Instrumentation instruments;
    std::vector<int> patternSteps;  // chord-tone index per eighth note, -1 = rest
    bool softPercussion;
    std::uint32_t seed;
};

const std::array<int, 7> kMajorScale = {0, 2, 4, 5, 7, 9, 11};
const std::array<int, 7> kMinorScale = {0, 2, 3, 5, 7, 8, 10};

class Shuffle {
public:
    explicit Shuffle(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    int below(int n) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

class Composer {
public:
    explicit Composer(const PieceDescription& piece) : piece_(piece), scale_(piece.minor ? kMinorScale : kMajorScale) {}

    std::vector<std::uint8_t> compose() {
        setUp();
        struct Section {
            char kind;  // 'I' intro, 'A', 'a' (A with a new ending), 'B', 'b', 'O' outro
            int dynamics;
        };
        const Section sections[] = {{'I', -12}, {'A', 0}, {'a', 0}, {'B', 6}, {'A', 2}, {'b', 8}, {'a', 0}, {'O', -10}};
        int bar = 0;
        for (const Section& section : sections) {
            const int bars = section.kind == 'I' || section.kind == 'O' ? 4 : 8;
            const bool useB = section.kind == 'B' || section.kind == 'b';
            for (int i = 0; i < bars; ++i) {
                const int degree = (useB ? piece_.progressionB : piece_.progressionA)[static_cast<std::size_t>(i % 4)];
                const bool lastOfOutro = section.kind == 'O' && i == bars - 1;
                accompany(bar, lastOfOutro ? 0 : degree, section.dynamics, lastOfOutro);
                ++bar;
            }
            if (section.kind != 'I' && section.kind != 'O') melodyPhrase(bar - bars, section.kind, section.dynamics);
        }
        finalChord(bar);
        return encodeMidiFile({conductor_, melody_, pattern_, pad_, bass_, percussion_}, kTicksPerQuarter);
    }

private:
    static constexpr int kMelody = 0, kPattern = 1, kPad = 2, kBass = 3, kDrums = 9;

    std::uint32_t barTicks() const { return static_cast<std::uint32_t>(piece_.beatsPerBar * kTicksPerQuarter); }
    std::uint32_t barStart(int bar) const { return static_cast<std::uint32_t>(bar) * barTicks(); }
    int eighthsPerBar() const { return piece_.beatsPerBar * 2; }

    // The key of scale step `step` (0 = tonic; may be negative or above 6).
    int keyOfStep(int step) const {
        const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
        return piece_.tonic + 12 * octave + scale_[static_cast<std::size_t>(step - 7 * octave)];
    }
    std::vector<int> chordSteps(int degree) const {
        std::vector<int> steps = {degree, degree + 2, degree + 4};
        if (piece_.sevenths) steps.push_back(degree + 6);
        return steps;
    }

    void setUp() {
        conductor_.name(piece_.title);
        conductor_.tempo(0, piece_.beatsPerMinute);
        conductor_.timeSignature(0, piece_.beatsPerBar);
        conductor_.keySignature(0, piece_.sharps, piece_.minor);
        struct Part {
            MidiTrack* track;
            const char* name;
            int channel, program, volume, pan, reverb;
        };
        const Part parts[] = {{&melody_, "Melody", kMelody, piece_.instruments.melody, 96, 64, 60},
                              {&pattern_, "Pattern", kPattern, piece_.instruments.pattern, 80, 44, 55},
                              {&pad_, "Pad", kPad, piece_.instruments.pad, 64, 84, 80},
                              {&bass_, "Bass", kBass, piece_.instruments.bass, 88, 64, 30},
                              {&percussion_, "Percussion", kDrums, 0, piece_.softPercussion ? 50 : 0, 70, 50}};
        for (const Part& part : parts) {
            part.track->name(part.name);
            part.track->program(0, part.channel, part.program);
            part.track->controller(0, part.channel, 7, part.volume);
            part.track->controller(0, part.channel, 10, part.pan);
            part.track->controller(0, part.channel, 91, part.reverb);
        }
    }

    void accompany(int bar, int degree, int dynamics, bool fading) {
        const std::uint32_t start = barStart(bar);
        const std::vector<int> chord = chordSteps(degree);
        // Pad: the chord held for the bar, voiced around the tonic's octave.
        for (int step : chord) {
            int key = keyOfStep(step) - 12;
            while (key < piece_.tonic - 10) key += 12;
            while (key > piece_.tonic + 4) key -= 12;
            pad_.note(start, barTicks() - 10, kPad, key, 52 + dynamics);
        }
        // Bass: the root on the first beat, the fifth later in the bar.
        const int root = keyOfStep(degree) - 24 - (keyOfStep(degree) - piece_.tonic >= 7 ? 12 : 0);
        const std::uint32_t half = barTicks() / 2;
        if (piece_.beatsPerBar == 3) {
            bass_.note(start, 2 * kTicksPerQuarter - 20, kBass, root, 74 + dynamics);
            bass_.note(start + 2 * kTicksPerQuarter, kTicksPerQuarter - 20, kBass, root + 7, 64 + dynamics);
        } else {
            bass_.note(start, half - 20, kBass, root, 74 + dynamics);
            bass_.note(start + half, half - 20, kBass, fading ? root : root + 7, 64 + dynamics);
        }
        // Pattern: broken chord, one note per eighth where the pattern says so.
        for (int i = 0; i < eighthsPerBar(); ++i) {
            const int index = piece_.patternSteps[static_cast<std::size_t>(i) % piece_.patternSteps.size()];
            if (index < 0) continue;
            const int step = chord[static_cast<std::size_t>(index) % chord.size()] + 7 * (index / static_cast<int>(chord.size()));
            const int accent = i % 2 == 0 ? 8 : 0;
            const int fade = fading ? -3 * i : 0;
            pattern_.note(start + static_cast<std::uint32_t>(i * kEighth), kEighth * 3 / 2, kPattern, keyOfStep(step) - 12,
                          46 + accent + dynamics + fade);
        }
        if (piece_.softPercussion) {
            for (int beat = 1; beat < piece_.beatsPerBar; beat += 2) {
                percussion_.note(start + static_cast<std::uint32_t>(beat * kTicksPerQuarter), 60, kDrums, 44, 34 + dynamics);
            }
        }
    }

    // Eight bars of melody. 'A' and 'a' share their first six bars; 'a' comes
    // to rest on the root of its last chord. 'B' and 'b' are a second tune, a little higher.
    void melodyPhrase(int firstBar, char kind, int dynamics) {
        const bool second = kind == 'B' || kind == 'b';
        Shuffle shuffle(piece_.seed + (second ? 1000u : 0u));
        Shuffle ending(piece_.seed + (kind == 'a' || kind == 'b' ? 77u : 55u));
        const int centre = second ? 4 : 2;  // the walk's home step
        int step = centre;
        for (int i = 0; i < 8; ++i) {
            Shuffle& source = i < 6 ? shuffle : ending;
            const int degree = (second ? piece_.progressionB : piece_.progressionA)[static_cast<std::size_t>(i % 4)];
            const std::vector<int> rhythm = i == 7 ? std::vector<int>{eighthsPerBar()} : pickRhythm(source);
            int at = 0;
            for (std::size_t n = 0; n < rhythm.size(); ++n) {
                const bool strong = at == 0 || (piece_.beatsPerBar == 4 && at == 4);
                step = nextStep(step, degree, strong, centre, source);
                if (i == 7) step = kind == 'a' ? nearestRoot(step, degree) : nearestChordStep(step, degree);
                const bool rest = !strong && source.below(10) == 0;
                const std::uint32_t tick = barStart(firstBar + i) + static_cast<std::uint32_t>(at * kEighth);
                const auto length = static_cast<std::uint32_t>(rhythm[n] * kEighth);
                const int velocity = 72 + dynamics + (strong ? 8 : 0) - (i == 7 ? 6 : 0);
                if (!rest) melody_.note(tick, length - length / 10, kMelody, keyOfStep(step), velocity);
                at += rhythm[n];
            }
        }
    }

    std::vector<int> pickRhythm(Shuffle& shuffle) const {
        static const std::vector<std::vector<int>> common = {{4, 2, 2}, {2, 2, 4}, {3, 1, 2, 2}, {2, 1, 1, 4}, {6, 2}, {2, 2, 2, 2}};
        static const std::vector<std::vector<int>> waltz = {{4, 2}, {2, 2, 2}, {3, 1, 2}, {2, 4}, {6}};
        const auto& choices = piece_.beatsPerBar == 3 ? waltz : common;
        return choices[static_cast<std::size_t>(shuffle.below(static_cast<int>(choices.size())))];
    }

    int nearestRoot(int step, int degree) const {
        int best = degree;
        for (int octave = -2; octave <= 2; ++octave) {
            if (std::abs(degree + 7 * octave - step) < std::abs(best - step)) best = degree + 7 * octave;
        }
        return best;
    }

    int nearestChordStep(int step, int degree) const {
        int best = step, bestDistance = 99;
        for (int tone : chordSteps(degree)) {
            for (int octave = -2; octave <= 2; ++octave) {
                const int candidate = tone % 7 + 7 * octave;
                if (std::abs(candidate - step) < bestDistance) {
                    best = candidate;
                    bestDistance = std::abs(candidate - step);
                }
            }
        }
        return best;
    }

    // Strong beats land on a chord tone near the last note; weak ones move by step.
    int nextStep(int step, int degree, bool strong, int centre, Shuffle& shuffle) const {
        if (strong) {
            const int target = std::clamp(step + shuffle.below(3) - 1, centre - 4, centre + 5);
            const int landing = nearestChordStep(target, degree);
            // Moving on keeps the line alive; a repeated note only now and then.
            if (landing != step || shuffle.below(4) == 0) return landing;
            return nearestChordStep(target + (target > centre ? -2 : 2), degree);
        }
        int move = shuffle.below(5) - 2;  // -2..2
        if (move == 0) move = step > centre ? -1 : 1;
        if (std::abs(step + move - centre) > 5) move = -move;
        return step + move;
    }

    void finalChord(int bar) {
        const std::uint32_t start = barStart(bar);
        const std::uint32_t length = 2 * barTicks();
        for (int step : {0, 2, 4}) pad_.note(start, length, kPad, keyOfStep(step) - 12, 48);
        bass_.note(start, length, kBass, piece_.tonic - 24, 64);
        melody_.note(start, length, kMelody, piece_.tonic, 62);
        pattern_.note(start, length / 2, kPattern, piece_.tonic - 12, 44);
        // A silent tail so the reverb can ring before the piece reports its end.
        conductor_.marker(start + length + barTicks(), "End");
    }

    const PieceDescription& piece_;
    std::array<int, 7> scale_;
    MidiTrack conductor_, melody_, pattern_, pad_, bass_, percussion_;
};

const PieceDescription kPieces[] = {
    // Morning light: D major, unhurried 4/4, flute over piano and strings.
    {"Morning Light", 88, 4, 74, 2, false, {0, 4, 5, 3}, {3, 0, 1, 4}, false, {73, 0, 48, 32},
     {0, 1, 2, 3, 2, 1, 0, 2}, false, 11},
    // Quiet garden: A minor waltz, clarinet over nylon guitar and a warm pad.
    {"Quiet Garden", 69, 3, 69, 0, true, {0, 5, 2, 6}, {3, 6, 2, 5}, false, {71, 24, 89, 35},
     {0, 1, 2, 3, 2, 1}, false, 23},
    // Evening tide: E-flat major, gentle 4/4 with sevenths, electric piano over harp and choir.
    {"Evening Tide", 96, 4, 75, -3, false, {0, 5, 1, 4}, {3, 2, 1, 4}, true, {4, 46, 52, 33},
     {0, -1, 2, 1, 3, -1, 2, 4}, true, 37},
};

bool writeMusic(const AssetContext& context) {
    for (int number = 0; number < 3; ++number) {
        Composer composer(kPieces[number]);
        const auto path = context.outDir / "Midi" / (std::to_string(number) + ".mid");
        if (!writeFile(path, composer.compose())) return false;
    }
    return true;
}

AssetStepRegistration registration{{"music", &writeMusic}};

}  // namespace
}  // namespace assetgen::sound
