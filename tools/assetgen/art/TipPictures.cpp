// The tips of the first five levels: each explains one thing with a small
// board picture on a card and two lines of text.
#include <cmath>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"
#include "art/HintPointer.h"
#include "art/PictureParts.h"
#include "art/TrianglePainter.h"

namespace assetgen::art {
namespace {

const TextStyle kBodyText{Face::Serif, 15, colours::kInk, Align::Centre};

// The words under the card, centred in the space below it; the wording follows
// the in-game tip on the same subject so the player reads one story twice.
// Every line shares one size, shrunk if needed so the widest still fits.
void tipText(cairo_t* cr, const std::vector<std::string>& lines) {
    TextStyle style = kBodyText;
    for (const std::string& line : lines) {
        const TextStyle fit = fitted(cr, line, kBodyText, 421);
        if (fit.size < style.size) style.size = fit.size;
    }
    const double leading = lines.size() > 2 ? 22 : 24;
    const double firstBaseline = 226 - leading * double(lines.size() - 1) / 2 + 5;
    textLines(cr, lines, 228, firstBaseline, style, leading);
}

// The tips dialog lays the picture on its parchment sheet at (17, 271). The
// picture is opaque, so its backing is that very stretch of the sheet, drawn
// with the sheet's own size and seed, and no seam shows round it.
constexpr double kSheetLeft = -17, kSheetTop = -271, kSheetWidth = 491, kSheetHeight = 600;
constexpr uint32_t kSheetSeed = 251;

struct TipCanvas {
    TipCanvas() : canvas(457, 270) {
        paintParchment(canvas.cr(), kSheetLeft, kSheetTop, kSheetWidth, kSheetHeight, kSheetSeed);
        card(canvas.cr(), 18, 16, 421, 160);
    }
    Canvas canvas;
};

ArtImage tipTurn() {
    TipCanvas tip;
    cairo_t* cr = tip.canvas.cr();
    const uint32_t before[4] = {gameColour(0), gameColour(1), gameColour(2), gameColour(3)};
    const uint32_t after[4] = {gameColour(3), gameColour(0), gameColour(1), gameColour(2)};
    const int none[4] = {0, 0, 0, 0};
    paintColouredCell(cr, 70, 56, 80, before, none);
    curvedArrow(cr, 228, 96, 34, -M_PI * 0.85, -M_PI * 0.15, colours::kGoldLight);
    paintColouredCell(cr, 306, 56, 80, after, none);
    mouseIcon(cr, 213, 110, true);
    tipText(cr, {"Click a cell to turn its four triangles.", "The left button turns them clockwise,",
                 "the right button the other way round."});
    return tip.canvas.toOpaque();
}

ArtImage tipMatch() {
    TipCanvas tip;
    cairo_t* cr = tip.canvas.cr();
    const int none[4] = {0, 0, 0, 0};
    const uint32_t y = gameColour(1);
    const uint32_t a[4] = {gameColour(0), y, y, gameColour(2)};
    const uint32_t b[4] = {y, gameColour(3), gameColour(0), y};
    const uint32_t c[4] = {gameColour(2), gameColour(0), gameColour(3), gameColour(2)};
    paintColouredCell(cr, 108, 56, 80, a, none);
    paintColouredCell(cr, 188, 56, 80, b, none);
    paintColouredCell(cr, 268, 56, 80, c, none);
    // The group of four lights up: a glow round the two cells' shared side.
    cairo_pattern_t* halo = cairo_pattern_create_radial(188, 96, 5, 188, 96, 60);
    addStop(halo, 0, 0xFFFFE0, 0.45);
    addStop(halo, 1, 0xFFFFE0, 0.0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, 188, 96, 60, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    const double spots[][3] = {{170, 80, 7}, {206, 112, 6}, {160, 118, 5}, {214, 74, 5}, {188, 62, 4}, {188, 132, 4}};
    for (const auto& s : spots) drawSparkle(cr, s[0], s[1], s[2], 0.95);
    tipText(cr, {"Four or more touching triangles of one colour", "vanish, and new ones fall in from the top."});
    return tip.canvas.toOpaque();
}

ArtImage tipLayers() {
    TipCanvas tip;
    cairo_t* cr = tip.canvas.cr();
    const uint32_t col[4] = {gameColour(2), gameColour(4), gameColour(5), gameColour(6)};
    const int two[4] = {2, 2, 2, 2};
    const int one[4] = {1, 1, 1, 1};
    const int none[4] = {0, 0, 0, 0};
    paintColouredCell(cr, 50, 56, 80, col, two);
    paintColouredCell(cr, 188, 56, 80, col, one);
    paintColouredCell(cr, 326, 56, 80, col, none);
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
    tipText(cr, {"A match peels the frame off its triangles.", "Rings are two layers deep: match there twice.",
                 "Peel every frame and ring to finish the level."});
    return tip.canvas.toOpaque();
}

ArtImage tipHint() {
    TipCanvas tip;
    cairo_t* cr = tip.canvas.cr();
    cairo_arc(cr, 120, 96, 46, 0, 2 * M_PI);
    cairo_pattern_t* disc = cairo_pattern_create_radial(104, 80, 4, 120, 96, 46);
    addStop(disc, 0, 0x6E58C0);
    addStop(disc, 1, 0x140E30);
    cairo_set_source(cr, disc);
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
    cairo_rectangle(cr, 18, 16, 421, 160);
    cairo_clip(cr);
    cairo_translate(cr, 280, 96 - 8 * 1.6);
    cairo_scale(cr, 1.6, 1.6);
    paintPointingHand(cr);
    cairo_restore(cr);
    tipText(cr, {"Stuck? Press HINT and a pointer slides", "to a cell worth turning."});
    return tip.canvas.toOpaque();
}

ArtImage tipTimeBar() {
    TipCanvas tip;
    cairo_t* cr = tip.canvas.cr();
    roundedRect(cr, 48, 80, 361, 32, 6);
    setColour(cr, 0x05060F, 0.9);
    cairo_fill_preserve(cr);
    setColour(cr, colours::kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 30; ++i) {
        roundedRect(cr, 56 + i * 11.6, 86, 8, 20, 2);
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
    curvedArrow(cr, 352, 58, 11, -M_PI * 0.9, M_PI * 0.3, colours::kGoldLight);
    tipText(cr, {"Watch the bar below the board: every match", "fills it up, and turning cells drains it.",
                 "When it runs empty, the game is over."});
    return tip.canvas.toOpaque();
}

}  // namespace

void paintTipPictures(ImageSet& images) {
    images[654] = tipTurn();
    images[655] = tipMatch();
    images[656] = tipLayers();
    images[657] = tipHint();
    images[658] = tipTimeBar();
}

}  // namespace assetgen::art
