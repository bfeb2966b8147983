// The mode selection: the two mode pictures, the glow over the hovered one and
// the banner with a line on each mode.
#include <cmath>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"
#include "art/TrianglePainter.h"

namespace assetgen::art {
namespace {

// The dialog writes the mode's name under its picture, so the pictures are
// words-free: a calm arrangement of framed cells, or a clock with a cell.
ArtImage modePicture(bool arcade) {
    Canvas canvas(160, 195);
    cairo_t* cr = canvas.cr();
    paintNightBackdrop(cr, 160, 195, arcade ? 597 : 596);
    const int none[4] = {0, 0, 0, 0};
    if (arcade) {
        const double cx = 80, cy = 86, r = 60;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_pattern_t* face = cairo_pattern_create_radial(cx - 15, cy - 20, 5, cx, cy, r);
        addStop(face, 0, 0xFFF8E6);
        addStop(face, 1, 0xE6D2A6);
        cairo_set_source(cr, face);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(face);
        cairo_pattern_t* gold = goldPattern(cx - r, cy - r, cx + r, cy + r);
        cairo_set_source(cr, gold);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_pattern_destroy(gold);
        for (int i = 0; i < 60; ++i) {
            const double a = i * M_PI / 30;
            const double inner = i % 5 == 0 ? 46 : 51;
            cairo_move_to(cr, cx + std::cos(a) * inner, cy + std::sin(a) * inner);
            cairo_line_to(cr, cx + std::cos(a) * 54, cy + std::sin(a) * 54);
            setColour(cr, colours::kInk, i % 5 == 0 ? 1.0 : 0.5);
            cairo_set_line_width(cr, i % 5 == 0 ? 2.2 : 0.8);
            cairo_stroke(cr);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, colours::kInk);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx - 8, cy - 30);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 36, cy - 12);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 14, cy + 5);
        cairo_line_to(cr, cx + 44, cy - 15);
        setColour(cr, 0xC03020);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
        setColour(cr, colours::kGoldDark);
        cairo_fill(cr);
        const uint32_t col[4] = {gameColour(6), gameColour(4), gameColour(7), gameColour(1)};
        cairo_save(cr);
        cairo_translate(cr, 112, 150);
        cairo_rotate(cr, 0.35);
        paintColouredCell(cr, -27, -27, 54, col, none);
        cairo_restore(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 28 + i * 6, 160 + i * 9);
            cairo_line_to(cr, 70 + i * 4, 160 + i * 9);
            setColour(cr, colours::kGoldLight, 0.6 - i * 0.15);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    } else {
        const uint32_t a[4] = {gameColour(0), gameColour(2), gameColour(0), gameColour(5)};
        const uint32_t b[4] = {gameColour(2), gameColour(7), gameColour(5), gameColour(0)};
        const int framed[4] = {1, 0, 2, 0};
        const int ringed[4] = {0, 2, 0, 1};
        paintColouredCell(cr, 20, 37, 60, a, framed);
        paintColouredCell(cr, 80, 37, 60, b, none);
        paintColouredCell(cr, 20, 97, 60, b, none);
        paintColouredCell(cr, 80, 97, 60, a, ringed);
        drawSparkle(cr, 30, 26, 6, 0.9);
        drawSparkle(cr, 138, 170, 5, 0.8);
    }
    cairo_rectangle(cr, 1, 1, 158, 193);
    cairo_pattern_t* gold = goldPattern(0, 0, 160, 195);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    return canvas.toOpaque();
}

ArtImage modeGlow() {
    Canvas canvas(160, 195);
    cairo_t* cr = canvas.cr();
    for (int i = 8; i >= 1; --i) {
        cairo_rectangle(cr, i / 2.0, i / 2.0, 160 - i, 195 - i);
        setColour(cr, 0xFFE9A0, 0.09);
        cairo_set_line_width(cr, i * 1.5);
        cairo_stroke(cr);
    }
    setColour(cr, 0xFFF4C8, 0.12);
    cairo_paint(cr);
    return canvas.toMasked();
}

// The dialog writes "STRATEGY" and "ARCADE" over the banner's top strip,
// 5 pixels below its top edge, in black or (hovered) in light beige. Bare
// parchment would swallow the beige, so each name sits on a brass plate light
// enough for black and dark enough for beige; the two lines follow below.
// The plate's face is see-through: should the words ever land under the
// banner rather than over it, they still show through it.
constexpr int kBannerWidth = 470;
constexpr int kBannerHeight = 92;
constexpr double kPlateTop = 1, kPlateHeight = 28;

// Plate spans in banner coordinates: the pictures are spread over the
// 491-pixel panel with equal gaps, and the banner starts 10 pixels in.
void captionPlate(cairo_t* cr, double left) {
    const double width = 150;
    roundedRect(cr, left, kPlateTop, width, kPlateHeight, 6);
    cairo_pattern_t* brass = cairo_pattern_create_linear(0, kPlateTop, 0, kPlateTop + kPlateHeight);
    addStop(brass, 0, 0x644419);
    addStop(brass, 0.5, 0x4A2E10);
    addStop(brass, 1, 0x3C240C);
    cairo_set_source(cr, brass);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_paint_with_alpha(cr, 0.6);
    cairo_restore(cr);
    cairo_pattern_destroy(brass);
    setColour(cr, colours::kGoldDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Light from the top left: a bright lip along the top edge.
    cairo_move_to(cr, left + 6, kPlateTop + 1.5);
    cairo_line_to(cr, left + width - 6, kPlateTop + 1.5);
    setColour(cr, colours::kGoldLight, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double x : {left + 7.0, left + width - 7.0}) {
        cairo_arc(cr, x, kPlateTop + kPlateHeight / 2, 2.2, 0, 2 * M_PI);
        setColour(cr, colours::kGoldDark);
        cairo_fill(cr);
    }
}

ArtImage modeBanner() {
    Canvas canvas(kBannerWidth, kBannerHeight);
    cairo_t* cr = canvas.cr();
    const int gap = (491 - 2 * 160) / 3;
    captionPlate(cr, gap - 10 + 5);
    captionPlate(cr, 160 + 2 * gap - 10 + 5);
    const TextStyle style{Face::Serif, 14, colours::kInk, Align::Left};
    const TextStyle bold{Face::SerifBold, 14, 0x6A3A10, Align::Left};
    const double w1 = drawText(cr, "STRATEGY ", 8, 58, bold);
    drawText(cr, "\xE2\x80\x93 take your time; only your turns count.", 8 + w1, 58, style);
    const double w2 = drawText(cr, "ARCADE ", 8, 82, bold);
    drawText(cr, "\xE2\x80\x93 the clock runs: match fast to stay lit.", 8 + w2, 82, style);
    return canvas.toMasked();
}

}  // namespace

void paintModePictures(ImageSet& images) {
    images[596] = modePicture(false);
    images[597] = modePicture(true);
    images[634] = modeGlow();
    images[652] = modeBanner();
}

}  // namespace assetgen::art
