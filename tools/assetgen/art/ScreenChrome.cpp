// The screen around the board: the board backdrop, the screen frame, the title
// bar with its four buttons, and the opening picture.
#include <cmath>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"
#include "art/TrianglePainter.h"

namespace assetgen::art {
namespace {

// Paints the fixed pictures around the play area and the parts of the title bar, and stores them
// by number. paintScreenChrome is the entry: it calls one function per picture, and these work on
// canvases of their own, so no state passes between them. paintWell and barBackground are shared
// steps that draw onto the caller's canvas. The board backdrop and the opening picture end as
// opaque images, the others as masked ones. Sizes are tied across functions: the bar height of 20
// returns as a plain number in screenFrame.
constexpr int kTitleBarWidth = 734;
constexpr int kTitleBarHeight = 20;
// Three buttons of this width beside the 734 px title bar make 800, the width of the screen frame.
constexpr int kBarButtonWidth = 22;

// A recessed well with a thin brass lip, for the board and the time bar.
void paintWell(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Builds the well from a dark fill, a shadow under the top edge and a gold outline. The path
    // is laid afresh each time because cairo_fill clears it.
    roundedRect(cr, x, y, w, h, radius);
    setColour(cr, 0x060818, 0.55);
    cairo_fill(cr);
    // Past its last stop the gradient stays fully transparent, so filling the whole well darkens
    // the top 14 px and no more.
    cairo_pattern_t* inner = cairo_pattern_create_linear(x, y, x, y + 14);
    addStop(inner, 0, 0x000000, 0.5);
    addStop(inner, 1, 0x000000, 0.0);
    roundedRect(cr, x, y, w, h, radius);
    cairo_set_source(cr, inner);
    cairo_fill(cr);
    cairo_pattern_destroy(inner);
    // The lip runs 1.5 px outside the well, with the radius grown by the same amount to keep the
    // corners concentric. At line width 2 it covers 0.5 to 2.5 px beyond the edge, which the
    // caller must leave room for.
    roundedRect(cr, x - 1.5, y - 1.5, w + 3, h + 3, radius + 1.5);
    cairo_pattern_t* lip = goldPattern(x, y, x + w * 0.3, y + h);
    cairo_set_source(cr, lip);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_pattern_destroy(lip);
}

ArtImage boardBackdrop() {
    Canvas canvas(500, 600);
    cairo_t* cr = canvas.cr();
    // The wells go on top of this backdrop. The board's well spans x 2..488 and y 31..521, a
    // margin of 3 px at the sides and 5 px above and below the largest board.
    paintNightBackdrop(cr, 500, 600, 62);
    // The largest board covers x 5..485, y 36..516 of this picture.
    paintWell(cr, 2, 31, 486, 490, 8);
    // The time bar: 50 segments from x -1 at y 538, 16 high.
    paintWell(cr, 1, 534, 494, 24, 5);
    return canvas.toOpaque();
}

ArtImage screenFrame() {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    // Sides and bottom only: the title bar closes the top. The bottom rim is
    // slim because the score is written just above it.
    cairo_pattern_t* rim = goldPattern(0, 0, 800, 600);
    cairo_set_source(cr, rim);
    // The three strips form one path and overlap in the bottom corners. cairo's default winding
    // rule fills the overlap; even-odd would leave holes there.
    cairo_rectangle(cr, 0, 20, 3, 580);
    cairo_rectangle(cr, 797, 20, 3, 580);
    cairo_rectangle(cr, 0, 598, 800, 2);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    // The seam between side panel and board.
    cairo_pattern_t* seam = cairo_pattern_create_linear(297, 0, 304, 0);
    addStop(seam, 0.0, 0x3B2406);
    addStop(seam, 0.3, colours::kGoldLight);
    addStop(seam, 0.6, colours::kGold);
    addStop(seam, 1.0, 0x3B2406);
    cairo_set_source(cr, seam);
    cairo_rectangle(cr, 297, 20, 7, 580);
    cairo_fill(cr);
    cairo_pattern_destroy(seam);
    // Soft shadow the seam throws onto the board side.
    cairo_pattern_t* shade = cairo_pattern_create_linear(304, 0, 312, 0);
    addStop(shade, 0, 0x000000, 0.45);
    addStop(shade, 1, 0x000000, 0.0);
    cairo_set_source(cr, shade);
    // Stops at y 597, just short of the bottom rim at 598, so the gold is not darkened.
    cairo_rectangle(cr, 304, 20, 8, 577);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    return canvas.toMasked();
}

// Colours depend on the height and the pressed state, not on the width, so a title bar and a
// button in the same state match where they meet. The bottom 2 px are the gold rim, which other
// drawing has to stay clear of.
void barBackground(cairo_t* cr, double w, double h, bool pressed) {
    cairo_pattern_t* bar = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(bar, 0.0, pressed ? 0x5A4A86 : 0x4A3A78);
    addStop(bar, 0.5, pressed ? 0x2E2558 : 0x241C4A);
    addStop(bar, 1.0, 0x120E2A);
    cairo_set_source(cr, bar);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(bar);
    cairo_pattern_t* rim = goldPattern(0, h - 2, 0, h);
    cairo_set_source(cr, rim);
    cairo_rectangle(cr, 0, h - 2, w, 2);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    setColour(cr, 0xFFFFFF, 0.12);
    cairo_rectangle(cr, 0, 0, w, 1);
    cairo_fill(cr);
}

ArtImage titleBar(bool pressed) {
    Canvas canvas(kTitleBarWidth, kTitleBarHeight);
    cairo_t* cr = canvas.cr();
    barBackground(cr, kTitleBarWidth, kTitleBarHeight, pressed);
    drawGoldText(cr, "Pivolta", kTitleBarWidth / 2.0, 14.5, {Face::SerifBold, 14, 0, Align::Centre});
    // The game's little emblem at the left end: one cell of four colours.
    const uint32_t emblem[4] = {gameColour(6), gameColour(1), gameColour(0), gameColour(7)};
    // Zero layers on each of the four triangles; TipPictures.cpp passes 1 or 2 for framed ones. At
    // y 2 and size 15 the emblem ends at 17, above the rim.
    const int bare[4] = {0, 0, 0, 0};
    paintColouredCell(cr, 5, 2, 15, emblem, bare);
    // Two small diamonds flank the title.
    for (int side : {-1, 1}) {
        const double cx = kTitleBarWidth / 2.0 + side * 48;
        cairo_move_to(cr, cx, 5);
        cairo_line_to(cr, cx + 4, 9.5);
        cairo_line_to(cr, cx, 14);
        cairo_line_to(cr, cx - 4, 9.5);
        cairo_close_path(cr);
        setColour(cr, colours::kGold);
        cairo_fill(cr);
    }
    return canvas.toMasked();
}

enum class BarIcon { Minimise, FullScreen, Windowed, Close };

// Adds the icon's lines to the path without painting them, so barButton can choose width, cap and
// colour. The shapes are meant to be stroked: filling would lose the open lines and the
// overlapping outlines. A new BarIcon needs a case here, or its button stays blank.
void barIconPath(cairo_t* cr, BarIcon icon) {
    switch (icon) {
        case BarIcon::Minimise:
            cairo_move_to(cr, 6.5, 13.5);
            cairo_line_to(cr, 15.5, 13.5);
            break;
        case BarIcon::FullScreen:
            cairo_rectangle(cr, 6.5, 5.5, 9, 8);
            cairo_move_to(cr, 6.5, 6.5);
            cairo_line_to(cr, 15.5, 6.5);
            break;
        case BarIcon::Windowed:
            cairo_rectangle(cr, 8.5, 4.5, 7, 6);
            cairo_rectangle(cr, 5.5, 8.5, 7, 6);
            break;
        case BarIcon::Close:
            cairo_move_to(cr, 7, 5.5);
            cairo_line_to(cr, 15, 13.5);
            cairo_move_to(cr, 15, 5.5);
            cairo_line_to(cr, 7, 13.5);
            break;
    }
}

ArtImage barButton(BarIcon icon, bool pressed) {
    Canvas canvas(kBarButtonWidth, kTitleBarHeight);
    cairo_t* cr = canvas.cr();
    barBackground(cr, kBarButtonWidth, kTitleBarHeight, pressed);
    // With a 1 px stroke the half-pixel inset covers whole pixels and stays crisp. The outline
    // ends at 1.5 + 16 + 0.5 = 18, where the gold rim begins.
    roundedRect(cr, 1.5, 1.5, kBarButtonWidth - 3, kTitleBarHeight - 4, 3);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 1, 0, 17);
    // Pressing turns the shading over, dark at the top instead of light, so the face looks pushed
    // in.
    addStop(face, 0, pressed ? 0x2A1E50 : 0x6A58A0);
    addStop(face, 1, pressed ? 0x4A3C80 : 0x2A2058);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    setColour(cr, colours::kGoldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Comes after the face is painted, so just the icon moves. No restore is needed, as the canvas
    // is finished after this icon.
    if (pressed) cairo_translate(cr, 0.5, 0.5);
    cairo_set_line_width(cr, icon == BarIcon::Close ? 2.0 : 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    barIconPath(cr, icon);
    setColour(cr, icon == BarIcon::Close && pressed ? 0xFFB0A0 : colours::kGoldLight);
    cairo_stroke(cr);
    return canvas.toMasked();
}

ArtImage openingPicture() {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    paintNightBackdrop(cr, 800, 600, 162);
    // A ring of turning cells around the title.
    const uint32_t cellColours[][4] = {
        {gameColour(0), gameColour(1), gameColour(2), gameColour(3)},
        {gameColour(6), gameColour(4), gameColour(7), gameColour(5)},
        {gameColour(2), gameColour(6), gameColour(1), gameColour(0)},
        {gameColour(7), gameColour(3), gameColour(4), gameColour(2)},
        {gameColour(5), gameColour(7), gameColour(0), gameColour(6)},
        {gameColour(1), gameColour(2), gameColour(3), gameColour(4)},
    };
    const int layers[][4] = {{1, 0, 0, 2}, {0, 0, 1, 0}, {2, 1, 0, 0},
                             {0, 1, 0, 0}, {0, 0, 2, 1}, {1, 0, 0, 0}};
    for (int i = 0; i < 6; ++i) {
        // Six cells stand 60 degrees apart on an ellipse of 255 by 195. The extra pi / 6 starts
        // them at -60 degrees, so none falls straight above or below the title; cell 0 lands near
        // (528, 161).
        const double a = -M_PI / 2 + i * M_PI / 3 + M_PI / 6;
        const double cx = 400 + std::cos(a) * 255;
        const double cy = 330 + std::sin(a) * 195;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Tilts alternate in direction and grow with i: -0.18, 0.36, -0.54 and so on up to 1.08
        // radians. Drawing from -40 with size 80 makes a cell turn about its own centre.
        cairo_rotate(cr, (i % 2 ? 1 : -1) * 0.18 * (i + 1));
        paintColouredCell(cr, -40, -40, 80, cellColours[i], layers[i]);
        cairo_restore(cr);
    }
    // The title plate.
    cairo_pattern_t* glow = cairo_pattern_create_radial(400, 290, 10, 400, 290, 260);
    addStop(glow, 0, 0xFFE6A0, 0.28);
    addStop(glow, 1, 0xFFE6A0, 0.0);
    cairo_set_source(cr, glow);
    // Painted after the cells, so the glow also falls on those within 260 px of its centre.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    Noise noise(162);
    for (int i = 0; i < 40; ++i) {
        // The order of these draws shapes the picture. A skipped sparkle uses three values and a
        // drawn one four, so changing the clear zone also shifts the sparkles that follow.
        const double x = noise.unit() * 800, y = noise.unit() * 600;
        const double r = 1.5 + noise.unit() * 5;
        // Clears x 140..660 and y 220..400, room for the title, the rule and the line of words
        // below. Skipped positions are not replaced, so 40 is an upper limit.
        if (std::fabs(x - 400) < 260 && std::fabs(y - 310) < 90) continue;  // keep the title clear
        drawSparkle(cr, x, y, r, 0.3 + 0.6 * noise.unit());
    }
    drawGoldText(cr, "Pivolta", 400, 320, {Face::SerifBoldItalic, 104, 0, Align::Centre});
    // A fine gold rule with a diamond under the title.
    cairo_pattern_t* rule = cairo_pattern_create_linear(230, 0, 570, 0);
    // The ends keep the gold colour and drop just the alpha, so the rule fades out without
    // changing to another hue.
    addStop(rule, 0, colours::kGold, 0);
    addStop(rule, 0.5, colours::kGoldLight, 1);
    addStop(rule, 1, colours::kGold, 0);
    cairo_set_source(cr, rule);
    cairo_rectangle(cr, 230, 337, 340, 1.5);
    cairo_fill(cr);
    cairo_pattern_destroy(rule);
    // The diamond is centred on y 337.75, the middle of the 1.5 px rule that starts at 337.
    cairo_move_to(cr, 400, 332);
    cairo_line_to(cr, 405, 337.75);
    cairo_line_to(cr, 400, 343.5);
    cairo_line_to(cr, 395, 337.75);
    cairo_close_path(cr);
    setColour(cr, colours::kGoldLight);
    cairo_fill(cr);
    // The escapes are the UTF-8 bytes of a middle dot. A space must follow them: a hex escape
    // takes in any hex digits that come next.
    drawText(cr, "turn  \xC2\xB7  match  \xC2\xB7  peel", 400, 376,
             {Face::Serif, 22, 0xE8DDC0, Align::Centre});
    return canvas.toOpaque();
}

}  // namespace

void paintScreenChrome(ImageSet& images) {
    images[62] = boardBackdrop();
    images[64] = screenFrame();
    images[65] = titleBar(false);
    images[66] = titleBar(true);
    const BarIcon icons[] = {BarIcon::Minimise, BarIcon::FullScreen, BarIcon::Windowed, BarIcon::Close};
    // A button takes two numbers, released first and then pressed, from 67/68 for Minimise to
    // 73/74 for Close. The order of the icons array therefore fixes the numbering.
    // RoundButtons.cpp puts the pressed picture first instead.
    for (int i = 0; i < 4; ++i) {
        images[67 + 2 * i] = barButton(icons[i], false);
        images[68 + 2 * i] = barButton(icons[i], true);
    }
    images[162] = openingPicture();
}

}  // namespace assetgen::art
