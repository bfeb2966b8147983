// The About dialog: the game's logo as its title, its picture and the four
// hidden lines it shows when the title is clicked.
#include <cmath>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"
#include "art/TrianglePainter.h"

namespace assetgen::art {
namespace {

ArtImage logo() {
    Canvas canvas(300, 40);
    cairo_t* cr = canvas.cr();
    const uint32_t colours4[4] = {gameColour(6), gameColour(1), gameColour(0), gameColour(7)};
    const int layers[4] = {0, 0, 0, 0};
    // Everything within the top 30 rows: the first text line starts 32 rows
    // below the logo's top.
    paintColouredCell(cr, 62, 2, 27, colours4, layers);
    paintColouredCell(cr, 211, 2, 27, colours4, layers);
    drawGoldText(cr, "Pivolta", 150, 24, {Face::SerifBoldItalic, 27, 0, Align::Centre});
    return canvas.toMasked();
}

ArtImage inkLine(const char* text) {
    Canvas canvas(300, 50);
    cairo_t* cr = canvas.cr();
    drawText(cr, text, 150, 31, fitted(cr, text, {Face::SerifBoldItalic, 18, 0x6A3A10, Align::Centre}, 290));
    cairo_move_to(cr, 60, 40);
    cairo_line_to(cr, 240, 40);
    setColour(cr, colours::kGoldDark, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return canvas.toMasked();
}

// A cell caught mid-turn with the sweep of its motion and a little light.
ArtImage aboutPicture() {
    Canvas canvas(200, 120);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* glow = cairo_pattern_create_radial(100, 60, 5, 100, 60, 80);
    addStop(glow, 0, 0xFFF0C0, 0.8);
    addStop(glow, 1, 0xFFF0C0, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // Motion arcs round the turning cell.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double r = 54 + i * 6;
        cairo_arc(cr, 100, 60, r, -M_PI * 0.95 + i * 0.1, -M_PI * 0.6);
        setColour(cr, colours::kGoldDark, 0.7 - i * 0.2);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, 100, 60, r, M_PI * 0.05 + i * 0.1, M_PI * 0.4);
        cairo_stroke(cr);
    }
    const uint32_t colours4[4] = {gameColour(0), gameColour(4), gameColour(3), gameColour(7)};
    const int layers[4] = {1, 2, 0, 1};
    cairo_save(cr);
    cairo_translate(cr, 100, 60);
    cairo_rotate(cr, 0.35);
    paintColouredCell(cr, -36, -36, 72, colours4, layers);
    cairo_restore(cr);
    drawSparkle(cr, 40, 22, 6, 0.9);
    drawSparkle(cr, 166, 96, 5, 0.9);
    drawSparkle(cr, 160, 20, 3.5, 0.8);
    return canvas.toMasked();
}

}  // namespace

void paintAboutPictures(ImageSet& images) {
    images[58] = inkLine("Drawn line by line with cairo");
    images[59] = inkLine("Set in DejaVu type");
    images[60] = inkLine("Every note composed for this game");
    images[61] = inkLine("Thank you for playing!");
    images[261] = logo();
    images[595] = aboutPicture();
}

}  // namespace assetgen::art
