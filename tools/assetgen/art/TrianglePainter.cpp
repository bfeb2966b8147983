/*
 * Paints one triangle picture in steps over the same area: a dark rim, three flat-shaded bevel
 * strips and a glossy face, with an optional gold frame and silver ring on top. The inner outlines
 * come from shrinking the corners about the incentre, and shading comes from comparing edge
 * directions with one fixed light vector, so a turned triangle is lit afresh. Coloured pictures
 * first paint the grey body on a surface of their own, then map each pixel's brightness to a
 * colour before copying it to the target. Callers paint body, then frame, then ring, since each
 * covers part of what lies below.
 */
#include "art/TrianglePainter.h"

#include <algorithm>
#include <cmath>

#include "art/Paint.h"

namespace assetgen::art {
namespace {

// Toward the light: up and to the left.
constexpr PointF kLight{-0.55, -0.835};

double distance(PointF a, PointF b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The incentre lies at distance r from all three edges, so scaling about it by (r - amount) / r
// moves each edge inward by exactly amount. With r = 16.6 and amount 8.2 the scale is about 0.51.
// An amount of r or more collapses the result to a point instead of turning it inside out. The
// triangle must have an area, because r is the divisor. Corner order is kept, which paintBevel
// relies on to pair outer and inner corners.
TriangleCorners insetBy(const TriangleCorners& corners, double amount) {
    const PointF centre = incentre(corners);
    const double r = inradius(corners);
    const double scale = std::max(0.0, (r - amount) / r);
    TriangleCorners out{};
    for (int i = 0; i < 3; ++i)
        out[i] = {centre.x + (corners[i].x - centre.x) * scale,
                  centre.y + (corners[i].y - centre.y) * scale};
    return out;
}

void trianglePath(cairo_t* cr, const TriangleCorners& c) {
    cairo_move_to(cr, c[0].x, c[0].y);
    cairo_line_to(cr, c[1].x, c[1].y);
    cairo_line_to(cr, c[2].x, c[2].y);
    cairo_close_path(cr);
}

// Levels stop at 254, the same ceiling paintColouredBody applies when it reads the grey back.
void setGrey(cairo_t* cr, double level) {
    const double v = std::clamp(level, 0.0, 254.0) / 255.0;
    cairo_set_source_rgb(cr, v, v, v);
}

// Outward unit normal of edge i -> i + 1.
PointF outwardNormal(const TriangleCorners& c, int i) {
    const PointF a = c[i];
    const PointF b = c[(i + 1) % 3];
    PointF n{b.y - a.y, a.x - b.x};
    const double len = std::hypot(n.x, n.y);
    n = {n.x / len, n.y / len};
    const PointF centre = incentre(c);
    const PointF mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // The perpendicular's sign depends on which way round the corners run, so it is checked
    // against the direction from the incentre to the edge's middle and flipped if it points
    // inward. Without this, corners in the opposite order would be lit from the wrong side.
    if ((mid.x - centre.x) * n.x + (mid.y - centre.y) * n.y < 0) n = {-n.x, -n.y};
    return n;
}

// Cosine of the angle to the light, since both vectors have length one (kLight very nearly): 1
// faces the light, -1 faces away.
double facing(PointF normal) { return normal.x * kLight.x + normal.y * kLight.y; }

void paintBevel(cairo_t* cr, const TriangleCorners& outer, const TriangleCorners& inner,
                double brightness) {
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        // Shades run from about 30 to 214. For the top triangle of a cell the upper edge has
        // normal (0, -1), so facing is 0.835 and the shade about 199, while the lower right edge
        // gets about 32.
        const double shade = 122 + 92 * facing(outwardNormal(outer, i));
        setGrey(cr, shade * brightness);
        cairo_move_to(cr, outer[i].x, outer[i].y);
        cairo_line_to(cr, outer[j].x, outer[j].y);
        cairo_line_to(cr, inner[j].x, inner[j].y);
        cairo_line_to(cr, inner[i].x, inner[i].y);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void paintFace(cairo_t* cr, const TriangleCorners& face, double brightness) {
    const PointF centre = incentre(face);
    // The floor keeps the gradient's two ends apart on very small faces.
    const double r = std::max(1.0, inradius(face));
    cairo_pattern_t* shade = cairo_pattern_create_linear(
        centre.x + kLight.x * r * 1.6, centre.y + kLight.y * r * 1.6,
        centre.x - kLight.x * r * 1.6, centre.y - kLight.y * r * 1.6);
    const double hi = 168 * brightness / 255.0;
    const double lo = 100 * brightness / 255.0;
    cairo_pattern_add_color_stop_rgb(shade, 0, hi, hi, hi);
    cairo_pattern_add_color_stop_rgb(shade, 1, lo, lo, lo);
    trianglePath(cr, face);
    cairo_set_source(cr, shade);
    // The path is kept because the gloss clips to it below; the clip then uses it up.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    // Gloss: a soft sheen toward the light, clipped to the face.
    cairo_save(cr);
    cairo_clip(cr);
    const PointF glossCentre{centre.x + kLight.x * r * 0.45, centre.y + kLight.y * r * 0.45};
    cairo_pattern_t* gloss = cairo_pattern_create_radial(glossCentre.x, glossCentre.y, 0,
                                                         glossCentre.x, glossCentre.y, r * 1.1);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.42 * brightness);
    cairo_pattern_add_color_stop_rgba(gloss, 0.55, 1, 1, 1, 0.12 * brightness);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
    cairo_set_source(cr, gloss);
    cairo_paint(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
}

}  // namespace

// Weights each corner by the length of the opposite edge. The corners must not all coincide, since
// the perimeter is the divisor.
PointF incentre(const TriangleCorners& c) {
    const double a = distance(c[1], c[2]);
    const double b = distance(c[0], c[2]);
    const double d = distance(c[0], c[1]);
    const double sum = a + b + d;
    return {(a * c[0].x + b * c[1].x + d * c[2].x) / sum, (a * c[0].y + b * c[1].y + d * c[2].y) / sum};
}

// Uses r = 2 * area / perimeter; taking the absolute cross product makes corner order irrelevant.
// A cell triangle of side 80 has area 1600 and perimeter 193.1, giving about 16.6.
double inradius(const TriangleCorners& c) {
    const double area = std::fabs((c[1].x - c[0].x) * (c[2].y - c[0].y) -
                                  (c[2].x - c[0].x) * (c[1].y - c[0].y)) / 2;
    const double perimeter = distance(c[1], c[2]) + distance(c[0], c[2]) + distance(c[0], c[1]);
    return 2 * area / perimeter;
}

// The whole triangle is filled dark first, and the rim is what the later, inset layers leave
// uncovered. At side 80 the rim is 1 and the bevel 7.2, so the face starts 8.2 in; at side 40 the
// rim is held at 0.6 instead of 0.5. The context should arrive without a current path, which would
// otherwise join the first fill.
void paintTriangleBody(cairo_t* cr, const TriangleCorners& corners, double side, double brightness) {
    const double rim = std::max(0.6, side / 80);
    const double bevel = side * 0.09;
    const TriangleCorners bevelOuter = insetBy(corners, rim);
    const TriangleCorners face = insetBy(corners, rim + bevel);
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    trianglePath(cr, corners);
    setGrey(cr, 34 * brightness);
    cairo_fill(cr);
    // The bevel quads share edges; clip to the outer triangle so their seams
    // cannot leak past the rim.
    trianglePath(cr, bevelOuter);
    cairo_clip(cr);
    paintBevel(cr, bevelOuter, face, brightness);
    paintFace(cr, face, brightness);
    cairo_restore(cr);
}

void paintGoldFrame(cairo_t* cr, const TriangleCorners& corners, double side, int glint) {
    // Tiny frames (the level preview) keep only a clean bright band: mouldings
    // and rivets would turn to mud at that size.
    const bool tiny = side < 30;
    const double band = tiny ? 2.2 : side * 0.08;
    const TriangleCorners outer = insetBy(corners, side / 160);
    const TriangleCorners inner = insetBy(corners, band);
    const PointF centre = incentre(corners);
    const double r = inradius(corners);
    cairo_save(cr);
    // Both triangles run the same way round, so the default winding rule would fill the middle
    // too. Even-odd leaves it open, for the fill and for the clip that follows.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    trianglePath(cr, outer);
    trianglePath(cr, inner);
    cairo_pattern_t* gold = goldPattern(centre.x + kLight.x * r * 2.2, centre.y + kLight.y * r * 2.2,
                                        centre.x - kLight.x * r * 2.2, centre.y - kLight.y * r * 2.2);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    cairo_clip(cr);
    // A raised middle ridge and dark edges give the band its moulding.
    if (!tiny) {
        const TriangleCorners ridge = insetBy(corners, band * 0.45);
        trianglePath(cr, ridge);
        setColour(cr, colours::kGoldLight, 0.55);
        cairo_set_line_width(cr, std::max(0.7, side / 70));
        cairo_stroke(cr);
    }
    // The clip to the band is still in force, so only the half of each stroke that lies inside the
    // band shows.
    trianglePath(cr, outer);
    trianglePath(cr, inner);
    setColour(cr, 0x4A3008, tiny ? 0.6 : 0.9);
    cairo_set_line_width(cr, tiny ? 0.5 : std::max(0.8, side / 60));
    cairo_stroke(cr);
    if (glint > 0) {
        // The glint sweeps from the upper left to the lower right across the
        // frame; its three pictures show it a fifth, a half and four fifths of the way.
        const PointF along{M_SQRT1_2, M_SQRT1_2};
        double lo = 1e9, hi = -1e9;
        for (const PointF& p : corners) {
            const double d = p.x * along.x + p.y * along.y;
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        // For the top triangle of side 80 the corners project to 0, 56.6 and 56.6 on the diagonal,
        // so glint 2 centres the streak at 28.3. Measuring the corners keeps the sweep right
        // wherever the triangle sits.
        const double at = lo + (hi - lo) * (0.2 + 0.3 * (glint - 1));
        const double halfWidth = side * 0.13;
        cairo_pattern_t* streak = cairo_pattern_create_linear(
            along.x * (at - halfWidth), along.y * (at - halfWidth), along.x * (at + halfWidth), along.y * (at + halfWidth));
        cairo_pattern_add_color_stop_rgba(streak, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(streak, 0.5, 1, 1, 0.94, 1);
        // Both end stops are transparent and extend outward, so painting everything adds nothing
        // beyond the streak.
        cairo_pattern_add_color_stop_rgba(streak, 1, 1, 1, 1, 0);
        cairo_set_source(cr, streak);
        cairo_paint(cr);
        cairo_pattern_destroy(streak);
    }
    // Ends the band clip and the even-odd rule before the early return, so save and restore
    // balance for tiny frames as well.
    cairo_restore(cr);
    if (tiny) return;
    // Rivets at the three corners.
    const TriangleCorners rivets = insetBy(corners, band * 0.5);
    for (const PointF& p : rivets) {
        const double rr = std::max(1.0, side / 45);
        cairo_pattern_t* dome = cairo_pattern_create_radial(p.x - rr * 0.4, p.y - rr * 0.4, 0, p.x, p.y, rr);
        addStop(dome, 0, 0xFFF6D0);
        addStop(dome, 1, colours::kGoldDark);
        cairo_set_source(cr, dome);
        cairo_arc(cr, p.x, p.y, rr, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(dome);
    }
}

void paintSilverRing(cairo_t* cr, const TriangleCorners& corners, double side) {
    const PointF centre = incentre(corners);
    const double radius = inradius(corners) * 0.62;
    const double thickness = std::max(1.5, side * 0.045);
    cairo_save(cr);
    // Shadow under the ring.
    cairo_arc(cr, centre.x + thickness * 0.35, centre.y + thickness * 0.45, radius, 0, 2 * M_PI);
    setColour(cr, 0x000000, 0.35);
    cairo_set_line_width(cr, thickness);
    cairo_stroke(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * M_PI);
    setColour(cr, colours::kSilverDark);
    // A wider dark stroke goes under the silver one, leaving an outline on both sides: at side 80
    // it is 4.9 wide against 3.6, so about 0.7 shows on each.
    cairo_set_line_width(cr, thickness + std::max(0.8, side / 60));
    cairo_stroke(cr);
    cairo_pattern_t* silver = silverPattern(centre.x - radius, centre.y - radius, centre.x + radius,
                                            centre.y + radius);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * M_PI);
    cairo_set_source(cr, silver);
    cairo_set_line_width(cr, thickness);
    cairo_stroke(cr);
    cairo_pattern_destroy(silver);
    // A bright arc on the lit side.
    cairo_arc(cr, centre.x, centre.y, radius, M_PI * 1.05, M_PI * 1.55);
    setColour(cr, 0xFFFFFF, 0.8);
    cairo_set_line_width(cr, thickness * 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace assetgen::art

namespace assetgen::art {
namespace {

// Maps brightness k to black, then the colour, then white, with rgb itself at k = n, its mean
// channel value. For 0xD60505 n is 75: k = 30 gives (85, 2, 2), k = 75 the colour unchanged, k =
// 165 gives (234, 130, 130). Clamping n to 1..254 keeps both divisors above zero.
uint32_t rampColour(uint32_t rgb, int k) {
    const int r = int((rgb >> 16) & 0xFF), g = int((rgb >> 8) & 0xFF), b = int(rgb & 0xFF);
    const int n = std::clamp((r + g + b + 1) / 3, 1, 254);
    auto channel = [&](int c) {
        if (k < n) return c * k / n;
        return std::min(255, c + (255 - c) * (k - n) / (255 - n));
    };
    return uint32_t(channel(r) << 16 | channel(g) << 8 | channel(b));
}

}  // namespace

uint32_t gameColour(int index) {
    constexpr uint32_t kColours[8] = {0x0A05D6, 0xCFD605, 0x05C5D6, 0xD605BB,
                                      0xD69905, 0xA205D6, 0xD60505, 0x05D619};
    // The mask wraps the index into the table, so 8 gives entry 0.
    return kColours[index & 7];
}

void paintColouredBody(cairo_t* cr, const TriangleCorners& corners, double side, uint32_t rgb) {
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // Leaves a margin around the bounding box for soft edges. Whole-pixel offsets keep the
    // corners' fractions, so the edges are smoothed as they would be in place.
    const int ox = int(std::floor(minX)) - 1, oy = int(std::floor(minY)) - 1;
    const int w = int(std::ceil(maxX)) - ox + 2, h = int(std::ceil(maxY)) - oy + 2;
    cairo_surface_t* grey = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* g = cairo_create(grey);
    TriangleCorners local = corners;
    for (auto& p : local) p = {p.x - ox, p.y - oy};
    paintTriangleBody(g, local, side, 1.0);
    cairo_destroy(g);
    cairo_surface_flush(grey);
    unsigned char* data = cairo_image_surface_get_data(grey);
    const int stride = cairo_image_surface_get_stride(grey);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t a = row[x] >> 24;
            if (a == 0) continue;
            // Cairo stores colour multiplied by alpha, so it is divided out before the ramp and
            // multiplied back after: red 60 at alpha 128 means level 119. Red alone will do
            // because paintTriangleBody paints pure greys; a tint added there would be lost here.
            // Alpha 0 was skipped above, as it would divide by zero.
            const int level = std::min(254, int(((row[x] >> 16) & 0xFF) * 255 / a));
            const uint32_t c = rampColour(rgb, level);
            auto pre = [&](int shift) { return ((c >> shift) & 0xFF) * a / 255; };
            row[x] = a << 24 | pre(16) << 16 | pre(8) << 8 | pre(0);
        }
    }
    // Tells cairo that the pixels changed behind its back; the flush above is its counterpart
    // before direct access.
    cairo_surface_mark_dirty(grey);
    cairo_set_source_surface(cr, grey, ox, oy);
    cairo_paint(cr);
    cairo_surface_destroy(grey);
}

// Both arrays are indexed by position, from 0 for the top triangle. Layers are cumulative: 0 is
// the bare body, 1 adds the frame, 2 or more adds the ring as well.
void paintColouredCell(cairo_t* cr, double x, double y, double side, const uint32_t colours[4],
                       const int layers[4]) {
    for (int p = 0; p < 4; ++p) {
        TriangleCorners corners = cellTriangle(side, p);
        for (auto& c : corners) c = {x + c.x, y + c.y};
        paintColouredBody(cr, corners, side, colours[p]);
        if (layers[p] >= 1) paintGoldFrame(cr, corners, side, 0);
        if (layers[p] >= 2) paintSilverRing(cr, corners, side);
    }
}

}  // namespace assetgen::art
