// The panel dialogs: the parchment sheet with its shadow edges, the titles,
// the About pictures, the mode pictures, the tips, the game-over messages and
// the game-complete picture.
#include <cmath>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/HintPointer.h"
#include "art/ImageSet.h"
#include "art/Paint.h"
#include "art/TrianglePainter.h"

namespace assetgen::art {
namespace {

// paintDialogs repeats 491 and 600 as plain numbers for the shadow edges; change them together or
// the shadows no longer fit the sheet.
constexpr int kPanelWidth = 491;
constexpr int kPanelHeight = 600;

// Shared by the captions of all five tips, which centre it on x = 228, the middle of their
// 457-wide picture.
const TextStyle kBodyText{Face::Serif, 15, colours::kInk, Align::Centre};

ArtImage parchmentPanel() {
    Canvas canvas(kPanelWidth, kPanelHeight);
    cairo_t* cr = canvas.cr();
    paintParchment(cr, 0, 0, kPanelWidth, kPanelHeight, 251);
    // A double gold rule inside the edge.
    for (int i = 0; i < 2; ++i) {
        // Insets are 8 and then 13: a heavier dark rule outside, a thin brass one inside. The
        // flourishes below start at 13 too, so they grow out of the inner rule's corners.
        const double inset = 8 + i * 5;
        cairo_rectangle(cr, inset, inset, kPanelWidth - 2 * inset, kPanelHeight - 2 * inset);
        setColour(cr, i == 0 ? colours::kGoldDark : colours::kBrass, 0.8);
        cairo_set_line_width(cr, i == 0 ? 2 : 1);
        cairo_stroke(cr);
    }
    // Corner flourishes.
    for (int c = 0; c < 4; ++c) {
        cairo_save(cr);
        // Bit 0 of c picks right or left, bit 1 bottom or top. The negative scales mirror the
        // curves so that one drawing points inward from each corner; c = 3 starts at (478, 587)
        // with both axes flipped. Without the save and restore, the moves would pile up from
        // corner to corner.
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

// `horizontal` describes how the strip lies, not the fade: a horizontal strip darkens at its top
// and clears downwards, a vertical one darkens at its left and clears to the right.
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
    // The transparency must survive, since the strip is laid over whatever is on the screen.
    return canvas.toMasked();
}

ArtImage title(const char* words, double size) {
    Canvas canvas(300, 40);
    cairo_t* cr = canvas.cr();
    // The words get 290 of the 300 pixels, leaving a margin for the outline of the gold lettering.
    const TextStyle style = fitted(cr, words, {Face::SerifBold, size, 0, Align::Centre}, 290);
    // The baseline is worked out from the fitted size and not the requested one, so the capitals
    // stay centred on y = 20 even if the size was changed to fit. At size 28 it is 20 + 10.08.
    drawGoldText(cr, words, 150, 20 + style.size * 0.36, style);
    return canvas.toMasked();
}

ArtImage logo() {
    Canvas canvas(300, 40);
    cairo_t* cr = canvas.cr();
    // Colours are listed clockwise from the top triangle: top, right, bottom, left. The layers
    // array uses the same order and holds how many layers cover a triangle, 0 for none.
    const uint32_t colours4[4] = {gameColour(6), gameColour(1), gameColour(0), gameColour(7)};
    const int layers[4] = {0, 0, 0, 0};
    // The two cells mirror each other round the name: the left one starts at 52, the right one
    // ends at 248, which is 52 from the other edge.
    paintColouredCell(cr, 52, 3, 34, colours4, layers);
    paintColouredCell(cr, 214, 3, 34, colours4, layers);
    drawGoldText(cr, "Pivolta", 150, 31, {Face::SerifBoldItalic, 32, 0, Align::Centre});
    return canvas.toMasked();
}

ArtImage inkLine(const char* text) {
    Canvas canvas(300, 50);
    cairo_t* cr = canvas.cr();
    // The text is fitted to the picture, but the rule below it keeps its 180 pixels, so the four
    // lines look alike when stacked.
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
    // The last stop is fully transparent and cairo extends it beyond radius 80, so painting the
    // whole canvas leaves the corners clear.
    cairo_pattern_t* glow = cairo_pattern_create_radial(100, 60, 5, 100, 60, 80);
    addStop(glow, 0, 0xFFF0C0, 0.8);
    addStop(glow, 1, 0xFFF0C0, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // Motion arcs round the turning cell.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        // Radii 54, 60 and 66 with strengths 0.7, 0.5 and 0.3. The start angle moves on by 0.1
        // while the end stays, so the sweep covers a smaller angle as it gets fainter.
        const double r = 54 + i * 6;
        cairo_arc(cr, 100, 60, r, -M_PI * 0.95 + i * 0.1, -M_PI * 0.6);
        setColour(cr, colours::kGoldDark, 0.7 - i * 0.2);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The same arc half a turn further on. The stroke before it has emptied the path;
        // otherwise cairo would join the two arcs with a straight line. Colour and width carry
        // over.
        cairo_arc(cr, 100, 60, r, M_PI * 0.05 + i * 0.1, M_PI * 0.4);
        cairo_stroke(cr);
    }
    const uint32_t colours4[4] = {gameColour(0), gameColour(4), gameColour(3), gameColour(7)};
    const int layers[4] = {1, 2, 0, 1};
    cairo_save(cr);
    // The origin moves to the cell's centre before rotating, and the cell is drawn from -36 to 36,
    // so it tilts by 0.35 radians (about 20 degrees) on the spot. Restoring lets the sparkles use
    // plain picture coordinates again.
    cairo_translate(cr, 100, 60);
    cairo_rotate(cr, 0.35);
    paintColouredCell(cr, -36, -36, 72, colours4, layers);
    cairo_restore(cr);
    drawSparkle(cr, 40, 22, 6, 0.9);
    drawSparkle(cr, 166, 96, 5, 0.9);
    drawSparkle(cr, 160, 20, 3.5, 0.8);
    return canvas.toMasked();
}

// A small board picture inside a gold-edged card, for the tips and mode pictures.
void card(cairo_t* cr, double x, double y, double w, double h) {
    // The drop shadow is offset 2 right and 3 down and has to come first, so that the card covers
    // all but its rim.
    roundedRect(cr, x + 2, y + 3, w, h, 8);
    setColour(cr, 0x000000, 0.3);
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, 8);
    cairo_save(cr);
    // The clip holds the backdrop inside the rounded corners. It has to be lifted again by the
    // restore, because the tips go on to write their captions outside the card on the same
    // context.
    cairo_clip_preserve(cr);
    // The backdrop takes a size but no position, so it is asked to reach the card's right and
    // bottom edges: for the tips' card 18 + 421 + 1 = 440 by 16 + 160 + 1 = 177.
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
    // y is the baseline of the first line; with y 208 and leading 24 the second sits at 232. Lines
    // are drawn at the given size without fitting, so callers must keep them short enough.
    for (size_t i = 0; i < lines.size(); ++i) drawText(cr, lines[i], x, y + leading * double(i), style);
}

// Angles are in radians and grow clockwise on the screen because y points down. cairo_arc runs
// towards growing angles, so the arrow can show clockwise turns only.
void curvedArrow(cairo_t* cr, double cx, double cy, double r, double from, double to, uint32_t colour) {
    cairo_arc(cr, cx, cy, r, from, to);
    setColour(cr, colour);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const double hx = cx + std::cos(to) * r, hy = cy + std::sin(to) * r;
    // The arc's direction of travel at its end is a quarter turn ahead of the radius. The head's
    // tip lies 9 pixels along it and the two back corners 8 pixels away at 2.4 radians (about 138
    // degrees) to either side. It is filled with the colour set for the arc.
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
    // The buttons are the top 16 pixels, split in the middle.
    cairo_move_to(cr, x + 15, y);
    cairo_line_to(cr, x + 15, y + 16);
    cairo_move_to(cr, x, y + 16);
    cairo_line_to(cr, x + 30, y + 16);
    cairo_stroke(cr);
    if (leftLit) {
        // Stays one pixel inside the button's lines, and the curve follows the rounded shoulder so
        // that the light doesn't spill over the outline.
        cairo_move_to(cr, x + 14, y + 1);
        cairo_line_to(cr, x + 14, y + 15);
        cairo_line_to(cr, x + 1, y + 15);
        cairo_curve_to(cr, x + 1, y + 6, x + 6, y + 1, x + 14, y + 1);
        setColour(cr, 0xE0A020);
        cairo_fill(cr);
    }
}

// Common ground for the tips: parchment first, then the card on top. The card spans x 18 to 439
// and y 16 to 176, so cells centred on y = 96 sit in its middle and captions from y = 208 fall on
// the parchment.
struct TipCanvas {
    TipCanvas() : canvas(457, 270) {
        paintParchment(canvas.cr(), 0, 0, 457, 270, 654, false);
        card(canvas.cr(), 18, 16, 421, 160);
    }
    Canvas canvas;
};

ArtImage tipTurn() {
    TipCanvas tip;
    cairo_t* cr = tip.canvas.cr();
    const uint32_t before[4] = {gameColour(0), gameColour(1), gameColour(2), gameColour(3)};
    // Each colour moves on by one place, so the top one goes to the right: a quarter turn
    // clockwise, matching the arrow and the lit left button. Changing one of the three means
    // changing all of them.
    const uint32_t after[4] = {gameColour(3), gameColour(0), gameColour(1), gameColour(2)};
    const int none[4] = {0, 0, 0, 0};
    paintColouredCell(cr, 70, 56, 80, before, none);
    // Runs over the top from left to right, midway between the cells: they span 70 to 150 and 306
    // to 386, both equally far from x = 228.
    curvedArrow(cr, 228, 96, 34, -M_PI * 0.85, -M_PI * 0.15, colours::kGoldLight);
    paintColouredCell(cr, 306, 56, 80, after, none);
    mouseIcon(cr, 213, 110, true);
    textLines(cr, {"Click a cell to turn its four triangles.", "Left button: clockwise.  Right button: anticlockwise."},
              228, 208, kBodyText, 24);
    return tip.canvas.toOpaque();
}

ArtImage tipMatch() {
    TipCanvas tip;
    cairo_t* cr = tip.canvas.cr();
    const int none[4] = {0, 0, 0, 0};
    const uint32_t y = gameColour(1);
    // The group of four is the bottom and right of the first cell plus the left and top of the
    // second. They connect through each cell's diagonal and through the shared side at x = 188.
    // The third cell has none of this colour, so the group stays at exactly four.
    const uint32_t a[4] = {gameColour(0), y, y, gameColour(2)};
    const uint32_t b[4] = {y, gameColour(3), gameColour(0), y};
    const uint32_t c[4] = {gameColour(2), gameColour(0), gameColour(3), gameColour(2)};
    paintColouredCell(cr, 108, 56, 80, a, none);
    paintColouredCell(cr, 188, 56, 80, b, none);
    paintColouredCell(cr, 268, 56, 80, c, none);
    // The group of four lights up: a glow round the two cells' shared side.
    cairo_pattern_t* halo = cairo_pattern_create_radial(188, 96, 5, 188, 96, 60);
    // Painted after the cells so that it brightens them; it fades to nothing at radius 60, which
    // is also where the filled circle ends.
    addStop(halo, 0, 0xFFFFE0, 0.45);
    addStop(halo, 1, 0xFFFFE0, 0.0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, 188, 96, 60, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    // x, y and size of the sparkles, scattered round the shared side.
    const double spots[][3] = {{170, 80, 7}, {206, 112, 6}, {160, 118, 5}, {214, 74, 5}, {188, 62, 4}, {188, 132, 4}};
    for (const auto& s : spots) drawSparkle(cr, s[0], s[1], s[2], 0.95);
    textLines(cr, {"Four or more touching triangles of one colour", "vanish, and new ones fall in from the top."},
              228, 208, kBodyText, 24);
    return tip.canvas.toOpaque();
}

ArtImage tipLayers() {
    TipCanvas tip;
    cairo_t* cr = tip.canvas.cr();
    // All three cells have the same colours, so the layers are the only difference between them:
    // two, one, then none, from left to right.
    const uint32_t col[4] = {gameColour(2), gameColour(4), gameColour(5), gameColour(6)};
    const int two[4] = {2, 2, 2, 2};
    const int one[4] = {1, 1, 1, 1};
    const int none[4] = {0, 0, 0, 0};
    paintColouredCell(cr, 50, 56, 80, col, two);
    paintColouredCell(cr, 188, 56, 80, col, one);
    paintColouredCell(cr, 326, 56, 80, col, none);
    // The arrows stand in the gaps between the cells, 130 to 188 and 268 to 326. The shaft ends at
    // x + 20, inside the head that starts at x + 18, so no seam shows.
    for (double x : {148.0, 286.0}) {
        cairo_move_to(cr, x, 96);
        cairo_line_to(cr, x + 20, 96);
        setColour(cr, colours::kGoldLight);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 28, 96);
        cairo_line_to(cr, x + 18, 88);
        cairo_line_to(cr, x + 18, 104);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    textLines(cr, {"A match over a ring or frame peels it off.", "Peel every layer to complete the level."}, 228,
              208, kBodyText, 24);
    return tip.canvas.toOpaque();
}

ArtImage tipHint() {
    TipCanvas tip;
    cairo_t* cr = tip.canvas.cr();
    cairo_arc(cr, 120, 96, 46, 0, 2 * M_PI);
    // The inner circle is shifted up and left, which makes the flat disc look like a domed button
    // lit from that side.
    cairo_pattern_t* disc = cairo_pattern_create_radial(104, 80, 4, 120, 96, 46);
    addStop(disc, 0, 0x6E58C0);
    addStop(disc, 1, 0x140E30);
    cairo_set_source(cr, disc);
    // Keeps the circle for the gold rim, which is stroked over the disc's edge.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(disc);
    cairo_pattern_t* gold = goldPattern(74, 50, 166, 142);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    drawGoldText(cr, "HINT", 120, 103, {Face::SerifBold, 20, 0, Align::Centre});
    const uint32_t col[4] = {gameColour(7), gameColour(3), gameColour(1), gameColour(0)};
    const int none[4] = {0, 0, 0, 0};
    paintColouredCell(cr, 240, 56, 80, col, none);
    // The pointing hand on its rod, its finger on the cell's centre.
    cairo_save(cr);
    // The hand is drawn enlarged and its rod could run out over the parchment, so it is cut off at
    // the card's edges.
    cairo_rectangle(cr, 18, 16, 421, 160);
    cairo_clip(cr);
    // Puts the point (0, 8) of the hand's own drawing on the cell's centre (280, 96). The move
    // comes before the scale, so the 8 has to be multiplied by 1.6 by hand: 83.2 + 12.8 = 96. A
    // new scale has to be changed in both lines.
    cairo_translate(cr, 280, 96 - 8 * 1.6);
    cairo_scale(cr, 1.6, 1.6);
    paintPointingHand(cr);
    cairo_restore(cr);
    textLines(cr, {"Stuck? Press HINT and a hand points", "at a cell worth turning."}, 228, 208, kBodyText, 24);
    return tip.canvas.toOpaque();
}

ArtImage tipTimeBar() {
    TipCanvas tip;
    cairo_t* cr = tip.canvas.cr();
    // Spans x 48 to 409. The pips start 8 inside it and the last one ends at 56 + 29 * 11.6 + 8 =
    // 400.4, leaving nearly the same margin on the right.
    roundedRect(cr, 48, 80, 361, 32, 6);
    setColour(cr, 0x05060F, 0.9);
    cairo_fill_preserve(cr);
    setColour(cr, colours::kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 30; ++i) {
        roundedRect(cr, 56 + i * 11.6, 86, 8, 20, 2);
        // The first 19 pips are lit, and the last of them ends at 272.8. The plus sign at 262
        // stands above that end, so a different count should move the signs as well.
        const bool lit = i < 19;
        cairo_pattern_t* pip = cairo_pattern_create_linear(0, 86, 0, 106);
        addStop(pip, 0, lit ? 0x9CFFA8 : 0x30343C);
        addStop(pip, 1, lit ? 0x05A019 : 0x181A20);
        cairo_set_source(cr, pip);
        cairo_fill(cr);
        cairo_pattern_destroy(pip);
    }
    // Matches add light at the lit end; turns and time take it away.
    drawGoldText(cr, "+", 262, 66, {Face::SansBold, 26, 0, Align::Centre});
    drawSparkle(cr, 236, 52, 7, 0.95);
    drawSparkle(cr, 226, 66, 4, 0.8);
    drawGoldText(cr, "\xE2\x88\x92", 318, 66, {Face::SansBold, 26, 0, Align::Centre});
    // A small turn arrow beside the sign stands for the turns that use up the bar.
    curvedArrow(cr, 352, 58, 11, -M_PI * 0.9, M_PI * 0.3, colours::kGoldLight);
    textLines(cr, {"Every turn drains the bar, matches fill it.", "In Arcade, time drains it too: keep it lit!"},
              228, 208, kBodyText, 24);
    return tip.canvas.toOpaque();
}

// The dialog writes the mode's name under its picture, so the pictures are
// words-free: a calm arrangement of framed cells, or a clock with a cell.
ArtImage modePicture(bool arcade) {
    Canvas canvas(160, 195);
    cairo_t* cr = canvas.cr();
    paintNightBackdrop(cr, 160, 195, arcade ? 597 : 596);
    // Declared ahead of the branch because both pictures use cells without layers.
    const int none[4] = {0, 0, 0, 0};
    if (arcade) {
        const double cx = 80, cy = 86, r = 60;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        // The bright spot is off centre, up and left, to give the dial some depth.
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
            // Sixty marks, 6 degrees apart. The count starts at three o'clock, where angle 0
            // points, which makes no difference because multiples of five still fall on the hours.
            // Hour marks run from 46 to 54, the others from 51 to 54.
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
        // The hour hand is about 31 long, the minute hand about 38. The red hand after them passes
        // through the centre with a short tail.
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
        // The hub comes after the hands to cover the place where they meet.
        cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
        setColour(cr, colours::kGoldDark);
        cairo_fill(cr);
        const uint32_t col[4] = {gameColour(6), gameColour(4), gameColour(7), gameColour(1)};
        cairo_save(cr);
        // Drawn after the clock, so the tilted cell overlaps the dial's lower right edge.
        cairo_translate(cr, 112, 150);
        cairo_rotate(cr, 0.35);
        paintColouredCell(cr, -27, -27, 54, col, none);
        cairo_restore(cr);
        for (int i = 0; i < 3; ++i) {
            // Speed lines trailing to the left of the cell; they start further right and get
            // fainter from top to bottom, at 0.6, 0.45 and 0.3.
            cairo_move_to(cr, 28 + i * 6, 160 + i * 9);
            cairo_line_to(cr, 70 + i * 4, 160 + i * 9);
            setColour(cr, colours::kGoldLight, 0.6 - i * 0.15);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    } else {
        // Two colourings laid out as a checkerboard of four cells. No touching triangles share a
        // colour, inside a cell or across a border: the first cell's right is colour 2 and its
        // neighbour's left is colour 0. Keep that when changing colours, or the calm board shows a
        // pair.
        const uint32_t a[4] = {gameColour(0), gameColour(2), gameColour(0), gameColour(5)};
        const uint32_t b[4] = {gameColour(2), gameColour(7), gameColour(5), gameColour(0)};
        const int framed[4] = {1, 0, 2, 0};
        const int ringed[4] = {0, 2, 0, 1};
        // The four 60-pixel cells fill x 20 to 140 and y 37 to 157, with equal margins at the
        // sides.
        paintColouredCell(cr, 20, 37, 60, a, framed);
        paintColouredCell(cr, 80, 37, 60, b, none);
        paintColouredCell(cr, 20, 97, 60, b, none);
        paintColouredCell(cr, 80, 97, 60, a, ringed);
        drawSparkle(cr, 30, 26, 6, 0.9);
        drawSparkle(cr, 138, 170, 5, 0.8);
    }
    // With a width of 2 on an inset of 1, the border exactly covers the outer two pixels. It is
    // drawn last, over anything that reaches the edge.
    cairo_rectangle(cr, 1, 1, 158, 193);
    cairo_pattern_t* gold = goldPattern(0, 0, 160, 195);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    return canvas.toOpaque();
}

// Has the same 160 x 195 size as modePicture and has to keep it, so that the light lines up when
// laid over one of those pictures.
ArtImage modeGlow() {
    Canvas canvas(160, 195);
    cairo_t* cr = canvas.cr();
    for (int i = 8; i >= 1; --i) {
        // Widths go from 12 down to 1.5 while the outlines move outwards. The layers overlap most
        // at the rim, so the glow is brightest there and ends about 10 pixels inside.
        cairo_rectangle(cr, i / 2.0, i / 2.0, 160 - i, 195 - i);
        setColour(cr, 0xFFE9A0, 0.09);
        cairo_set_line_width(cr, i * 1.5);
        cairo_stroke(cr);
    }
    // A thin wash over the whole picture, so the middle lights up a little too.
    setColour(cr, 0xFFF4C8, 0.12);
    cairo_paint(cr);
    return canvas.toMasked();
}

ArtImage modeBanner() {
    Canvas canvas(470, 60);
    cairo_t* cr = canvas.cr();
    const TextStyle style{Face::Serif, 14, colours::kInk, Align::Left};
    const TextStyle bold{Face::SerifBold, 14, 0x6A3A10, Align::Left};
    // drawText returns the width it used, which places the explanation right behind the bold word.
    // The space at the end of the word is the whole gap between them, and the left alignment is
    // needed for the sum to work.
    const double w1 = drawText(cr, "STRATEGY ", 8, 24, bold);
    drawText(cr, "\xE2\x80\x93 take your time; only your turns count.", 8 + w1, 24, style);
    const double w2 = drawText(cr, "ARCADE ", 8, 48, bold);
    drawText(cr, "\xE2\x80\x93 the clock runs: match fast to stay lit.", 8 + w2, 48, style);
    return canvas.toMasked();
}

// Chooses the icon only. The heading and lines are passed separately, so paintDialogs has to pair
// them correctly.
enum class Ending { NoMoves, OutOfTurns, TimeUp };

// A small picture of why the game ended, in a gold ring at (cx, cy).
void endingIcon(cairo_t* cr, Ending ending, double cx, double cy) {
    cairo_arc(cr, cx, cy, 36, 0, 2 * M_PI);
    cairo_pattern_t* disc = cairo_pattern_create_radial(cx - 10, cy - 12, 3, cx, cy, 36);
    addStop(disc, 0, 0x5A48A0);
    addStop(disc, 1, 0x140E30);
    cairo_set_source(cr, disc);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(disc);
    cairo_pattern_t* gold = goldPattern(cx - 36, cy - 36, cx + 36, cy + 36);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    // The disc and ring are common to all endings. There is no default case, so a new ending
    // without its own case shows an empty disc.
    switch (ending) {
        case Ending::NoMoves: {
            const uint32_t col[4] = {gameColour(0), gameColour(1), gameColour(2), gameColour(3)};
            const int none[4] = {0, 0, 0, 0};
            paintColouredCell(cr, cx - 20, cy - 20, 40, col, none);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // The red stroke runs corner to corner and 4 pixels beyond the 40-pixel cell at both
            // ends, crossing it out.
            cairo_move_to(cr, cx - 24, cy - 24);
            cairo_line_to(cr, cx + 24, cy + 24);
            setColour(cr, 0xD03020);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            break;
        }
        case Ending::OutOfTurns: {
            roundedRect(cr, cx - 26, cy - 8, 52, 16, 4);
            setColour(cr, 0x05060F);
            cairo_fill_preserve(cr);
            setColour(cr, colours::kGold);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            for (int i = 0; i < 6; ++i) {
                // Six slots, 8 apart and 6 wide, run from cx - 23 to cx + 23, centred in the
                // 52-wide bar. Just the first is red and the rest are dark: the bar has all but
                // run out.
                roundedRect(cr, cx - 23 + i * 8, cy - 5, 6, 10, 1.5);
                setColour(cr, i == 0 ? 0xD03020 : 0x2A2E38);
                cairo_fill(cr);
            }
            break;
        }
        case Ending::TimeUp: {
            // An hourglass run dry.
            cairo_move_to(cr, cx - 14, cy - 22);
            // The outline goes clockwise from the top left. The curves narrow to a neck 6 pixels
            // wide at cy, and the lower half mirrors the upper.
            cairo_line_to(cr, cx + 14, cy - 22);
            cairo_curve_to(cr, cx + 14, cy - 6, cx + 3, cy - 3, cx + 3, cy);
            cairo_curve_to(cr, cx + 3, cy + 3, cx + 14, cy + 6, cx + 14, cy + 22);
            cairo_line_to(cr, cx - 14, cy + 22);
            cairo_curve_to(cr, cx - 14, cy + 6, cx - 3, cy + 3, cx - 3, cy);
            cairo_curve_to(cr, cx - 3, cy - 3, cx - 14, cy - 6, cx - 14, cy - 22);
            cairo_close_path(cr);
            setColour(cr, 0xCFE0F0, 0.35);
            cairo_fill_preserve(cr);
            setColour(cr, 0xE8F0FF);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            // All the sand lies in the lower bulb, a heap about 8 pixels high; the upper bulb
            // stays empty to show that time has run out.
            cairo_move_to(cr, cx - 13, cy + 21);
            cairo_curve_to(cr, cx - 8, cy + 10, cx + 8, cy + 10, cx + 13, cy + 21);
            cairo_close_path(cr);
            setColour(cr, 0xE0B455);
            cairo_fill(cr);
            for (double y : {cy - 24.0, cy + 24.0}) {
                // The caps are centred 24 from the middle and 5 high, so they reach in to 21.5 and
                // hide the glass's flat ends at 22. That is why they come last.
                roundedRect(cr, cx - 18, y - 2.5, 36, 5, 2);
                cairo_pattern_t* cap = goldPattern(0, y - 2.5, 0, y + 2.5);
                cairo_set_source(cr, cap);
                cairo_fill(cr);
                cairo_pattern_destroy(cap);
            }
            break;
        }
    }
}

ArtImage gameOverMessage(Ending ending, const char* heading, const std::vector<std::string>& lines) {
    Canvas canvas(360, 180);
    cairo_t* cr = canvas.cr();
    // The ring reaches x = 98 with its border. Text centred on 226 and limited to 250 wide starts
    // at 101 at the earliest, so the two can't touch; moving either or raising the limit breaks
    // that.
    endingIcon(cr, ending, 60, 96);
    drawText(cr, heading, 226, 52, fitted(cr, heading, {Face::SerifBoldItalic, 28, 0x7A1E10, Align::Centre}, 250));
    cairo_move_to(cr, 126, 68);
    cairo_line_to(cr, 326, 68);
    setColour(cr, colours::kGoldDark, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Lines are fitted one by one, so a long line may come out at another size than its neighbour.
    // Baselines are at 102 and 128 for two lines.
    for (size_t i = 0; i < lines.size(); ++i)
        drawText(cr, lines[i], 226, 102 + 26.0 * double(i),
                 fitted(cr, lines[i], {Face::Serif, 17, colours::kInk, Align::Centre}, 250));
    return canvas.toMasked();
}

// `base` is the y where the points meet the band, and `h` is measured upwards from it. The outer
// points lean out by 5 percent of the width: with cx 228 and w 120 the sides stand at 168 and 288
// but the tips at 162 and 294.
void crown(cairo_t* cr, double cx, double base, double w, double h) {
    const double left = cx - w / 2;
    cairo_move_to(cr, left, base);
    cairo_line_to(cr, left - w * 0.05, base - h * 0.85);
    cairo_line_to(cr, left + w * 0.25, base - h * 0.45);
    cairo_line_to(cr, cx, base - h);
    cairo_line_to(cr, left + w * 0.75, base - h * 0.45);
    cairo_line_to(cr, left + w * 1.05, base - h * 0.85);
    cairo_line_to(cr, left + w, base);
    cairo_close_path(cr);
    cairo_pattern_t* gold = goldPattern(left, base - h, left + w, base);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    setColour(cr, 0x3B2406);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The band goes over the lower edge of the points, from base - 4 to base + 10 and 4 pixels
    // wider at both sides.
    roundedRect(cr, left - 4, base - 4, w + 8, 14, 4);
    cairo_pattern_t* band = goldPattern(0, base - 4, 0, base + 10);
    cairo_set_source(cr, band);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(band);
    setColour(cr, 0x3B2406);
    cairo_stroke(cr);
    // Repeats the three upper corners of the outline above; if the shape changes, these have to
    // follow or the balls float off the points.
    const double tips[][2] = {{left - w * 0.05, base - h * 0.85}, {cx, base - h}, {left + w * 1.05, base - h * 0.85}};
    for (const auto& t : tips) {
        cairo_arc(cr, t[0], t[1] - 4, 5, 0, 2 * M_PI);
        setColour(cr, colours::kGoldLight);
        cairo_fill(cr);
    }
    const uint32_t stones[] = {gameColour(6), gameColour(0), gameColour(7)};
    for (int i = 0; i < 3; ++i) {
        // Stones at a quarter, half and three quarters of the width, with base + 3 being the
        // middle of the band's height.
        const double sx = left + w * (0.25 + 0.25 * i), sy = base + 3;
        cairo_pattern_t* gem = cairo_pattern_create_radial(sx - 1.5, sy - 1.5, 0.5, sx, sy, 5);
        addStop(gem, 0, 0xFFFFFF);
        addStop(gem, 1, stones[i]);
        cairo_set_source(cr, gem);
        cairo_arc(cr, sx, sy, 4.5, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(gem);
    }
}

ArtImage gameComplete() {
    Canvas canvas(457, 490);
    cairo_t* cr = canvas.cr();
    paintNightBackdrop(cr, 457, 490, 653);
    // Rays of light behind the crown.
    for (int i = 0; i < 24; ++i) {
        // Wedges start every 15 degrees and are 7.5 wide, so rays and gaps are equal. Radius 420
        // reaches past the farthest corner, about 377 away, so the ray ends stay out of sight.
        const double a = i * M_PI / 12;
        cairo_move_to(cr, 228, 190);
        cairo_arc(cr, 228, 190, 420, a, a + M_PI / 24);
        cairo_close_path(cr);
        setColour(cr, 0xFFE6A0, 0.06);
        cairo_fill(cr);
    }
    cairo_pattern_t* glow = cairo_pattern_create_radial(228, 170, 10, 228, 170, 140);
    addStop(glow, 0, 0xFFE6A0, 0.35);
    addStop(glow, 1, 0xFFE6A0, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // An arch of clean cells: every layer peeled.
    const int none[4] = {0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        const uint32_t col[4] = {gameColour(i), gameColour(i + 1), gameColour(i + 2), gameColour(i + 3)};
        // The centres are at 198, 234, 270, 306 and 342 degrees, the upper half because y points
        // down. The middle cell lands at (228, 85).
        const double a = M_PI + (i + 0.5) * M_PI / 5;
        const double cx = 228 + std::cos(a) * 165, cy = 235 + std::sin(a) * 150;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Adding a quarter turn makes a cell's underside face the arch's centre; the middle one,
        // at 270 degrees, comes out upright.
        cairo_rotate(cr, a + M_PI / 2);
        paintColouredCell(cr, -30, -30, 60, col, none);
        cairo_restore(cr);
    }
    crown(cr, 228, 215, 120, 80);
    Noise noise(653);
    for (int i = 0; i < 26; ++i) {
        const double x = 20 + noise.unit() * 417, y = 20 + noise.unit() * 450;
        // The heading and both lines have baselines at 320, 380 and 410, inside this band. The
        // skip happens after x and y are drawn but before size and brightness are, so changing the
        // band also changes the sparkles that follow.
        if (y > 250 && y < 420) continue;  // keep the words clear
        drawSparkle(cr, x, y, 2 + noise.unit() * 6, 0.4 + 0.5 * noise.unit());
    }
    // Text and border come after the rays, glow and sparkles, so that nothing is painted over
    // them.
    drawGoldText(cr, "Well done!", 228, 320, {Face::SerifBoldItalic, 56, 0, Align::Centre});
    textLines(cr, {"Every frame and every ring is peeled.", "You have completed Pivolta."}, 228, 380,
              {Face::Serif, 20, 0xF2E2BD, Align::Centre}, 30);
    cairo_rectangle(cr, 1.5, 1.5, 454, 487);
    cairo_pattern_t* gold = goldPattern(0, 0, 457, 490);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    return canvas.toOpaque();
}

}  // namespace

// Fills fixed image numbers, and the store takes its numbers from these positions, so a picture
// can't be moved here without changing the number it is looked up by. Each call paints on a canvas
// of its own, so the order of the lines doesn't matter.
void paintDialogs(ImageSet& images) {
    images[58] = inkLine("Drawn line by line with cairo");
    images[59] = inkLine("Set in DejaVu type");
    images[60] = inkLine("Every note composed for this game");
    images[61] = inkLine("Thank you for playing!");
    images[251] = parchmentPanel();
    images[252] = shadowEdge(491, 10, true);
    images[253] = shadowEdge(9, 600, false);
    images[260] = title("OPTIONS", 28);
    images[261] = logo();
    images[263] = title("NEW HIGH SCORE", 26);
    images[264] = title("RULES", 28);
    images[267] = title("SELECT LEVEL", 28);
    images[268] = title("CHOOSE A GAME", 28);
    images[269] = title("GAME OVER", 28);
    images[270] = title("HIGH SCORES", 28);
    images[595] = aboutPicture();
    // false is the calm board, true the clock; modeGlow is sized for both.
    images[596] = modePicture(false);
    images[597] = modePicture(true);
    images[634] = modeGlow();
    images[652] = modeBanner();
    images[653] = gameComplete();
    images[654] = tipTurn();
    images[655] = tipMatch();
    images[656] = tipLayers();
    images[657] = tipHint();
    images[658] = tipTimeBar();
    // From here the icon, heading and lines must tell the same story; nothing checks that they
    // match.
    images[659] = gameOverMessage(Ending::NoMoves, "No more moves", {"No cell is left that", "could make a match."});
    images[660] = gameOverMessage(Ending::OutOfTurns, "Out of turns", {"The bar ran empty before", "the level was cleared."});
    images[661] = gameOverMessage(Ending::TimeUp, "Time is up", {"The clock emptied the bar.", "Match faster next time!"});
}

}  // namespace assetgen::art
