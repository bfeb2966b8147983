#include "icons/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "art/Paint.h"
#include "art/TrianglePainter.h"

namespace assetgen::icons {
namespace {

using namespace assetgen::art;

// The measures of one size, rounded to whole pixels so small icons stay sharp.
struct IconLayout {
    double margin;  // transparent border the theme expects around the shape
    double frame;   // width of the gold frame
    double gap;     // night blue between the frame and the cell
    double radius;  // corner radius of the frame
    double cellX;   // the cell's corner and side
    double cellSide;
};

IconLayout layoutFor(int size) {
    IconLayout layout{};
    layout.margin = std::max(1.0, std::round(size * 0.04));
    layout.frame = std::max(3.0, std::round(size * 0.075));
    layout.gap = std::max(1.0, std::round(size * 0.03));
    layout.radius = std::round(size * 0.16);
    layout.cellX = layout.margin + layout.frame + layout.gap;
    layout.cellSide = size - 2 * layout.cellX;
    return layout;
}

void paintFrame(cairo_t* cr, int size, const IconLayout& l) {
    const double outer = size - 2 * l.margin;
    roundedRect(cr, l.margin, l.margin, outer, outer, l.radius);
    cairo_pattern_t* gold = goldPattern(l.margin, l.margin, size - l.margin, size - l.margin);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    // A thin dark rim keeps the icon's edge visible on light panels.
    setColour(cr, colours::kGoldDark);
    cairo_set_line_width(cr, std::max(1.0, size / 96.0));
    cairo_stroke(cr);

    const double inner = outer - 2 * l.frame;
    const double innerRadius = std::max(1.0, l.radius - l.frame);
    roundedRect(cr, l.margin + l.frame, l.margin + l.frame, inner, inner, innerRadius);
    cairo_pattern_t* night = cairo_pattern_create_linear(0, l.margin, 0, size - l.margin);
    addStop(night, 0.0, colours::kNight);
    addStop(night, 1.0, colours::kNightDeep);
    cairo_set_source(cr, night);
    cairo_fill(cr);
    cairo_pattern_destroy(night);
}

// The light catching the frame's upper-left corner, only where there is room.
void paintGlint(cairo_t* cr, int size, const IconLayout& l) {
    if (size < 96) return;
    const double at = l.margin + l.frame * 0.9;
    drawSparkle(cr, at, at, l.frame * 1.6, 0.9);
}

}  // namespace

void paintAppIcon(cairo_t* cr, int size) {
    const IconLayout layout = layoutFor(size);
    paintFrame(cr, size, layout);
    // The title bar's emblem: red above, yellow right, blue below, green left.
    const uint32_t cellColours[4] = {gameColour(6), gameColour(1), gameColour(0), gameColour(7)};
    const int bare[4] = {0, 0, 0, 0};
    paintColouredCell(cr, layout.cellX, layout.cellX, layout.cellSide, cellColours, bare);
    paintGlint(cr, size, layout);
}

}  // namespace assetgen::icons
