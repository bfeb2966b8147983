#pragma once
// Drawing helpers for the reward photos: a floating-point RGB canvas, value
// noise and colour mixing. Everything is plain arithmetic on integers and
// doubles with no library randomness, so the same build always paints the
// same pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace photos {

struct Colour {
    double r = 0, g = 0, b = 0;
};

inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour operator*(Colour a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Colour mix(Colour a, Colour b, double t) { return a * (1 - t) + b * t; }
inline Colour rgb(uint32_t hex) {
    return {double((hex >> 16) & 255) / 255, double((hex >> 8) & 255) / 255, double(hex & 255) / 255};
}

inline double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
inline double smoothstep(double edge0, double edge1, double x) {
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// Colour from a cosine palette: a + b cos(2 pi (c t + d)), per channel.
inline Colour cosinePalette(double t, Colour a, Colour b, Colour c, Colour d) {
    constexpr double tau = 6.283185307179586;
    return {a.r + b.r * std::cos(tau * (c.r * t + d.r)), a.g + b.g * std::cos(tau * (c.g * t + d.g)),
            a.b + b.b * std::cos(tau * (c.b * t + d.b))};
}

inline uint32_t hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

inline double hash01(int x, int y, uint32_t seed) {
    return double(hash(uint32_t(x) * 73856093u ^ hash(uint32_t(y) * 19349663u ^ seed))) / 4294967296.0;
}

// Smooth value noise in 0..1.
inline double valueNoise(double x, double y, uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    const double c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Fractal sum of octaves, about 0..1.
inline double fbm(double x, double y, uint32_t seed, int octaves = 5) {
    double sum = 0, amplitude = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + uint32_t(i) * 101u);
        norm += amplitude;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 9.7;
        amplitude *= 0.5;
    }
    return sum / norm;
}

// Deterministic sequence for scattering things (stars, windows, petals).
class Sequence {
public:
    explicit Sequence(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double next() {
        state_ = hash(state_ + 0x9E3779B9u);
        return double(state_) / 4294967296.0;
    }
    double range(double low, double high) { return low + (high - low) * next(); }

private:
    uint32_t state_;
};

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * size_t(height)) {}
    int width() const { return width_; }
    int height() const { return height_; }
    Colour& at(int x, int y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
    const Colour& at(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

    // Calls paint(u, v) for every pixel, u across 0..1, v down 0..1 (in width units: v runs to height/width).
    template <typename Paint>
    void fill(Paint paint) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                at(x, y) = paint((x + 0.5) / width_, (y + 0.5) / width_);
    }
    // Alpha-blends colour over the pixel.
    void blend(int x, int y, Colour colour, double alpha) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        at(x, y) = mix(at(x, y), colour, clamp01(alpha));
    }
    double aspect() const { return double(height_) / width_; }

    std::vector<uint8_t> toRgb() const {
        std::vector<uint8_t> bytes;
        bytes.reserve(pixels_.size() * 3);
        for (const Colour& c : pixels_)
            for (double v : {c.r, c.g, c.b}) bytes.push_back(uint8_t(std::lround(clamp01(v) * 255)));
        return bytes;
    }

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace photos
