// Landscapes: mountain ranges, seas, cloud skies and dunes.
#include "photos/PhotoPainters.h"

namespace photos {
namespace {

struct SkyPalette {
    Colour top, horizon, sun, haze, land;
};

// The painters enter this table at different offsets (0 for mountains, 2 for seas, 4 for skies),
// so one variant number gives three different moods: variant 0 takes dawn, dusk and violet
// evening. The remainders there rely on six rows.
const SkyPalette skyPalettes[] = {
    {rgb(0x1B3A6B), rgb(0xF6B26B), rgb(0xFFF1C9), rgb(0xC98E7A), rgb(0x2E3B2F)},  // dawn
    {rgb(0x2F6DB5), rgb(0xBFD9F0), rgb(0xFFFFF0), rgb(0x9DB8D0), rgb(0x3C5A34)},  // clear day
    {rgb(0x2B1E4A), rgb(0xF28C6B), rgb(0xFFE0A0), rgb(0x8E5B7A), rgb(0x261C2E)},  // dusk
    {rgb(0x0F4C5C), rgb(0xE8D8A8), rgb(0xFFF8E0), rgb(0x88A8A0), rgb(0x29403A)},  // teal morning
    {rgb(0x4A2A6A), rgb(0xFF9F5A), rgb(0xFFE8B0), rgb(0xB0708A), rgb(0x3A2035)},  // violet evening
    {rgb(0x6A8FB8), rgb(0xE6ECF2), rgb(0xFFFFFF), rgb(0xB8C6D4), rgb(0x56606A)},  // winter
};

Colour skyColour(const SkyPalette& p, double v, double horizon, double u, double sunU, double sunV) {
    // The clamp is needed before the fractional power, which has no real result for a negative
    // base. It also lets callers pass heights above the picture or below the horizon, as lake
    // reflections can.
    const double t = std::pow(clamp01(v / horizon), 1.6);
    Colour sky = mix(p.top, p.horizon, t);
    const double dx = u - sunU, dy = v - sunV;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // The glow adds 35% of the sun colour at the centre and has faded to about 4% at a distance of
    // 0.3.
    sky = sky + p.sun * (0.35 * std::exp(-distance * 7));
    if (distance < 0.06) sky = mix(sky, p.sun, smoothstep(0.06, 0.05, distance));
    return sky;
}

}  // namespace

// Each pixel is resolved by asking which range covers it, and falls back to the sky when none
// does. The lake reuses the same two lookups with a mirrored height, so its reflection matches the
// scene above.
void paintMountains(Canvas& canvas, int variant) {
    const SkyPalette& p = skyPalettes[variant % 6];
    const uint32_t seed = 1000u + uint32_t(variant) * 77u;
    const double aspect = canvas.aspect();
    const double horizon = aspect * (0.42 + 0.05 * (variant % 3));
    const double sunU = 0.25 + 0.5 * hash01(variant, 1, seed), sunV = horizon * 0.55;
    const bool lake = variant % 2 == 0;
    const double lakeTop = aspect * 0.80;
    constexpr int layers = 5;
    canvas.fill([&](double u, double v) {
        auto terrainAt = [&](double uu, double vv, Colour& out) {
            // Layer 4 is the nearest. Searching from there and stopping at the first hit hides the
            // ranges behind without painting them.
            for (int layer = layers - 1; layer >= 0; --layer) {
                // Near layers are lower, darker and rougher.
                const double base = horizon + aspect * 0.07 * layer;
                // Far ranges get sharp ridged peaks, near ones rolling hills.
                const double x = uu * (2.0 + layer * 0.7) + layer * 13.0;
                const double soft = fbm(x, layer * 5.0, seed + uint32_t(layer));
                // Folding the noise around its midpoint makes a crease: 0.5 becomes a crest of 1,
                // while 0.3 and 0.7 both give 0.6. Squaring it below narrows the crest further.
                const double sharp = 1.0 - std::abs(2.0 * fbm(x * 0.8, layer * 7.0, seed + 60u + uint32_t(layer)) - 1.0);
                const double peak = layer <= 1 ? 0.35 * soft + 0.65 * sharp * sharp : soft;
                // Relief shrinks from 0.22 of the aspect for the farthest range to 0.10 for the
                // nearest.
                const double amplitude = aspect * (0.22 - 0.03 * layer);
                // v grows downwards, so a higher peak means a smaller ridge value, and the range
                // covers everything from there down.
                const double ridge = base - amplitude * peak;
                if (vv >= ridge) {
                    // Fog runs from 1 on the farthest layer to 0 on the nearest; layer 2 gets 0.5,
                    // which blends in 40% haze.
                    const double fog = 1.0 - double(layer) / (layers - 1);
                    const double shade = fbm(uu * 18 + layer, vv * 18, seed + 50u, 3);
                    Colour rock = mix(p.land, p.haze, fog * 0.8);
                    rock = rock * (0.8 + 0.35 * shade);
                    // Snow caps above a ragged snow line on the far, high peaks.
                    const double snowLine = base - amplitude * (0.62 + 0.12 * valueNoise(uu * 30, vv * 10, seed + 70u));
                    // Variants with remainder 1 stay free of snow.
                    if (layer <= 1 && variant % 3 != 1 && vv < snowLine)
                        rock = mix(rock, rgb(0xF4F6FA) * (0.85 + 0.15 * shade), 0.85);
                    out = rock;
                    return true;
                }
            }
            return false;
        };
        Colour colour;
        if (lake && v > lakeTop) {
            // The height is reflected about the waterline: with lakeTop at 0.80 of the aspect, a
            // pixel at 0.90 looks up the scene at 0.70. The sine shifts the lookup by at most
            // 0.004, which gives the ripples.
            const double mirrored = 2 * lakeTop - v + 0.004 * std::sin(v * 300 + fbm(u * 10, v * 40, seed) * 6);
            if (!terrainAt(u, mirrored, colour)) colour = skyColour(p, mirrored, horizon, u, sunU, sunV);
            return mix(colour * 0.8, p.top * 0.6, smoothstep(lakeTop, aspect, v) * 0.5);
        }
        if (terrainAt(u, v, colour)) return colour;
        Colour sky = skyColour(p, v, horizon, u, sunU, sunV);
        // The higher frequency in v than in u stretches the clouds into flat bands.
        const double cloud = smoothstep(0.55, 0.8, fbm(u * 3, v * 8, seed + 9u));
        return mix(sky, mix(p.horizon, rgb(0xFFFFFF), 0.6), cloud * 0.6);
    });
}

void paintSea(Canvas& canvas, int variant) {
    const SkyPalette& p = skyPalettes[(variant + 2) % 6];
    const uint32_t seed = 2000u + uint32_t(variant) * 91u;
    const double aspect = canvas.aspect();
    const double horizon = aspect * (0.38 + 0.04 * (variant % 4));
    // Placed 0.12 above the horizon, the sun's disc of radius 0.06 clears the water. The glitter
    // path further down reuses sunU to stay beneath it.
    const double sunU = 0.3 + 0.4 * hash01(variant, 2, seed), sunV = horizon - 0.12;
    const Colour deep = mix(p.top, rgb(0x06283D), 0.5);
    const bool beach = variant % 3 == 0;
    canvas.fill([&](double u, double v) {
        if (v < horizon) {
            Colour sky = skyColour(p, v, horizon, u, sunU, sunV);
            const double cloud = smoothstep(0.5, 0.85, fbm(u * 2.5, v * 9, seed));
            return mix(sky, mix(p.haze, p.sun, 0.3), cloud * 0.7);
        }
        const double depth = (v - horizon) / (aspect - horizon);  // 0 at the horizon
        if (beach) {
            // The shoreline is measured in depth, not in v, so it keeps its place between horizon
            // and lower edge when the horizon moves with the variant.
            const double shore = 0.72 + 0.05 * std::sin(u * 9 + variant) + 0.03 * fbm(u * 8, 1, seed);
            if (depth > shore) {
                const Colour sand = mix(rgb(0xE8D2A0), rgb(0xC9A66B), fbm(u * 40, v * 40, seed + 3u, 3));
                // The edges are given in falling order: sand is fully wet at the shoreline and dry
                // 0.06 further down.
                const double wet = smoothstep(shore + 0.06, shore, depth);
                return mix(sand, sand * 0.7, wet);
            }
            if (depth > shore - 0.03) return rgb(0xF4F8FA);  // foam line
        }
        // The factor falls from about 267 at the horizon to about 35 at the lower edge, so waves
        // crowd together in the distance.
        const double frequency = 40 / (0.15 + depth);
        const double wave = std::sin(v * frequency + fbm(u * 6, v * 30, seed + 5u) * 8) * 0.5 + 0.5;
        Colour sea = mix(mix(p.horizon, p.top, 0.5) * 0.8, deep, smoothstep(0, 0.6, depth));
        sea = sea * (0.85 + 0.25 * wave);
        // The sun's path of glitter widens towards the viewer.
        const double path = std::exp(-std::pow((u - sunU) / (0.04 + 0.25 * depth), 2));
        // Multiplying by the wave confines the sparks to crests, since the product must exceed
        // 0.55 to show at all.
        const double glitter = smoothstep(0.55, 0.8, valueNoise(u * 120, v * 400, seed + 7u) * wave);
        // The clamp matters because path and glitter together can reach 1.35.
        return mix(sea, p.sun, clamp01(path * (0.35 + glitter)));
    });
}

// The layers are mixed from back to front: gradient, high clouds, then the low deck, which covers
// the high one where both are dense.
void paintSky(Canvas& canvas, int variant) {
    const SkyPalette& p = skyPalettes[(variant + 4) % 6];
    const uint32_t seed = 3000u + uint32_t(variant) * 57u;
    const double aspect = canvas.aspect();
    const double groundTop = aspect * 0.88;
    canvas.fill([&](double u, double v) {
        // The second noise coordinate is constant, so each column has a single ground height and
        // the silhouette has no holes. The smoothstep lets the taller bumps rise only where the
        // noise exceeds 0.6.
        const double ground = groundTop - 0.03 * fbm(u * 10, 0, seed + 4u) - 0.06 * smoothstep(0.6, 0.9, valueNoise(u * 25, 0, seed + 8u));
        if (v > ground) return p.land * 0.6;  // silhouetted trees and fields
        const double t = clamp01(v / groundTop);
        Colour sky = mix(p.top, p.horizon, t * t);
        // Two decks of clouds, lit from below near the horizon.
        const double high = smoothstep(0.45, 0.75, fbm(u * 2 + v * 0.5, v * 6, seed));
        const double low = smoothstep(0.5, 0.7, fbm(u * 3.5, v * 3, seed + 20u));
        const Colour lit = mix(p.sun, p.horizon, 0.4);
        const Colour shade = mix(p.top, p.haze, 0.5);
        // The high clouds are an even mix of lit and shaded colour at the top and fully lit at
        // groundTop.
        sky = mix(sky, mix(lit, shade, 0.5 - 0.5 * t), high * 0.7);
        sky = mix(sky, mix(shade, lit, fbm(u * 8, v * 8, seed + 30u)), low * 0.85);
        return sky;
    });
}

void paintDunes(Canvas& canvas, int variant) {
    const uint32_t seed = 4000u + uint32_t(variant) * 33u;
    const double aspect = canvas.aspect();
    const double horizon = aspect * 0.40;
    // These four colours switch on the same test, so sky and sand stay matched.
    const Colour top = variant % 2 ? rgb(0x3D6FB0) : rgb(0x7A3E6E);
    const Colour low = variant % 2 ? rgb(0xF0D9A8) : rgb(0xF7A25A);
    const Colour sandLight = variant % 2 ? rgb(0xF2C078) : rgb(0xE88A4C);
    const Colour sandShade = variant % 2 ? rgb(0x9A5B2E) : rgb(0x5E2A3C);
    canvas.fill([&](double u, double v) {
        if (v < horizon) {
            const double t = v / horizon;
            Colour sky = mix(top, low, t * t);
            const double dx = u - 0.7, dy = v - horizon * 0.7;
            const double d = std::sqrt(dx * dx + dy * dy);
            return mix(sky, rgb(0xFFF4D8), smoothstep(0.075, 0.065, d) + 0.3 * std::exp(-d * 10));
        }
        // Ridged dune field: the slope facing the sun is light, the other in shadow.
        const double depth = (v - horizon) / (aspect - horizon);
        // The scale falls from 9 at the horizon to 3 at the lower edge, which makes near dunes
        // wider; the noise bends their crests.
        const double x = u * (3 + 6 * (1 - depth)) + fbm(u * 2, v * 4, seed) * 2;
        const double phase = x + v * 14 + variant;
        const double ridge = phase - std::floor(phase);
        // Light rises over the first quarter of each dune, holds until 0.55 and falls to zero at
        // 1. Both ends being dark hides the jump where the fraction wraps round.
        const double lightness = smoothstep(0.0, 0.25, ridge) * smoothstep(1.0, 0.55, ridge);
        Colour sand = mix(sandShade, sandLight, 0.25 + 0.75 * lightness);
        sand = sand * (0.92 + 0.12 * valueNoise(u * 200, v * 60, seed + 1u));
        // At the horizon the sand is half mixed with the low sky colour; the haze is gone at a
        // depth of 0.25.
        return mix(mix(low, sand, 0.5), sand, smoothstep(0, 0.25, depth));
    });
}

}  // namespace photos
