// Abstract art: plasma colour fields and stained-glass mosaics.
#include "photos/PhotoPainters.h"

namespace photos {

// The seed depends on the variant alone, and all draws are made before the fill, so the per-pixel
// function only reads fixed values and its result doesn't hinge on the order in which pixels are
// visited.
void paintPlasma(Canvas& canvas, int variant) {
    const uint32_t seed = 5000u + uint32_t(variant) * 13u;
    Sequence random(seed);
    const double f1 = random.range(6, 14), f2 = random.range(5, 12), f3 = random.range(8, 18);
    const double cx = random.range(0.2, 0.8), cy = random.range(0.3, 1.2);
    const Colour a{0.5, 0.5, 0.5}, b{0.5, 0.5, 0.5};
    const Colour c{1.0, 1.0, 1.0};
    const Colour d{random.next(), random.next(), random.next()};
    canvas.fill([&](double u, double v) {
        const double warp = fbm(u * 3, v * 3, seed, 4) * 2.5;
        const double radial = std::sqrt((u - cx) * (u - cx) + (v - cy) * (v - cy));
        // Three sines keep t within -3 to 3, so t * 0.18 + 0.5 spans about -0.04 to 1.04, roughly
        // one pass of the palette.
        const double t = std::sin(u * f1 + warp) + std::sin(v * f2 - warp) + std::sin(radial * f3 + warp * 2);
        Colour colour = cosinePalette(t * 0.18 + 0.5, a, b, c, d);
        // The eighth power leaves only narrow streaks at the sine's crests: at its midpoint 0.5
        // already drops to about 0.004.
        const double sheen = std::pow(0.5 + 0.5 * std::sin(t * 3.1), 8);
        return mix(colour, rgb(0xFFFFFF), sheen * 0.35);
    });
}

void paintStainedGlass(Canvas& canvas, int variant) {
    const uint32_t seed = 6000u + uint32_t(variant) * 19u;
    Sequence random(seed);
    struct Cell {
        double u, v;
        Colour colour;
    };
    const Colour glass[] = {rgb(0xC0392B), rgb(0x2E86C1), rgb(0xF1C40F), rgb(0x27AE60),
                            rgb(0x8E44AD), rgb(0xE67E22), rgb(0x16A085), rgb(0x1F3A93)};
    std::vector<Cell> cells(36);
    const double aspect = canvas.aspect();
    for (auto& cell : cells) {
        cell.u = random.next();
        cell.v = random.next() * aspect;
        cell.colour = glass[int(random.next() * 8) % 8] * random.range(0.75, 1.1);
    }
    const double lightU = 0.3 + 0.4 * random.next(), lightV = aspect * 0.3;
    canvas.fill([&](double u, double v) {
        double best = 1e9, second = 1e9;
        const Cell* nearest = &cells[0];
        for (const Cell& cell : cells) {
            const double d = (u - cell.u) * (u - cell.u) + (v - cell.v) * (v - cell.v);
            // The old best must move to second before it is overwritten, or the runner-up distance
            // is lost.
            if (d < best) second = best, best = d, nearest = &cell;
            else if (d < second) second = d;
        }
        // The difference of the two distances is zero on the border between panes. Squared
        // distances would make the lead's width vary with the distance from the centres; here 0.10
        // against 0.11 gives 0.01, halfway through the blend.
        const double edge = std::sqrt(second) - std::sqrt(best);
        const double glow = 0.7 + 0.5 * std::exp(-((u - lightU) * (u - lightU) + (v - lightV) * (v - lightV)) * 3);
        Colour colour = nearest->colour * glow * (0.85 + 0.3 * fbm(u * 30, v * 30, seed, 3));
        return mix(rgb(0x15120F), colour, smoothstep(0.006, 0.014, edge));  // lead between the panes
    });
}

}  // namespace photos
