#pragma once
// Small building blocks for the effects: tones with envelopes, filtered noise,
// and the final touch that fades the ends and sets the peak level.
#include <cstdint>
#include <vector>

namespace assetgen::sound {

using Signal = std::vector<double>;

Signal silence(double seconds);
std::size_t sampleAt(double seconds);

// Adds a sine partial starting at `start`, with an attack and an exponential decay.
struct Tone {
    double start = 0;
    double hertz = 440;
    double amplitude = 1;
    double attack = 0.005;
    double decay = 0.3;    // time constant of the exponential tail, seconds
    double length = 0.5;   // the partial stops (with a short fade) after this
    double glide = 0;      // pitch change in octaves over the length
};
void addTone(Signal& signal, const Tone& tone);

// A note made of a fundamental and its harmonics, harmonic k weighted by weights[k-1].
void addNote(Signal& signal, Tone tone, const std::vector<double>& weights);

// Noise through a resonant band-pass whose centre moves from `fromHertz` to
// `toHertz`, shaped by a rise-and-fall envelope peaking at `peakAt` (0..1).
struct Swoosh {
    double start = 0;
    double length = 0.5;
    double fromHertz = 400;
    double toHertz = 3000;
    double amplitude = 1;
    double peakAt = 0.5;
    double resonance = 0.3;  // 0..1, higher is narrower
    std::uint32_t seed = 1;
};
void addSwoosh(Signal& signal, const Swoosh& swoosh);

// Short fades at both ends, peak scaled to `peakDbfs`, rounded to 16-bit.
std::vector<std::int16_t> finish(Signal signal, double peakDbfs = -3.0, double fadeIn = 0.002, double fadeOut = 0.015);

// A reproducible pseudo-random stream for noise and sparkles.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed) {}
    double next();  // -1..1
private:
    std::uint32_t state_;
};

}  // namespace assetgen::sound
