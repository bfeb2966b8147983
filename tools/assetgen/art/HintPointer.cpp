// The hint pointer: a brass rail on the right edge of the board for each size
// class and the telescopic arm whose first segment ends in a pointing hand.
#include <cmath>

#include "art/Canvas.h"
#include "art/ImageSet.h"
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

ArtImage hand() {
    Canvas canvas(105, kArmHeight);
    cairo_t* cr = canvas.cr();
    rod(cr, 40, 104.5, 6);
    // A gloved hand pointing left: cuff, palm and index finger.
    cairo_pattern_t* glove = cairo_pattern_create_linear(0, 0, 0, kArmHeight);
    addStop(glove, 0, 0xFFFFFF);
    addStop(glove, 1, 0xC8C8D8);
    roundedRect(cr, 22, 2, 20, 12, 5);
    cairo_set_source(cr, glove);
    cairo_fill_preserve(cr);
    setColour(cr, 0x505068);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    roundedRect(cr, 2, 4.5, 26, 5, 2.5);
    cairo_set_source(cr, glove);
    cairo_fill_preserve(cr);
    setColour(cr, 0x505068);
    cairo_stroke(cr);
    cairo_pattern_destroy(glove);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, 26, 10.5 + i * 2);
        cairo_line_to(cr, 36, 10.5 + i * 2);
    }
    setColour(cr, 0x505068, 0.6);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_pattern_t* cuff = goldPattern(0, 0, 0, kArmHeight);
    roundedRect(cr, 40, 1, 6, 14, 2);
    cairo_set_source(cr, cuff);
    cairo_fill(cr);
    cairo_pattern_destroy(cuff);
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
