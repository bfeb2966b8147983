// The pause menu: its panel, the two edges that slide with it and the words
// of its entries.
#include <algorithm>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"

namespace assetgen::art {
namespace {

constexpr int kEntryWidth = 121;
constexpr int kEntryHeight = 22;

ArtImage panel() {
    Canvas canvas(300, 341);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 4, 2, 292, 335, 14);
    cairo_pattern_t* cloth = cairo_pattern_create_linear(0, 0, 0, 341);
    addStop(cloth, 0, 0x2E2160);
    addStop(cloth, 1, 0x160F36);
    cairo_set_source(cr, cloth);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cloth);
    cairo_pattern_t* gold = goldPattern(0, 0, 300, 341);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    roundedRect(cr, 12, 10, 276, 319, 9);
    setColour(cr, colours::kGold, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    paintNoise(cr, 12, 10, 276, 319, 185, 900, 0xFFFFFF, 0.05);
    drawGoldText(cr, "PAUSED", 150, 52, {Face::SerifBold, 24, 0, Align::Centre});
    // A rule under the heading.
    cairo_pattern_t* rule = cairo_pattern_create_linear(60, 0, 240, 0);
    addStop(rule, 0, colours::kGold, 0);
    addStop(rule, 0.5, colours::kGold, 1);
    addStop(rule, 1, colours::kGold, 0);
    cairo_set_source(cr, rule);
    cairo_rectangle(cr, 60, 62, 180, 1.5);
    cairo_fill(cr);
    cairo_pattern_destroy(rule);
    // Small diamonds between the entry slots (entries sit 36 apart from y 83).
    for (int k = 0; k < 6; ++k) {
        const double y = 83 + 22 + 7 + 36 * k;
        cairo_move_to(cr, 150, y - 3);
        cairo_line_to(cr, 154, y);
        cairo_line_to(cr, 150, y + 3);
        cairo_line_to(cr, 146, y);
        cairo_close_path(cr);
        setColour(cr, colours::kGold, 0.7);
        cairo_fill(cr);
    }
    return canvas.toMasked();
}

ArtImage leftEdge() {
    Canvas canvas(200, 20);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* bar = goldPattern(0, 0, 0, 20);
    roundedRect(cr, 0, 3, 200, 14, 7);
    cairo_set_source(cr, bar);
    cairo_fill(cr);
    cairo_pattern_destroy(bar);
    return canvas.toMasked();
}

ArtImage rightEdge() {
    Canvas canvas(8, 341);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 8, 0);
    addStop(shade, 0, 0x000000, 0.55);
    addStop(shade, 1, 0x000000, 0.0);
    cairo_set_source(cr, shade);
    cairo_rectangle(cr, 0, 6, 8, 331);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    return canvas.toMasked();
}

// A long entry is narrowed rather than shrunk, so every entry keeps the same
// letter height; only past a fifth narrower does the size give way as well.
ArtImage entry(const char* word) {
    Canvas canvas(kEntryWidth, kEntryHeight);
    cairo_t* cr = canvas.cr();
    const TextStyle full{Face::SerifBold, 16, 0, Align::Centre};
    const double room = kEntryWidth - 6;
    const double narrowing = std::max(0.8, std::min(1.0, room / textWidth(cr, word, full)));
    cairo_save(cr);
    cairo_translate(cr, kEntryWidth / 2.0, 0);
    cairo_scale(cr, narrowing, 1);
    drawGoldText(cr, word, 0, 16.5, fitted(cr, word, full, room / narrowing));
    cairo_restore(cr);
    return canvas.toMasked();
}

}  // namespace

void paintPauseMenu(ImageSet& images) {
    images[166] = entry("RESUME");
    images[167] = entry("NEW GAME");
    images[169] = entry("OPTIONS");
    images[170] = entry("HELP");
    images[171] = entry("HIGH SCORES");
    images[174] = entry("ABOUT");
    images[175] = entry("EXIT");
    images[185] = panel();
    images[186] = leftEdge();
    images[187] = rightEdge();
}

}  // namespace assetgen::art
