/*
 * Builds sound effects as mono sequences of doubles at kEffectRate and turns them into 16-bit
 * samples. A caller makes a buffer with silence, which fixes its length, then lets addTone,
 * addNote and addSwoosh mix into it. These add to what is already there, so sounds may overlap.
 * finish comes last: it fades its own copy and scales it to the wanted peak, so amplitudes given
 * earlier matter only in relation to each other.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>

#include "sound/WavWriter.h"

namespace assetgen::sound {
namespace {

constexpr double kTwoPi = 6.283185307179586;

double secondsOf(std::size_t index) { return static_cast<double>(index) / kEffectRate; }

// Sounds never grow past the length their recipe set; tails are cut and faded.
std::size_t clippedCount(const Signal& signal, std::size_t first, std::size_t count) {
    // The test comes before the subtraction because both are unsigned: a start past the end would
    // wrap to a huge count.
    return first >= signal.size() ? 0 : std::min(count, signal.size() - first);
}

// Raised-cosine ramp 0..1 over `width` seconds.
double ramp(double t, double width) {
    // A width of zero means no ramp at all, and returning here also avoids dividing by it.
    if (width <= 0 || t >= width) return 1.0;
    if (t <= 0) return 0.0;
    return 0.5 - 0.5 * std::cos(kTwoPi * 0.5 * t / width);
}

}  // namespace

Signal silence(double seconds) { return Signal(sampleAt(seconds), 0.0); }

// Negative times count as 0, and the rest round to the nearest sample: 0.5 s is sample 22050.
std::size_t sampleAt(double seconds) { return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kEffectRate)); }

void addTone(Signal& signal, const Tone& tone) {
    const std::size_t first = sampleAt(tone.start);
    const std::size_t count = clippedCount(signal, first, sampleAt(tone.length));
    constexpr double kTailFade = 0.01;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = secondsOf(i);
        // The glide is exponential: 440 Hz with a glide of 1 reaches about 622 Hz halfway and 880
        // Hz at the end.
        const double hertz = tone.hertz * std::pow(2.0, tone.glide * t / tone.length);
        // Summing the phase step by step keeps the wave continuous while the pitch moves;
        // computing it from t and the current hertz would bend the pitch wrongly.
        phase += kTwoPi * hertz / kEffectRate;
        // The decay waits for the attack to finish, then falls to about 37% after each `decay`
        // seconds.
        double envelope = ramp(t, tone.attack) * std::exp(-std::max(0.0, t - tone.attack) / tone.decay);
        // Measured from the tone's own length, so a tone cut off by the end of the buffer relies
        // on the fade-out in finish instead.
        envelope *= ramp(tone.length - t, kTailFade);
        signal[first + i] += tone.amplitude * envelope * std::sin(phase);
    }
}

void addNote(Signal& signal, Tone tone, const std::vector<double>& weights) {
    const double fundamental = tone.hertz;
    const double amplitude = tone.amplitude;
    const double decay = tone.decay;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        tone.hertz = fundamental * static_cast<double>(k + 1);
        // Stops at 19845 Hz, short of the 22050 Hz limit where partials fold back as false tones.
        // Harmonics only rise, so the rest can be skipped: a 4000 Hz note keeps four.
        if (tone.hertz > kEffectRate * 0.45) break;
        tone.amplitude = amplitude * weights[k];
        tone.decay = decay / (1.0 + 0.35 * static_cast<double>(k));  // upper harmonics die first
        addTone(signal, tone);
    }
}

void addSwoosh(Signal& signal, const Swoosh& swoosh) {
    const std::size_t first = sampleAt(swoosh.start);
    const std::size_t count = clippedCount(signal, first, sampleAt(swoosh.length));
    NoiseSource noise(swoosh.seed);
    double low = 0, band = 0;  // state-variable filter
    // Resonance 0.3 gives a damping of 1.4. The clamp leaves at least 0.1, so it never reaches
    // zero.
    const double damping = 2.0 * (1.0 - std::clamp(swoosh.resonance, 0.0, 0.95));
    for (std::size_t i = 0; i < count; ++i) {
        // Uses the clipped count, so a swoosh that meets the end of the buffer still completes its
        // sweep and envelope there.
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        // Equal time per octave: from 400 to 3000 Hz the midpoint is about 1095 Hz, not 1700. Both
        // ends must be above zero.
        const double hertz = swoosh.fromHertz * std::pow(swoosh.toHertz / swoosh.fromHertz, progress);
        const double f = 2.0 * std::sin(kTwoPi * 0.5 * std::min(hertz, kEffectRate * 0.2) / kEffectRate);
        const double high = noise.next() - low - damping * band;
        band += f * high;
        low += f * band;
        // Quarter waves up and down, squared below for a soft start and end. A peakAt of 0 or 1
        // skips the branch that would divide by zero.
        const double envelope = progress < swoosh.peakAt
                                    ? std::sin(kTwoPi * 0.25 * progress / swoosh.peakAt)
                                    : std::cos(kTwoPi * 0.25 * (progress - swoosh.peakAt) / (1.0 - swoosh.peakAt));
        signal[first + i] += swoosh.amplitude * envelope * envelope * band;
    }
}

std::vector<std::int16_t> finish(Signal signal, double peakDbfs, double fadeIn, double fadeOut) {
    const double length = secondsOf(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = secondsOf(i);
        // Taking one sample off puts the last sample at the bottom of the fade.
        signal[i] *= ramp(t, fadeIn) * ramp(length - t - 1.0 / kEffectRate, fadeOut);
    }
    // Measured after the fades, so a loud click they remove does not hold the level down.
    double peak = 0;
    for (double value : signal) peak = std::max(peak, std::abs(value));
    // At -3 dBFS the loudest sample becomes about 23197. A silent signal gets scale 0 instead of a
    // division by zero.
    const double scale = peak > 0 ? std::pow(10.0, peakDbfs / 20.0) * 32767.0 / peak : 0.0;
    std::vector<std::int16_t> samples(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(std::clamp(std::lround(signal[i] * scale), -32767L, 32767L));
    }
    return samples;
}

double NoiseSource::next() {
    // Unsigned wrap-around is part of the generator, so a seed gives the same stream on each
    // platform.
    state_ = state_ * 1664525u + 1013904223u;
    // Keeps the upper 24 bits, as the low bits of such a generator repeat soonest. The result runs
    // from -1 to just below 1.
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
}

}  // namespace assetgen::sound
