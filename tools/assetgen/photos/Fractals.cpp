// Fractal art: views into the Mandelbrot set and Julia sets, smoothly coloured.
#include "photos/PhotoPainters.h"

#include <complex>

namespace photos {
namespace {

struct Palette {
    Colour a, b, c, d;
};

const Palette palettes[] = {
    {{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {1.0, 1.0, 1.0}, {0.00, 0.10, 0.20}},
    {{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {1.0, 1.0, 0.5}, {0.80, 0.90, 0.30}},
    {{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {1.0, 0.7, 0.4}, {0.00, 0.15, 0.20}},
    {{0.8, 0.5, 0.4}, {0.2, 0.4, 0.2}, {2.0, 1.0, 1.0}, {0.00, 0.25, 0.25}},
    {{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {2.0, 1.0, 0.0}, {0.50, 0.20, 0.25}},
    {{0.4, 0.4, 0.6}, {0.4, 0.4, 0.4}, {1.0, 1.0, 1.0}, {0.30, 0.40, 0.55}},
};

// Smooth escape count of z -> z^2 + c, or -1 inside the set.
double escape(std::complex<double> z, std::complex<double> c, int limit) {
    // The marker -1 is returned only when the limit runs out, so a higher limit resolves finer
    // detail but costs the full loop for every inside point.
    for (int i = 0; i < limit; ++i) {
        z = z * z + c;
        const double m = std::norm(z);
        // Half of log2(m) is log2|z|, and the second logarithm turns whole steps into a continuous
        // value. At |z| = 16 the result is i + 1 - 2; one more squaring gives about 256 and i + 2
        // - 3, the same number, so no colour bands appear.
        if (m > 256) return i + 1 - std::log2(std::log2(m) / 2);
    }
    return -1;
}

// 2x2 supersampled fractal picture; point(x, y) maps sub-pixel positions to the plane.
template <typename Point, typename Escape>
void render(Canvas& canvas, const Palette& palette, double cycle, Colour inside, Point point, Escape escapeAt) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            Colour sum;
            for (int sy = 0; sy < 2; ++sy)
                for (int sx = 0; sx < 2; ++sx) {
                    // The four samples sit at 0.25 and 0.75 of the pixel in each direction, the
                    // centres of its quarters.
                    const double n = escapeAt(point(x + 0.25 + 0.5 * sx, y + 0.25 + 0.5 * sy));
                    // The square root slows the colour cycle at high counts: going from 100 to 400
                    // steps only doubles the palette position.
                    sum = sum + (n < 0 ? inside
                                       : cosinePalette(std::sqrt(n) * cycle, palette.a, palette.b, palette.c, palette.d));
                }
            canvas.at(x, y) = sum * 0.25;
        }
}

}  // namespace

void paintMandelbrot(Canvas& canvas, int variant) {
    struct View {
        double x, y, width;
        int limit;
    };
    // Each row holds the centre, the width in the plane and the iteration limit. The 2.6-wide full
    // view manages with 300 steps, the 0.0028-wide one gets 900.
    const View views[] = {
        {-0.7436439, 0.1318259, 0.0045, 900}, {-0.7453, 0.1127, 0.012, 600},   {-0.16, 1.0405, 0.045, 500},
        {-1.2507, 0.0201, 0.0028, 900},       {-0.5, 0.0, 2.6, 300},           {0.2818, 0.0100, 0.018, 700},
    };
    const View& view = views[variant % 6];
    const Palette& palette = palettes[variant % 6];
    // One scale serves both axes, so the picture isn't stretched and the visible height follows
    // from the canvas shape.
    const double scale = view.width / canvas.width();
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    render(
        canvas, palette, 0.35 + 0.05 * (variant % 3), rgb(0x05040A),
        [&](double x, double y) { return std::complex<double>(view.x + (x - cx) * scale, view.y + (y - cy) * scale); },
        [&](std::complex<double> c) { return escape(0, c, view.limit); });
}

// Here c stays fixed for the whole picture and the pixel supplies the starting z; in the
// Mandelbrot views z starts at 0 and the pixel supplies c.
void paintJulia(Canvas& canvas, int variant) {
    const std::complex<double> seeds[] = {{-0.8, 0.156}, {0.285, 0.01},  {-0.4, 0.6},
                                          {-0.70176, -0.3842}, {0.355, 0.355}, {-0.835, -0.2321}};
    const std::complex<double> c = seeds[variant % 6];
    const Palette& palette = palettes[(variant + 3) % 6];
    // The real axis runs down the canvas, so its height is what spans 2.9 or 3.3 units.
    const double scale = (variant % 2 ? 2.9 : 3.3) / canvas.height();
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    // The picture is upright; the set lies best along the long side.
    render(
        canvas, palette, 0.45, rgb(0x0A0612),
        [&](double x, double y) { return std::complex<double>((y - cy) * scale, (x - cx) * scale); },
        [&](std::complex<double> z) { return escape(z, c, 400); });
}

}  // namespace photos
