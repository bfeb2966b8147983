// Flowers: blossoms with shaded petals over a soft, out-of-focus garden.
#include "photos/PhotoPainters.h"

#include <array>

namespace photos {
namespace {

struct Blossom {
    double u, v, radius, turn;
    int petals;
    Colour inner, outer, centre;
};

}  // namespace

void paintFlowers(Canvas& canvas, int variant) {
    const uint32_t seed = 7000u + uint32_t(variant) * 29u;
    Sequence random(seed);
    const double aspect = canvas.aspect();
    const Colour petalColours[][2] = {
        {rgb(0xB0105A), rgb(0xFF8FC0)}, {rgb(0xD35400), rgb(0xFFD37A)}, {rgb(0x5B2C83), rgb(0xC9A0F0)},
        {rgb(0xC0C8D0), rgb(0xFFFFFF)}, {rgb(0xA00010), rgb(0xFF5050)}, {rgb(0x1F4FA0), rgb(0x9CC8FF)},
    };
    // The remainder must match the six rows above.
    const auto& scheme = petalColours[variant % 6];
    // Background: blurred foliage and light spots.
    const Colour leafDark = variant % 2 ? rgb(0x16301A) : rgb(0x23381E);
    const Colour leafLight = variant % 2 ? rgb(0x5F8F3A) : rgb(0x8FA860);
    std::vector<Blossom> blossoms;
    const int count = 1 + variant % 3;
    for (int i = 0; i < count; ++i) {
        Blossom b;
        // A single blossom, which occurs when variant % 3 is 0, is placed large and central
        // without using draws for its position or size.
        b.radius = count == 1 ? 0.42 : random.range(0.22, 0.32);
        b.u = count == 1 ? 0.5 : random.range(0.25, 0.75);
        // Each blossom gets its own slot down the picture and moves only within the slot's first
        // half. With three blossoms, i = 1 and a draw of 0.5, the factor is 0.2 + 0.6 * 1.25 / 3 =
        // 0.45.
        b.v = count == 1 ? aspect * 0.45 : aspect * (0.2 + 0.6 * (i + random.next() * 0.5) / count);
        b.turn = random.range(0, 6.3);
        // For draws from 0 up to 1, odd variants get 5 to 8 petals and even ones 5, 7, 9 or 11.
        b.petals = 5 + int(random.next() * 4) * (variant % 2 ? 1 : 2);
        b.inner = scheme[0] * random.range(0.85, 1.05);
        b.outer = scheme[1];
        b.centre = variant % 3 ? rgb(0xF5C518) : rgb(0x3A2410);
        blossoms.push_back(b);
    }
    std::vector<std::array<double, 3>> spots(14);
    for (auto& s : spots) s = {random.next(), random.next() * aspect, random.range(0.04, 0.12)};

    canvas.fill([&](double u, double v) {
        Colour colour = mix(leafDark, leafLight, fbm(u * 2.5, v * 2.5, seed, 4));
        for (const auto& s : spots) {
            const double d = std::sqrt((u - s[0]) * (u - s[0]) + (v - s[1]) * (v - s[1]));
            colour = mix(colour, mix(leafLight, rgb(0xFFF6D0), 0.5), 0.35 * smoothstep(s[2], s[2] * 0.8, d));
        }
        // Stems have a loop of their own ahead of the blossoms, so no stem crosses a flower head.
        for (const Blossom& b : blossoms) {
            // Stem below the flower.
            if (v > b.v && std::abs(u - b.u - 0.03 * std::sin((v - b.v) * 6)) < 0.012)
                colour = mix(rgb(0x2D5A1E), rgb(0x4F8A2E), 0.5 + 0.5 * std::sin(v * 40));
        }
        for (const Blossom& b : blossoms) {
            const double du = u - b.u, dv = v - b.v;
            const double r = std::sqrt(du * du + dv * dv) / b.radius;
            if (r > 1.05) continue;
            const double angle = std::atan2(dv, du) + b.turn;
            // The absolute cosine peaks once per petal. It also repeats over a full turn for odd
            // petal counts, so there is no seam where atan2 jumps from pi to -pi.
            const double lobe = std::abs(std::cos(angle * b.petals / 2));
            // The rim lies between 0.4 of the radius in the notches and 1.0 at the petal tips,
            // which is why the skip at 1.05 cuts nothing off.
            const double edge = 0.4 + 0.6 * std::pow(lobe, 0.7);
            if (r < edge) {
                const double along = r / edge;
                Colour petal = mix(b.inner, b.outer, smoothstep(0.1, 0.9, along));
                petal = petal * (0.75 + 0.25 * lobe);                                    // fold shading
                petal = petal * (1 - 0.15 * std::pow(std::abs(std::sin(angle * b.petals * 3)), 20));  // veins
                // The last 4% before the rim fades into what is already painted, which softens the
                // outline.
                colour = mix(colour, petal, smoothstep(1.0, 0.96, along));
            }
            if (r < 0.2) {
                const double seedDots = valueNoise(u * 260, v * 260, seed + 3u);
                Colour centre = b.centre * (0.7 + 0.5 * seedDots) * (1 - 0.4 * r / 0.2);
                colour = mix(colour, centre, smoothstep(0.2, 0.17, r));
            }
        }
        return colour;
    });
}

}  // namespace photos
