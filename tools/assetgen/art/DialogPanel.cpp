// The panel dialogs' sheet: parchment with gold rules, the shadow edges that
// lift it off the screen, and the gold titles.
#include <cmath>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"

namespace assetgen::art {
namespace {

constexpr int kPanelWidth = 491;
constexpr int kPanelHeight = 600;

ArtImage parchmentPanel() {
    Canvas canvas(kPanelWidth, kPanelHeight);
    cairo_t* cr = canvas.cr();
    paintParchment(cr, 0, 0, kPanelWidth, kPanelHeight, 251);
    // A double gold rule inside the edge.
    for (int i = 0; i < 2; ++i) {
        const double inset = 8 + i * 5;
        cairo_rectangle(cr, inset, inset, kPanelWidth - 2 * inset, kPanelHeight - 2 * inset);
        setColour(cr, i == 0 ? colours::kGoldDark : colours::kBrass, 0.8);
        cairo_set_line_width(cr, i == 0 ? 2 : 1);
        cairo_stroke(cr);
    }
    // Corner flourishes.
    for (int c = 0; c < 4; ++c) {
        cairo_save(cr);
        cairo_translate(cr, c % 2 ? kPanelWidth - 13 : 13, c / 2 ? kPanelHeight - 13 : 13);
        cairo_scale(cr, c % 2 ? -1 : 1, c / 2 ? -1 : 1);
        cairo_move_to(cr, 0, 28);
        cairo_curve_to(cr, 4, 12, 12, 4, 28, 0);
        cairo_move_to(cr, 0, 14);
        cairo_curve_to(cr, 3, 7, 7, 3, 14, 0);
        setColour(cr, colours::kGoldDark, 0.8);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    return canvas.toOpaque();
}

ArtImage shadowEdge(int width, int height, bool horizontal) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* shade = horizontal ? cairo_pattern_create_linear(0, 0, 0, height)
                                        : cairo_pattern_create_linear(0, 0, width, 0);
    addStop(shade, 0, 0x000000, 0.55);
    addStop(shade, 1, 0x000000, 0.0);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    return canvas.toMasked();
}

// `lift` raises the words inside the picture, for a dialog with buttons
// right under its title.
ArtImage title(const char* words, double size, double lift = 0) {
    Canvas canvas(300, 40);
    cairo_t* cr = canvas.cr();
    const TextStyle style = fitted(cr, words, {Face::SerifBold, size, 0, Align::Centre}, 290);
    drawGoldText(cr, words, 150, 20 + style.size * 0.36 - lift, style);
    return canvas.toMasked();
}

}  // namespace

void paintDialogPanel(ImageSet& images) {
    images[251] = parchmentPanel();
    images[252] = shadowEdge(kPanelWidth, 10, true);
    images[253] = shadowEdge(9, kPanelHeight, false);
    images[260] = title("OPTIONS", 28);
    images[263] = title("NEW HIGH SCORE", 26);
    images[264] = title("RULES", 28);
    images[267] = title("SELECT LEVEL", 24, 5);  // the 12 x 12 preview starts just below
    images[268] = title("CHOOSE A GAME", 28);
    images[269] = title("GAME OVER", 28);
    images[270] = title("HIGH SCORES", 24, 6);  // the mode plates sit just below
}

}  // namespace assetgen::art
