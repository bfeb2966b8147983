// Night scenes: starry skies with the moon, northern lights, a city skyline.
#include "photos/PhotoPainters.h"

#include <array>

namespace photos {

void paintNight(Canvas& canvas, int variant) {
    const uint32_t seed = 8000u + uint32_t(variant) * 41u;
    Sequence random(seed);
    const double aspect = canvas.aspect();
    const int scene = variant % 3;  // 0 moon over hills, 1 northern lights, 2 city
    // The moon's position is drawn for every scene, though the northern lights don't use it.
    // Adding or removing a draw here would also change the skyline built from the same sequence.
    const double moonU = random.range(0.25, 0.75), moonV = aspect * random.range(0.15, 0.3);
    const double horizon = aspect * (scene == 2 ? 0.62 : 0.72);
    const Colour top = rgb(0x02030C), low = scene == 1 ? rgb(0x0B2A3A) : rgb(0x1C2750);

    // Buildings of the skyline: left edge, width, height, window seed.
    std::vector<std::array<double, 3>> buildings;
    // The row starts left of the picture so that its edge isn't bare. Each entry holds left edge,
    // width and height, and the next one starts after the previous width plus a gap, so buildings
    // don't overlap.
    for (double u = -0.02; u < 1.0;) {
        const double w = random.range(0.07, 0.16);
        buildings.push_back({u, w, random.range(0.08, 0.32)});
        u += w + random.range(0.0, 0.02);
    }
    canvas.fill([&](double u, double v) {
        const double t = clamp01(v / horizon);
        Colour sky = mix(top, low, t * t);
        // Stars: a few bright ones with a soft glow, many faint.
        const int cellX = int(u * 140), cellY = int(v * 140);
        // The hash gives one value per sky cell, and only cells above 0.985 light up. Brightness
        // grows from 0 to 0.9 over that remainder and fades towards the horizon.
        const double star = hash01(cellX, cellY, seed);
        if (star > 0.985) sky = sky + rgb(0xFFFFFF) * ((star - 0.985) * 60 * (1 - t));
        if (scene == 1) {
            // Curtains of light: bright at their lower hem, fading upwards.
            const double curtain = fbm(u * 3 + v * 0.8, 0.5, seed + 2u, 4);
            const double hem = aspect * (0.35 + 0.15 * fbm(u * 2, 3, seed + 4u));
            const double rise = hem - v;
            // The small negative allowance lets the hem fade in over 0.04 instead of ending in a
            // hard line. The max in the decay below stops the exponential from growing past 1
            // under the hem.
            if (rise > -0.02) {
                const double intensity = smoothstep(0.35, 0.65, curtain) * std::exp(-std::max(rise, 0.0) * 3) *
                                         smoothstep(-0.02, 0.02, rise) * (0.6 + 0.4 * std::sin(u * 90 + curtain * 20));
                // The colour turns from green at the hem to violet about 0.45 above it.
                sky = sky + mix(rgb(0x30FF90), rgb(0xB050FF), clamp01(rise * 2.2)) * (intensity * 1.8);
            }
        } else {
            const double dx = u - moonU, dy = v - moonV;
            const double d = std::sqrt(dx * dx + dy * dy);
            sky = sky + rgb(0x8090C0) * (0.25 * std::exp(-d * 9));
            if (d < 0.07) {
                const double craters = fbm(u * 30, v * 30, seed + 6u, 4);
                const Colour moon = mix(rgb(0xB8B8A8), rgb(0xFFFFF0), smoothstep(0.35, 0.65, craters));
                sky = mix(sky, moon, smoothstep(0.07, 0.066, d));
            }
        }
        if (scene == 2) {
            for (const auto& b : buildings) {
                if (u < b[0] || u > b[0] + b[1] || v < horizon - b[2] || v > horizon) continue;
                // Lit windows in a grid, some dark.
                const int wx = int((u - b[0]) * 50), wy = int((v - horizon + b[2]) * 50);
                // The fractional parts split each grid cell into pane and wall: the first 0.5
                // across and 0.55 down are glass, counted from the building's left edge and roof.
                const bool inWindow = std::fmod((u - b[0]) * 50, 1.0) < 0.5 && std::fmod((v - horizon + b[2]) * 50, 1.0) < 0.55;
                // The left edge, scaled by 1000, offsets the hash column, so buildings get
                // different window patterns; one at 0.21 starts at column 210.
                const bool lit = hash01(wx + int(b[0] * 1000), wy, seed + 9u) > 0.55;
                Colour wall = rgb(0x0A0C16) * (1.0 + 0.3 * (u - b[0]) / b[1]);
                return inWindow && lit ? mix(rgb(0xFFC860), rgb(0xFFF0C0), hash01(wx, wy, seed)) : wall;
            }
            if (v > horizon) {
                // Harbour water reflecting the lights.
                const double ripple = std::sin(v * 400 + fbm(u * 20, v * 60, seed + 11u) * 10);
                // A constant second coordinate makes the noise vary only along u, so the
                // reflections form vertical streaks.
                const double lights = smoothstep(0.6, 0.9, valueNoise(u * 60, 0.5, seed + 12u));
                return mix(rgb(0x05070F), rgb(0xFFC860), lights * (0.3 + 0.3 * ripple) * (1 - (v - horizon) * 2));
            }
            // The city is finished here, so the code below handles only the other two scenes.
            return sky;
        }
        const double hills = horizon - 0.06 * fbm(u * 3, 1, seed + 7u) - 0.04 * std::sin(u * 5 + variant);
        // The 0.07 is the greatest pine height used below, 0.03 + 0.04, so no treetop is cut off.
        if (v > hills - 0.07) {
            if (v < hills) {
                // Above the hill line only pines stand out against the sky.
                const double cell = u * 45;
                const double x = cell - std::floor(cell) - 0.5;
                const double height = 0.03 + 0.04 * hash01(int(cell), 7, seed);
                // The half-width grows from 0 at the tip to 0.45 of a cell at the hill line,
                // giving a triangle; halfway down it is 0.225. Heights above the tip are rejected
                // first.
                if (scene == 1 || v < hills - height || std::abs(x) > 0.45 * (v - hills + height) / height) return sky;
                return rgb(0x020306);
            }
            if (scene == 1 && v > hills + 0.05) {
                // A still lake doubles the lights.
                const double mirrored = 2 * (hills + 0.05) - v;
                return mix(rgb(0x020408), sky * 0.0 + mix(low, rgb(0x30FF90), 0.15), 0.4 + 0.1 * std::sin(mirrored * 200));
            }
            const double shore = hills + 0.07;
            if (scene == 0 && v > shore) {
                // A calm lake with the moon's path broken by ripples.
                const double ripple = 0.5 + 0.5 * std::sin(v * 500 + fbm(u * 8, v * 50, seed + 13u) * 12);
                // The Gaussian is centred on moonU to stay under the moon, and its width grows
                // from 0.03 at the shore as the water nears the viewer.
                const double path = std::exp(-std::pow((u - moonU) / (0.03 + 0.2 * (v - shore)), 2));
                const Colour water = mix(rgb(0x03060F), low * 0.6, 0.5 * (1 - (v - shore) * 2));
                return mix(water, rgb(0xE8ECF4), clamp01(path * ripple * 0.9));
            }
            return rgb(0x04050A) + rgb(0x101828) * (0.3 * fbm(u * 20, v * 20, seed + 8u, 3));
        }
        return sky;
    });
}

}  // namespace photos
