// The end of a game: the three game-over messages with their pictures and the
// game-complete picture.
#include <cmath>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"
#include "art/PictureParts.h"
#include "art/TrianglePainter.h"

namespace assetgen::art {
namespace {

// Picks the drawing inside endingIcon's ring. Headings and lines are passed separately, so a new
// value needs a case there and its own call in paintEndOfGamePictures.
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
    // Stroking clears the path that the fill kept, so the chosen case starts from an empty one.
    // The 4-wide line reaches from radius 34 to 38.
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    switch (ending) {
        case Ending::NoMoves: {
            const uint32_t col[4] = {gameColour(0), gameColour(1), gameColour(2), gameColour(3)};
            const int none[4] = {0, 0, 0, 0};
            paintColouredCell(cr, cx - 20, cy - 20, 40, col, none);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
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
                // Slots are 6 wide at a step of 8: the first starts at cx - 23 and the sixth ends
                // at cx + 23, leaving 3 free inside the bar at both ends.
                roundedRect(cr, cx - 23 + i * 8, cy - 5, 6, 10, 1.5);
                setColour(cr, i == 0 ? 0xD03020 : 0x2A2E38);
                cairo_fill(cr);
            }
            break;
        }
        case Ending::TimeUp: {
            // An hourglass run dry.
            cairo_move_to(cr, cx - 14, cy - 22);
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
            cairo_move_to(cr, cx - 13, cy + 21);
            // The curve peaks at cy + 12.75 (a quarter of 21 plus three quarters of 10), so the
            // sand stays in the lower bulb.
            cairo_curve_to(cr, cx - 8, cy + 10, cx + 8, cy + 10, cx + 13, cy + 21);
            cairo_close_path(cr);
            setColour(cr, 0xE0B455);
            cairo_fill(cr);
            for (double y : {cy - 24.0, cy + 24.0}) {
                roundedRect(cr, cx - 18, y - 2.5, 36, 5, 2);
                // The gradient uses absolute coordinates, so each cap needs its own. Drawn last,
                // the caps cover the glass ends at cy - 22 and cy + 22.
                cairo_pattern_t* cap = goldPattern(0, y - 2.5, 0, y + 2.5);
                cairo_set_source(cr, cap);
                cairo_fill(cr);
                cairo_pattern_destroy(cap);
            }
            break;
        }
    }
}

// Text is centred on x 226; the 250 given to fitted would span 101 to 351, just clear of the
// ring's edge at 98. Lines step by 26 from y 102, so a fourth would sit at 180, the canvas's
// bottom edge.
ArtImage gameOverMessage(Ending ending, const char* heading, const std::vector<std::string>& lines) {
    Canvas canvas(360, 180);
    cairo_t* cr = canvas.cr();
    endingIcon(cr, ending, 60, 96);
    drawText(cr, heading, 226, 52, fitted(cr, heading, {Face::SerifBoldItalic, 28, 0x7A1E10, Align::Centre}, 250));
    cairo_move_to(cr, 126, 68);
    cairo_line_to(cr, 326, 68);
    setColour(cr, colours::kGoldDark, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (size_t i = 0; i < lines.size(); ++i)
        drawText(cr, lines[i], 226, 102 + 26.0 * double(i),
                 fitted(cr, lines[i], {Face::Serif, 17, colours::kInk, Align::Centre}, 250));
    return canvas.toMasked();
}

// The drawing exceeds the w by h box: with cx 228, base 215, w 120 and h 80, the tips lie at x
// 162, 228 and 294, the balls reach up to y 126 and the band's box ends at 225.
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
    roundedRect(cr, left - 4, base - 4, w + 8, 14, 4);
    cairo_pattern_t* band = goldPattern(0, base - 4, 0, base + 10);
    cairo_set_source(cr, band);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(band);
    setColour(cr, 0x3B2406);
    cairo_stroke(cr);
    // Repeats the three spike points of the outline above; change both together or the balls leave
    // the tips.
    const double tips[][2] = {{left - w * 0.05, base - h * 0.85}, {cx, base - h}, {left + w * 1.05, base - h * 0.85}};
    for (const auto& t : tips) {
        // The fill empties the path each time; otherwise cairo_arc would draw a line from the last
        // ball to this one.
        cairo_arc(cr, t[0], t[1] - 4, 5, 0, 2 * M_PI);
        setColour(cr, colours::kGoldLight);
        cairo_fill(cr);
    }
    const uint32_t stones[] = {gameColour(6), gameColour(0), gameColour(7)};
    for (int i = 0; i < 3; ++i) {
        // Stones sit at a quarter, half and three quarters of the width; base + 3 is the middle of
        // the band, which runs from base - 4 to base + 10.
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

// Paints back to front on one canvas: backdrop, light, cells, crown, sparkles, words, frame.
// Moving a step changes what covers what.
ArtImage gameComplete() {
    Canvas canvas(457, 490);
    cairo_t* cr = canvas.cr();
    paintNightBackdrop(cr, 457, 490, 653);
    // Rays of light behind the crown.
    for (int i = 0; i < 24; ++i) {
        // Rays start every 15 degrees and are 7.5 wide, leaving equal gaps. Radius 420 exceeds the
        // distance to the farthest corner, about 377, so their ends fall outside the picture.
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
        // Centres lie at 198, 234, 270, 306 and 342 degrees; y grows downwards, so they form an
        // upper arch. The middle cell lands at (228, 85), and its turn of 360 degrees leaves it
        // upright.
        const double a = M_PI + (i + 0.5) * M_PI / 5;
        const double cx = 228 + std::cos(a) * 165, cy = 235 + std::sin(a) * 150;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a + M_PI / 2);
        paintColouredCell(cr, -30, -30, 60, col, none);
        cairo_restore(cr);
    }
    crown(cr, 228, 215, 120, 80);
    Noise noise(653);
    for (int i = 0; i < 26; ++i) {
        const double x = 20 + noise.unit() * 417, y = 20 + noise.unit() * 450;
        // A skipped point is not replaced, so 26 is an upper limit.
        if (y > 250 && y < 420) continue;  // keep the words clear
        drawSparkle(cr, x, y, 2 + noise.unit() * 6, 0.4 + 0.5 * noise.unit());
    }
    drawGoldText(cr, "Well done!", 228, 320, {Face::SerifBoldItalic, 56, 0, Align::Centre});
    textLines(cr, {"Every frame and every ring is peeled.", "You have completed Pivolta."}, 228, 380,
              {Face::Serif, 20, 0xF2E2BD, Align::Centre}, 30);
    // Inset by half the line width, so the 3-wide frame covers exactly the outer three pixels,
    // such as 454 to 457 on the right.
    cairo_rectangle(cr, 1.5, 1.5, 454, 487);
    cairo_pattern_t* gold = goldPattern(0, 0, 457, 490);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    return canvas.toOpaque();
}

}  // namespace

// Assigns by index, so images must already hold at least 662 entries.
void paintEndOfGamePictures(ImageSet& images) {
    images[653] = gameComplete();
    images[659] = gameOverMessage(Ending::NoMoves, "No more moves", {"No cell is left that", "could make a match."});
    images[660] = gameOverMessage(Ending::OutOfTurns, "Out of turns", {"The bar ran empty before", "the level was cleared."});
    images[661] = gameOverMessage(Ending::TimeUp, "Time is up", {"The clock emptied the bar.", "Match faster next time!"});
}

}  // namespace assetgen::art
