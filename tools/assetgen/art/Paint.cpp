/*
 * Turns packed 0xRRGGBB colours, shapes, textures and styled text into cairo calls on a context
 * the caller owns. roundedRect and textPath only add to the current path and leave filling or
 * stroking to the caller, while the other painters draw at once. Text is measured and drawn
 * through the same font selection, so alignment matches the result. Textures take their
 * irregularity from a Noise seeded by the caller, so equal arguments repeat the same marks. Only
 * paintParchment and drawGoldText save and restore the drawing state; elsewhere a colour or font
 * set by a helper stays set.
 */
#include "art/Paint.h"

#include <cmath>
#include <string>

namespace assetgen::art {
namespace {

// Moves the wanted byte to the bottom and scales it to cairo's 0..1 range: 0xF0D89A with shift 16
// gives 240 / 255, about 0.94.
double channel(uint32_t rgb, int shift) { return double((rgb >> shift) & 0xFF) / 255.0; }

void selectFont(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, cairoFace(style.face));
    cairo_set_font_size(cr, style.size);
}

// Turns the anchor x into the left edge cairo draws from. For text 40 wide at x 150, Centre gives
// 130 and Right gives 110. Left returns before measuring and so selects no font, which is why
// callers select it themselves.
double alignedX(cairo_t* cr, std::string_view text, double x, const TextStyle& style) {
    if (style.align == Align::Left) return x;
    const double w = textWidth(cr, text, style);
    return style.align == Align::Centre ? x - w / 2 : x - w;
}

}  // namespace

void setColour(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), alpha);
}

