// The side panel: its background with the photo frame, the button sockets and
// the LEVEL and SCORE plates, and the drop and chain that travel with the pause menu.
#include <cmath>
#include <string>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"

namespace assetgen::art {
namespace {

// A plate with the label word, for the level and score read-outs.
void readoutPlate(cairo_t* cr, double x, double y, double w, double h, const char* word) {
    roundedRect(cr, x, y, w, h, h / 2);
    setColour(cr, 0x07091C, 0.8);
    cairo_fill_preserve(cr);
    cairo_pattern_t* gold = goldPattern(x, y, x, y + h);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    drawText(cr, word, x + 8, y + h / 2 + 4, {Face::SerifBold, 11, colours::kGold, Align::Left});
}

void ornateFrame(cairo_t* cr, double x, double y, double w, double h) {
    // Outer moulding.
    for (int i = 0; i < 3; ++i) {
        const double inset = i * 4.0;
        cairo_pattern_t* gold = goldPattern(x, y, x + w, y + h);
        cairo_rectangle(cr, x + inset + 2, y + inset + 2, w - 2 * inset - 4, h - 2 * inset - 4);
        cairo_set_source(cr, gold);
        cairo_set_line_width(cr, i == 1 ? 3 : 2);
        cairo_stroke(cr);
        cairo_pattern_destroy(gold);
    }
    // Corner rosettes.
    for (int c = 0; c < 4; ++c) {
        const double cx = c % 2 ? x + w - 6 : x + 6;
        const double cy = c / 2 ? y + h - 6 : y + 6;
        cairo_pattern_t* dome = cairo_pattern_create_radial(cx - 2, cy - 2, 0, cx, cy, 7);
        addStop(dome, 0, 0xFFF6D0);
        addStop(dome, 1, colours::kGoldDark);
        cairo_set_source(cr, dome);
        cairo_arc(cr, cx, cy, 6.5, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(dome);
    }
}

ArtImage sidePanelBackground() {
    Canvas canvas(300, 600);
    cairo_t* cr = canvas.cr();
    paintNightBackdrop(cr, 300, 600, 63);
    // Darker, quilted panel so the buttons stand out.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(150, 320, 60, 150, 320, 380);
    addStop(vignette, 0, 0x000000, 0.0);
    addStop(vignette, 1, 0x000000, 0.45);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    // The photo window: photo at 66,58 (168 x 257), blinds 47..253 x 36..336.
    cairo_rectangle(cr, 40, 28, 220, 316);
    cairo_pattern_t* velvet = cairo_pattern_create_radial(150, 186, 20, 150, 186, 200);
    addStop(velvet, 0, 0x2A1846);
    addStop(velvet, 1, 0x0A0616);
    cairo_set_source(cr, velvet);
    cairo_fill(cr);
    cairo_pattern_destroy(velvet);
    paintNoise(cr, 40, 28, 220, 316, 630, 1500, 0x000000, 0.15);
    // A slim gold slip right round the photo (66, 58, 168 x 257).
    cairo_rectangle(cr, 62.5, 54.5, 175, 264);
    cairo_pattern_t* slip = goldPattern(62, 54, 238, 319);
    cairo_set_source(cr, slip);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pattern_destroy(slip);
    cairo_rectangle(cr, 66, 58, 168, 257);
    setColour(cr, 0x000000);
    cairo_fill(cr);
    ornateFrame(cr, 30, 22, 240, 328);
    // Sockets the round buttons sit in (centres and radii of their hit circles).
    const double sockets[][3] = {{160, 398, 48}, {249, 383, 21}, {242, 470, 47}, {76, 510, 67}, {255, 547, 22}};
    for (const auto& s : sockets) {
        const double r = s[2] + 4;
        cairo_pattern_t* recess = cairo_pattern_create_radial(s[0], s[1], r * 0.6, s[0], s[1], r);
        addStop(recess, 0, 0x000000, 0.0);
        addStop(recess, 0.8, 0x000000, 0.45);
        addStop(recess, 1, 0x000000, 0.6);
        cairo_arc(cr, s[0], s[1], r, 0, 2 * M_PI);
        cairo_set_source(cr, recess);
        cairo_fill(cr);
        cairo_pattern_destroy(recess);
        cairo_arc(cr, s[0], s[1], r + 1, 0, 2 * M_PI);
        setColour(cr, colours::kGoldDark, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Read-out plates: level centred on (212, 568), score on (173, 591).
    // Two-digit levels reach x 198, the score's digits about 50 px either side of 173.
    readoutPlate(cr, 140, 557, 102, 21, "LEVEL");
    readoutPlate(cr, 60, 580, 186, 18, "SCORE");
    return canvas.toOpaque();
}

// The valance that leads the pause menu down.
ArtImage drop() {
    Canvas canvas(300, 60);
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 300, 0);
    cairo_line_to(cr, 300, 34);
    for (int i = 10; i >= 0; --i) {
        const double x = i * 30.0;
        cairo_curve_to(cr, x + 22, 34, x + 20, 50, x + 15, 50);
        cairo_curve_to(cr, x + 10, 50, x + 8, 34, x, 34);
    }
    cairo_close_path(cr);
    cairo_pattern_t* cloth = cairo_pattern_create_linear(0, 0, 0, 50);
    addStop(cloth, 0, 0x2A1C58);
    addStop(cloth, 0.7, 0x4A3288);
    addStop(cloth, 1, 0x2A1C58);
    cairo_set_source(cr, cloth);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cloth);
    setColour(cr, colours::kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_pattern_t* band = goldPattern(0, 24, 0, 32);
    cairo_set_source(cr, band);
    cairo_rectangle(cr, 0, 25, 300, 6);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    // Tassels.
    for (int i = 0; i < 10; ++i) {
        const double x = 15 + i * 30.0;
        cairo_arc(cr, x, 53, 3.5, 0, 2 * M_PI);
        setColour(cr, colours::kGold);
        cairo_fill(cr);
    }
    return canvas.toMasked();
}

ArtImage chainLink() {
    Canvas canvas(24, 48);
    cairo_t* cr = canvas.cr();
    // The edge-on links above and below, then the upright oval link over them.
    for (double y : {0.0, 48.0}) {
        roundedRect(cr, 9, y - 9, 6, 18, 3);
        cairo_pattern_t* edge = goldPattern(9, 0, 15, 0);
        cairo_set_source(cr, edge);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(edge);
        setColour(cr, 0x2A1804);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    auto oval = [&] {
        cairo_save(cr);
        cairo_translate(cr, 12, 24);
        cairo_scale(cr, 7.5, 15.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    oval();
    setColour(cr, 0x2A1804);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    oval();
    cairo_pattern_t* gold = goldPattern(3, 6, 21, 42);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    oval();
    setColour(cr, 0xFFF6D0, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return canvas.toMasked();
}

}  // namespace

void paintSidePanel(ImageSet& images) {
    images[63] = sidePanelBackground();
    images[182] = drop();
    images[183] = chainLink();
}

}  // namespace assetgen::art
