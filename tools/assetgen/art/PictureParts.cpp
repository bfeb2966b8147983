/*
 * Draws ready-made picture pieces from the helpers in Paint, straight onto the caller's cairo
 * context. The pieces are independent and can be called in any order, but they leave colours and
 * line settings changed.
 */
#include "art/PictureParts.h"

#include <cmath>

#include "art/Paint.h"

namespace assetgen::art {

// A small board picture inside a gold-edged card, for the tips and mode pictures.
void card(cairo_t* cr, double x, double y, double w, double h) {
    // The shadow goes down first, shifted 2 right and 3 down, so the card covers all but its lower
    // right rim.
    roundedRect(cr, x + 2, y + 3, w, h, 8);
    setColour(cr, 0x000000, 0.3);
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, 8);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The backdrop is laid out from the origin, so its size must reach the card's far corner; the
    // clip cuts off the rest. The seed comes from the position: a card at (10, 20) uses 90.
    paintNightBackdrop(cr, int(x + w + 1), int(y + h + 1), uint32_t(x * 7 + y));
    cairo_restore(cr);
    cairo_pattern_t* gold = goldPattern(x, y, x + w, y + h);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
}

void textLines(cairo_t* cr, const std::vector<std::string>& lines, double x, double y,
               const TextStyle& style, double leading) {
    for (size_t i = 0; i < lines.size(); ++i) drawText(cr, lines[i], x, y + leading * double(i), style);
}

void curvedArrow(cairo_t* cr, double cx, double cy, double r, double from, double to, uint32_t colour) {
    cairo_arc(cr, cx, cy, r, from, to);
    setColour(cr, colour);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const double hx = cx + std::cos(to) * r, hy = cy + std::sin(to) * r;
    // Angles grow clockwise on screen, so a quarter turn past the end angle is the direction of
    // travel. With `to` 0 the arc ends at the right and the head points down, its tip 9 ahead and
    // its back corners swept behind.
    const double dir = to + M_PI / 2;
    cairo_move_to(cr, hx + std::cos(dir) * 9, hy + std::sin(dir) * 9);
    cairo_line_to(cr, hx + std::cos(dir + 2.4) * 8, hy + std::sin(dir + 2.4) * 8);
    cairo_line_to(cr, hx + std::cos(dir - 2.4) * 8, hy + std::sin(dir - 2.4) * 8);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void mouseIcon(cairo_t* cr, double x, double y, bool leftLit) {
    roundedRect(cr, x, y, 30, 44, 14);
    setColour(cr, 0xF4F0E8);
    cairo_fill_preserve(cr);
    setColour(cr, 0x40301A);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 15, y);
    cairo_line_to(cr, x + 15, y + 16);
    cairo_move_to(cr, x, y + 16);
    cairo_line_to(cr, x + 30, y + 16);
    cairo_stroke(cr);
    if (leftLit) {
        // The patch stops 1 short of the dividing lines, whose strokes reach 0.75 to each side, so
        // they stay visible.
        cairo_move_to(cr, x + 14, y + 1);
        cairo_line_to(cr, x + 14, y + 15);
        cairo_line_to(cr, x + 1, y + 15);
        cairo_curve_to(cr, x + 1, y + 6, x + 6, y + 1, x + 14, y + 1);
        setColour(cr, 0xE0A020);
        cairo_fill(cr);
    }
}

}  // namespace assetgen::art
