// The time bar's segments and the blinds in front of the side panel's photo.
#include <cmath>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"

namespace assetgen::art {
namespace {

constexpr int kBlindSteps = 20;
constexpr int kBlindWidth = 206;
constexpr int kBlindHeight = 20;

// A louvre slat seen at an angle: step 0 shows it flat (closed), higher steps
// show it turned toward edge-on, letting the photo through.
ArtImage blindStrip(int step) {
    Canvas canvas(kBlindWidth, kBlindHeight);
    cairo_t* cr = canvas.cr();
    const double open = double(step) / kBlindSteps;
    const double visible = kBlindHeight * std::cos(open * M_PI / 2);
    const double top = (kBlindHeight - visible) / 2;
    cairo_pattern_t* slat = cairo_pattern_create_linear(0, top, 0, top + visible);
    addStop(slat, 0, 0xF0D89A);
    addStop(slat, 0.35, 0xC99E4A);
    addStop(slat, 0.75, 0x8E6724);
    addStop(slat, 1, 0x5A3E12);
    cairo_rectangle(cr, 0, top, kBlindWidth, std::max(visible, 1.0));
    cairo_set_source(cr, slat);
    cairo_fill(cr);
    cairo_pattern_destroy(slat);
    setColour(cr, 0x3E2C10, 0.7);
    cairo_rectangle(cr, 0, top + std::max(visible, 1.0) - 0.8, kBlindWidth, 0.8);
    cairo_fill(cr);
    // Cords through every slat.
    for (double x : {36.0, 170.0}) {
        setColour(cr, 0x5A4420, 0.85);
        cairo_rectangle(cr, x, 0, 1.5, kBlindHeight);
        cairo_fill(cr);
    }
    return canvas.toMasked();
}

// The dark slot behind one time bar segment (darkens what is under it).
ArtImage segmentSlot() {
    Canvas canvas(10, 16);
    roundedRect(canvas.cr(), 1, 0.5, 8, 15, 2);
    setColour(canvas.cr(), 0x000000, 0.6);
    cairo_fill(canvas.cr());
    return canvas.toShadow();
}

// The lit pip of a time bar segment, grey for the colour ramp.
ArtImage segmentPip() {
    Canvas canvas(7, 10);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 0.5, 0.5, 6, 9, 1.5);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 7, 10);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.85, 0.85, 0.85);
    cairo_pattern_add_color_stop_rgb(shade, 0.4, 0.55, 0.55, 0.55);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.3, 0.3, 0.3);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    return canvas.toPalette();
}

}  // namespace

void paintIndicatorAndBlinds(ImageSet& images) {
    for (int step = 0; step < kBlindSteps; ++step) images[609 + step] = blindStrip(step);
    images[629] = segmentSlot();
    images[630] = segmentPip();
}

}  // namespace assetgen::art