void addStop(cairo_pattern_t* pattern, double offset, uint32_t rgb, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, channel(rgb, 16), channel(rgb, 8),
                                      channel(rgb, 0), alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without a new sub-path, cairo would join any current point to the first arc with a stray
    // line. The arcs run clockwise from the top right; cairo adds the straight sides between them,
    // and closing adds the last one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The caller owns the returned pattern and must destroy it. That can be done right after
// cairo_set_source, since the context holds its own reference.
cairo_pattern_t* goldPattern(double x0, double y0, double x1, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStop(p, 0.0, colours::kGoldLight);
    addStop(p, 0.35, colours::kGold);
    addStop(p, 0.55, 0xB07F22);
    addStop(p, 0.8, colours::kGold);
    addStop(p, 1.0, colours::kGoldDark);
    return p;
}

cairo_pattern_t* silverPattern(double x0, double y0, double x1, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStop(p, 0.0, colours::kSilverLight);
    addStop(p, 0.4, colours::kSilver);
    addStop(p, 0.6, 0x8A92A2);
    addStop(p, 0.85, colours::kSilver);
    addStop(p, 1.0, colours::kSilverDark);
    return p;
}

void paintNoise(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, int count,
                uint32_t rgb, double alpha) {
    Noise noise(seed);
    for (int i = 0; i < count; ++i) {
        // Each speck takes four draws in a fixed order: x, y, radius (0.4 to 1.3) and strength (30
        // to 100 percent of alpha). Adding or reordering a draw changes the whole pattern for
        // every seed.
        const double px = x + noise.unit() * w;
        const double py = y + noise.unit() * h;
        const double r = 0.4 + noise.unit() * 0.9;
        setColour(cr, rgb, alpha * (0.3 + 0.7 * noise.unit()));
        cairo_arc(cr, px, py, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Width and height scale the gradient and place the glows and specks, but cairo_paint fills the
// whole clip. A caller wanting a smaller area must clip first, as card does. The backdrop starts
// at the origin.
void paintNightBackdrop(cairo_t* cr, int width, int height, uint32_t seed) {
    cairo_pattern_t* base = cairo_pattern_create_linear(0, 0, width * 0.3, height);
    addStop(base, 0.0, colours::kNight);
    addStop(base, 0.55, 0x211B52);
    addStop(base, 1.0, colours::kViolet);
    cairo_set_source(cr, base);
    cairo_paint(cr);
    cairo_pattern_destroy(base);
    // Soft clouds of light keep the large flat areas from looking dead.
    Noise noise(seed);
    for (int i = 0; i < 7; ++i) {
        const double cx = noise.unit() * width;
        const double cy = noise.unit() * height;
        const double r = (0.25 + 0.35 * noise.unit()) * std::max(width, height);
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        const uint32_t tint = (i % 2) ? 0x5A3C9A : 0x2F4FA0;
        // Both stops share one tint and only alpha falls to zero, so the glow fades out without a
        // visible rim.
        addStop(glow, 0.0, tint, 0.16);
        addStop(glow, 1.0, tint, 0.0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
    }
    // Separate seeds keep the light and dark specks from landing on the same spots. One speck per
    // 60 square pixels gives 520 of each on a 160 x 195 picture.
    paintNoise(cr, 0, 0, width, height, seed * 7 + 1, width * height / 60, 0xFFFFFF, 0.05);
    paintNoise(cr, 0, 0, width, height, seed * 7 + 2, width * height / 60, 0x000000, 0.08);
}

void paintParchment(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, bool vignette) {
    // The clip holds the full-area paints below inside the rectangle, and the final restore lifts
    // it again.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_pattern_t* base = cairo_pattern_create_radial(x + w / 2, y + h / 2, 0, x + w / 2, y + h / 2,
                                                        std::hypot(w, h) / 2);
    // The radius is half the diagonal, so the last stop falls exactly on the corners. Without
    // vignette all three stops are equal and the base is flat.
    addStop(base, 0.0, vignette ? 0xF7EACB : colours::kParchment);
    addStop(base, 0.7, colours::kParchment);
    addStop(base, 1.0, vignette ? colours::kParchmentDark : colours::kParchment);
    cairo_set_source(cr, base);
    cairo_paint(cr);
    cairo_pattern_destroy(base);
    Noise noise(seed);
    for (int i = 0; i < 12; ++i) {
        const double cx = x + noise.unit() * w;
        const double cy = y + noise.unit() * h;
        const double r = 20 + noise.unit() * w * 0.25;
        cairo_pattern_t* blot = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        addStop(blot, 0.0, 0xC9A968, 0.10);
        addStop(blot, 1.0, 0xC9A968, 0.0);
        cairo_set_source(cr, blot);
        cairo_paint(cr);
        cairo_pattern_destroy(blot);
    }
    // Fibres: short faint strokes along the sheet.
    cairo_set_line_width(cr, 0.6);
    for (int i = 0; i < int(w * h / 400); ++i) {
        const double fx = x + noise.unit() * w;
        const double fy = y + noise.unit() * h;
        const double len = 4 + noise.unit() * 10;
        setColour(cr, 0x8C6A32, 0.05 + 0.06 * noise.unit());
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + len, fy + (noise.unit() - 0.5) * 2);
        cairo_stroke(cr);
    }
    paintNoise(cr, x, y, w, h, seed + 3, int(w * h / 80), 0x7A5A2A, 0.05);
    cairo_restore(cr);
}

double textWidth(cairo_t* cr, std::string_view text, const TextStyle& style) {
    selectFont(cr, style);
    cairo_text_extents_t extents;
    // cairo needs a terminated string, which a string_view does not promise, hence the copy. The
    // advance counts trailing spaces, so modeBanner can place text directly after "STRATEGY ".
    const std::string s(text);
    cairo_text_extents(cr, s.c_str(), &extents);
    return extents.x_advance;
}

// Shrinking stops once the size is 6 or less, so very long text can still exceed maxWidth.
TextStyle fitted(cairo_t* cr, std::string_view text, TextStyle style, double maxWidth) {
    while (style.size > 6 && textWidth(cr, text, style) > maxWidth) style.size -= 0.5;
    return style;
}

double drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style) {
    const std::string s(text);
    const double left = alignedX(cr, text, x, style);
    selectFont(cr, style);
    setColour(cr, style.colour);
    cairo_move_to(cr, left, y);
    cairo_show_text(cr, s.c_str());
    return textWidth(cr, text, style);
}

void textPath(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style) {
    const std::string s(text);
    const double left = alignedX(cr, text, x, style);
    selectFont(cr, style);
    cairo_move_to(cr, left, y);
    cairo_text_path(cr, s.c_str());
}

// Works from back to front: shadow, dark outline, gold fill. The fill covers the inner half of the
// outline, so at size 24 about 1.1 of its 2.2 width shows. style.colour is not used here.
void drawGoldText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style) {
    const double shadow = std::max(1.0, style.size / 16);
    cairo_save(cr);
    textPath(cr, text, x + shadow, y + shadow, style);
    setColour(cr, 0x000000, 0.45);
    cairo_set_line_width(cr, std::max(1.5, style.size / 9));
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // Filling the shadow emptied the path, so the letters are laid out again at their true place.
    textPath(cr, text, x, y, style);
    setColour(cr, 0x3B2406);
    cairo_set_line_width(cr, std::max(1.2, style.size / 11));
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = goldPattern(0, y - style.size * 0.8, 0, y + style.size * 0.1);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    cairo_restore(cr);
}

void drawSparkle(cairo_t* cr, double x, double y, double r, double alpha) {
    // Tips at distance r alternate with waist points at 0.22 r on both axes, which pinches the
    // sides inward; r 6 puts the waist 1.32 out.
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x + r * 0.22, y - r * 0.22);
    cairo_line_to(cr, x + r, y);
    cairo_line_to(cr, x + r * 0.22, y + r * 0.22);
    cairo_line_to(cr, x, y + r);
    cairo_line_to(cr, x - r * 0.22, y + r * 0.22);
    cairo_line_to(cr, x - r, y);
    cairo_line_to(cr, x - r * 0.22, y - r * 0.22);
    cairo_close_path(cr);
    setColour(cr, 0xFFFBE8, alpha);
    cairo_fill(cr);
}

}  // namespace assetgen::art
