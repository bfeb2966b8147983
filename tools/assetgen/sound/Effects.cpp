// The ten sound effects, wav/0.wav ... wav/9.wav, one per game event:
// 0 click, 1 match, 2 match that peels a layer, 3 indicator full / bonus done,
// 4 level caption, 5 game over, 6 bonus count-down step, 7 slide, 8 catchlight
// sparkle, 9 low-indicator warning.
#include <cmath>
#include <functional>
#include <string>

#include "AssetStep.h"
#include "sound/Synth.h"
#include "sound/WavWriter.h"

namespace assetgen::sound {
namespace {

double pitch(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

const std::vector<double> kBellHarmonics = {1.0, 0.0, 0.35, 0.0, 0.12};
const std::vector<double> kSoftHarmonics = {1.0, 0.3, 0.12, 0.05};
const std::vector<double> kBrassHarmonics = {1.0, 0.7, 0.5, 0.35, 0.25, 0.15, 0.1, 0.06};

// A bell: sine partials in the inharmonic ratios of a struck bar.
void addBell(Signal& signal, double start, double hertz, double amplitude, double decay) {
    const double ratios[] = {1.0, 2.76, 5.40};
    const double weights[] = {1.0, 0.32, 0.12};
    for (int k = 0; k < 3; ++k) {
        addTone(signal, {start, hertz * ratios[k], amplitude * weights[k], 0.002, decay / (1 + k), decay * 5});
    }
}

// 0: a soft, short click: a tiny knock of low noise and a quick tone.
Signal click() {
    Signal s = silence(0.06);
    addSwoosh(s, {0.0, 0.03, 2500, 1200, 0.8, 0.08, 0.2, 11});
    addTone(s, {0.0, 1800, 0.5, 0.001, 0.008, 0.05});
    addTone(s, {0.0, 900, 0.35, 0.001, 0.012, 0.05});
    return s;
}

// 1: a bright chime for a match.
Signal matchChime() {
    Signal s = silence(0.55);
    addBell(s, 0.0, pitch(88), 1.0, 0.16);   // E7
    addBell(s, 0.05, pitch(93), 0.7, 0.14);  // A7
    return s;
}

// 2: a richer chime when a layer peels: a quick rising arpeggio of bells.
Signal peelChime() {
    Signal s = silence(0.9);
    const double notes[] = {81, 85, 88, 93};  // A major, up to A7
    for (int i = 0; i < 4; ++i) {
        addBell(s, 0.055 * i, pitch(notes[i]), 0.8 + 0.1 * i, 0.22);
        addNote(s, {0.055 * i, pitch(notes[i] - 12), 0.25, 0.003, 0.25, 0.8}, kSoftHarmonics);
    }
    return s;
}

// 3: a short fanfare: three quick notes and a held chord, brass-like.
Signal fanfare() {
    Signal s = silence(0.95);
    const double run[] = {67, 72, 76};  // G4 C5 E5
    for (int i = 0; i < 3; ++i) addNote(s, {0.1 * i, pitch(run[i]), 0.7, 0.012, 0.25, 0.14}, kBrassHarmonics);
    for (double note : {72.0, 76.0, 79.0, 84.0}) {
        addNote(s, {0.3, pitch(note), 0.45, 0.02, 0.4, 0.65}, kBrassHarmonics);
    }
    return s;
}

// 4: a level caption sweeping in: a rising airy swoosh.
Signal captionSwoosh() {
    Signal s = silence(0.6);
    addSwoosh(s, {0.0, 0.6, 350, 4500, 1.0, 0.65, 0.55, 44});
    addSwoosh(s, {0.05, 0.5, 700, 6000, 0.5, 0.7, 0.7, 45});
    return s;
}

// 5: the end of a game: a slow, falling cadence ending on the tonic.
Signal gameOverCadence() {
    Signal s = silence(1.9);
    struct Step {
        double start;
        double notes[3];
    };
    const Step steps[] = {{0.0, {67, 71, 74}}, {0.38, {65, 69, 72}}, {0.76, {60, 64, 67}}};  // G, F, C
    for (const Step& step : steps) {
        const double length = step.start < 0.7 ? 0.5 : 1.1;
        for (double note : step.notes) addNote(s, {step.start, pitch(note), 0.45, 0.02, length * 0.6, length}, kSoftHarmonics);
        addNote(s, {step.start, pitch(step.notes[0] - 24), 0.5, 0.02, length * 0.6, length}, kSoftHarmonics);
    }
    return s;
}

// 6: one bonus tick: short and high, like a small wood block.
Signal bonusTick() {
    Signal s = silence(0.07);
    addTone(s, {0.0, 2400, 1.0, 0.001, 0.012, 0.07});
    addTone(s, {0.0, 3600, 0.4, 0.001, 0.007, 0.05});
    addSwoosh(s, {0.0, 0.01, 5000, 3000, 0.3, 0.1, 0.3, 66});
    return s;
}

// 7: a menu or dialog sliding: a soft falling swish.
Signal slideSwish() {
    Signal s = silence(0.35);
    addSwoosh(s, {0.0, 0.35, 2800, 600, 1.0, 0.35, 0.45, 77});
    return s;
}

// 8: a catchlight sweep: a scatter of tiny high pings.
Signal sparkle() {
    Signal s = silence(0.7);
    NoiseSource random(88);
    const double scale[] = {84, 88, 91, 93, 96, 100};  // C major pentatonic, high
    for (int i = 0; i < 9; ++i) {
        const double start = 0.045 * i + 0.01 * random.next();
        const int pick = static_cast<int>((random.next() + 1.0) * 2.999);
        addBell(s, std::max(0.0, start), pitch(scale[pick + (i > 4 ? 2 : 0)]), 0.5 - 0.03 * i, 0.08);
    }
    return s;
}

// 9: the low-indicator warning: a gentle beep with room after it, so that
// the beeps, repeated back to back, pulse rather than drone.
Signal warningBeep() {
    Signal s = silence(0.5);
    addNote(s, {0.0, pitch(81), 1.0, 0.015, 0.5, 0.2}, {1.0, 0.15, 0.05});
    return s;
}

bool writeEffects(const AssetContext& context) {
    const std::function<Signal()> recipes[] = {click,           matchChime, peelChime, fanfare, captionSwoosh,
                                               gameOverCadence, bonusTick,  slideSwish, sparkle, warningBeep};
    for (int id = 0; id < 10; ++id) {
        const auto path = context.outDir / "wav" / (std::to_string(id) + ".wav");
        const double fadeOut = id == 0 || id == 6 ? 0.004 : 0.02;
        if (!writeFile(path, encodeWav(finish(recipes[id](), -3.0, 0.001, fadeOut)))) return false;
    }
    return true;
}

AssetStepRegistration registration{{"sound-effects", &writeEffects}};

}  // namespace
}  // namespace assetgen::sound
