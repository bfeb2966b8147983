// The hint pointer: a brass rail on the right edge of the board for each size
// class and the telescopic arm whose first segment ends in a pointing hand.
#include <cmath>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/HintPointer.h"
#include "art/Paint.h"

namespace assetgen::art {
namespace {

constexpr int kArmHeight = 16;

ArtImage rail(int height) {
    Canvas canvas(15, height);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 3, 1, 9, height - 2, 4.5);
    cairo_pattern_t* gold = goldPattern(3, 0, 12, 0);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    setColour(cr, 0x3B2406);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, 6.5, 6, 2, height - 12);
    setColour(cr, 0x2A1804, 0.7);
    cairo_fill(cr);
    return canvas.toMasked();
}

void rod(cairo_t* cr, double x0, double x1, double thickness) {
    const double top = (kArmHeight - thickness) / 2;
    roundedRect(cr, x0, top, x1 - x0, thickness, thickness / 2);
    cairo_pattern_t* metal = silverPattern(0, top, 0, top + thickness);
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    setColour(cr, colours::kSilverDark);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

ArtImage armSegment(int index) {
    Canvas canvas(93, kArmHeight);
    cairo_t* cr = canvas.cr();
    // Each segment is a little thicker than the one it holds.
    rod(cr, 0.5, 92.5, 6 + index);
    // A gold collar at the joint.
    cairo_pattern_t* collar = goldPattern(0, 0, 0, kArmHeight);
    roundedRect(cr, 84, 2, 8, kArmHeight - 4, 2);
    cairo_set_source(cr, collar);
    cairo_fill(cr);
    cairo_pattern_destroy(collar);
    return canvas.toMasked();
}

// The pointing hand: a white glove whose index finger tip is the picture's
// left edge (the arm stops with that edge on the hinted cell's centre).
void glovePath(cairo_t* cr) {
    // Index finger.
    roundedRect(cr, 1, 4.5, 30, 5.5, 2.75);
    // Fist with curled fingers.
    roundedRect(cr, 20, 3, 24, 12, 4);
    // Thumb lying along the top of the fist.
    roundedRect(cr, 24, 0.8, 14, 5, 2.5);
}

}  // namespace

void paintPointingHand(cairo_t* cr) {
    rod(cr, 48, 104.5, 6);
    cairo_save(cr);
    cairo_translate(cr, 0.8, 1.2);
    glovePath(cr);
    setColour(cr, 0x000000, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    // Outline first, fill over it: only the silhouette's edge stays dark.
    glovePath(cr);
    setColour(cr, 0x3A3A52);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    glovePath(cr);
    cairo_pattern_t* glove = cairo_pattern_create_linear(0, 0, 0, kArmHeight);
    addStop(glove, 0, 0xFFFFFF);
    addStop(glove, 0.6, 0xF0F0F6);
    addStop(glove, 1, 0xB8B8CC);
    cairo_set_source(cr, glove);
    cairo_fill(cr);
    cairo_pattern_destroy(glove);
    // The thumb's lower edge and the finger's root.
    setColour(cr, 0x3A3A52, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, 25, 5.8);
    cairo_line_to(cr, 37, 5.8);
    cairo_move_to(cr, 20.5, 10.2);
    cairo_line_to(cr, 26, 10.2);
    cairo_stroke(cr);
    // Curled finger creases.
    setColour(cr, 0x3A3A52, 0.7);
    cairo_set_line_width(cr, 0.7);
    for (double y : {11.0, 13.2}) {
        cairo_move_to(cr, 22, y);
        cairo_line_to(cr, 33, y);
    }
    cairo_stroke(cr);
    // Gold cuff where the glove meets the rod.
    cairo_pattern_t* cuff = goldPattern(0, 0, 0, kArmHeight);
    roundedRect(cr, 42, 1, 8, 14, 2);
    cairo_set_source(cr, cuff);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cuff);
    setColour(cr, 0x3B2406);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

namespace {

ArtImage hand() {
    Canvas canvas(105, kArmHeight);
    paintPointingHand(canvas.cr());
    return canvas.toMasked();
}

}  // namespace

void paintHintPointer(ImageSet& images) {
    images[584] = rail(500);
    images[586] = rail(500);
    images[588] = rail(500);
    images[590] = hand();
    for (int i = 1; i <= 4; ++i) images[590 + i] = armSegment(i);
}

}  // namespace assetgen::art
