// The pause menu: its panel, the two edges that slide with it and the words
// of its entries.
//
// The game shows the entry under the pointer at a little under half opacity.
// Over a plain panel that would only fade the word, so the panel carries the
// lit look of every entry in its slot, and each entry is an opaque tile
// holding the panel's own plain pixels with the word on top: at rest the tile
// hides the lit word completely, under the pointer it lets it shine through.
#include <algorithm>
#include <iterator>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"

namespace assetgen::art {
namespace {

constexpr int kEntryWidth = 121;
constexpr int kEntryHeight = 22;
// Where the game lays the visible entries out on the panel.
constexpr int kEntryX = 91;
constexpr int kFirstEntryY = 83;
constexpr int kEntrySpacing = 36;

struct MenuEntry {
    int image;
    const char* word;
};

// In the order the game shows them, one slot each.
constexpr MenuEntry kEntries[] = {{166, "RESUME"}, {167, "NEW GAME"},    {169, "OPTIONS"}, {170, "HELP"},
                                  {171, "HIGH SCORES"}, {174, "ABOUT"}, {175, "EXIT"}};

int entryY(int slot) { return kFirstEntryY + kEntrySpacing * slot; }

void paintPlainPanel(Canvas& canvas) {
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
void drawEntryWord(cairo_t* cr, const char* word) {
    const TextStyle full{Face::SerifBold, 16, 0, Align::Centre};
    const double room = kEntryWidth - 6;
    const double narrowing = std::max(0.8, std::min(1.0, room / textWidth(cr, word, full)));
    cairo_save(cr);
    cairo_translate(cr, kEntryWidth / 2.0, 0);
    cairo_scale(cr, narrowing, 1);
    drawGoldText(cr, word, 0, 16.5, fitted(cr, word, full, room / narrowing));
    cairo_restore(cr);
}

// The word as it looks under the pointer: lit from behind and brighter.
void drawLitEntry(cairo_t* cr, const char* word) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(kEntryWidth / 2.0, kEntryHeight / 2.0, 2, kEntryWidth / 2.0,
                                                        kEntryHeight / 2.0, kEntryWidth / 2.0);
    addStop(glow, 0, 0xFFD98A, 0.75);
    addStop(glow, 1, 0xFFD98A, 0.0);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.4);
    cairo_set_source(cr, glow);
    cairo_rectangle(cr, 0, 0, kEntryWidth, kEntryHeight / 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(glow);
    cairo_push_group(cr);
    drawEntryWord(cr, word);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // Lighten the letters themselves.
    cairo_push_group(cr);
    drawEntryWord(cr, word);
    cairo_pattern_t* letters = cairo_pop_group(cr);
    setColour(cr, 0xFFF6D8, 0.5);
    cairo_mask(cr, letters);
    cairo_pattern_destroy(letters);
}

ArtImage litPanel(const Canvas& plain) {
    Canvas canvas(plain.width(), plain.height());
    cairo_t* cr = canvas.cr();
    cairo_set_source_surface(cr, cairo_get_target(plain.cr()), 0, 0);
    cairo_paint(cr);
    for (int slot = 0; slot < int(std::size(kEntries)); ++slot) {
        cairo_save(cr);
        cairo_translate(cr, kEntryX, entryY(slot));
        drawLitEntry(cr, kEntries[slot].word);
        cairo_restore(cr);
    }
    return canvas.toMasked();
}

// The panel's plain pixels under the slot, then the word.
ArtImage entryTile(const Canvas& plain, int slot) {
    Canvas canvas(kEntryWidth, kEntryHeight);
    cairo_t* cr = canvas.cr();
    cairo_set_source_surface(cr, cairo_get_target(plain.cr()), -kEntryX, -entryY(slot));
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    drawEntryWord(cr, kEntries[slot].word);
    return canvas.toMasked();
}

}  // namespace

void paintPauseMenu(ImageSet& images) {
    Canvas plain(300, 341);
    paintPlainPanel(plain);
    for (int slot = 0; slot < int(std::size(kEntries)); ++slot) images[kEntries[slot].image] = entryTile(plain, slot);
    images[185] = litPanel(plain);
    images[186] = leftEdge();
    images[187] = rightEdge();
}

}  // namespace assetgen::art
