// The dialogs' controls: check boxes, volume radios, the plate buttons (caps
// and captions), the capless arrows, the name entry box and its caret.
#include <cmath>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"

namespace assetgen::art {
namespace {

// Low enough that the high-score table's mode plate, between the title and
// the first row, leaves both clear.
constexpr int kPlateHeight = 22;
// Wider than the plate's half height of 11, so the rounded end has passed its widest point before
// the caption takes over.
constexpr int kCapWidth = 14;
constexpr double kCaptionBaseline = 16;

// captionSet and arrowSet store a control's pictures in this order, in consecutive slots.
enum class PlateState { Normal, Pressed, Third };

// The plate's body colours; caps and captions share them so they join seamlessly.
cairo_pattern_t* plateFill(PlateState state) {
    // The gradient spans the full plate height in canvas coordinates, so a given row has the same
    // colour in a cap as in a Normal caption. Pressed runs from dark to light instead of light to
    // dark, which makes the plate look sunken. The caller owns the returned pattern and must
    // destroy it.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kPlateHeight);
    if (state == PlateState::Pressed) {
        addStop(p, 0, 0x7A5418);
        addStop(p, 0.5, 0xA8772A);
        addStop(p, 1, 0xD9A93A);
    } else {
        addStop(p, 0, state == PlateState::Third ? 0xFFF3C4 : 0xF8DE8E);
        addStop(p, 0.45, state == PlateState::Third ? 0xE8C060 : 0xD9A93A);
        addStop(p, 1, 0x7A5314);
    }
    return p;
}

// Draws the dark lines along top and bottom and the pale highlight just under the top one. The
// highlight's height and strength are repeated in cap, so a change here must be made there too or
// the line will break at the join.
void plateEdges(cairo_t* cr, double x0, double x1) {
    setColour(cr, 0x3B2406);
    cairo_rectangle(cr, x0, 0, x1 - x0, 1.2);
    cairo_rectangle(cr, x0, kPlateHeight - 1.2, x1 - x0, 1.2);
    cairo_fill(cr);
    setColour(cr, 0xFFFFFF, 0.4);
    cairo_rectangle(cr, x0, 1.5, x1 - x0, 1);
    cairo_fill(cr);
}

ArtImage cap(bool left) {
    Canvas canvas(kCapWidth, kPlateHeight);
    cairo_t* cr = canvas.cr();
    const double r = kPlateHeight / 2.0;
    const double cx = left ? r : kCapWidth - r;
    // The circle is cut off by the canvas on the side that meets the caption. The left cap has its
    // centre at x = 11 and ends at 14, where the circle still reaches about 10 of its 10.4 radius
    // up and down, so it meets the straight plate almost at full height. The right cap mirrors
    // this with its centre at x = 3.
    cairo_arc(cr, cx, r, r - 0.6, 0, 2 * M_PI);
    cairo_pattern_t* fill = plateFill(PlateState::Normal);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    setColour(cr, 0x3B2406);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    setColour(cr, 0xFFFFFF, 0.4);
    cairo_rectangle(cr, left ? 8 : 0, 1.5, 6, 1);
    cairo_fill(cr);
    return canvas.toMasked();
}

ArtImage caption(const char* word, PlateState state) {
    const TextStyle style{Face::SerifBold, 14, 0, Align::Centre};
    double w = 0;
    {
        // Measuring text needs a drawing context before the real width is known, so a one-pixel
        // canvas serves for it.
        Canvas probe(1, 1);
        w = textWidth(probe.cr(), word, style);
    }
    // Leaves at least 8 pixels on each side of the word, with a minimum of 60: a word 70.3 wide
    // gives 71 + 16 = 87, one 30 wide gives 60.
    const int width = std::max(60, int(std::ceil(w)) + 16);
    Canvas canvas(width, kPlateHeight);
    cairo_t* cr = canvas.cr();
    // Opaque: paint the parchment's mid tone first so the plate's soft edges blend.
    setColour(cr, colours::kParchment);
    cairo_paint(cr);
    cairo_pattern_t* fill = plateFill(state);
    cairo_set_source(cr, fill);
    cairo_rectangle(cr, 0, 0.6, width, kPlateHeight - 1.2);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    plateEdges(cr, 0, width);
    const double dy = state == PlateState::Pressed ? 1 : 0;
    TextStyle ink = style;
    ink.colour = 0xFFF4D0;
    // A pale copy goes down first, 0.8 lower, so that the dark word over it looks engraved. Both
    // move down one pixel when pressed.
    drawText(cr, word, width / 2.0, kCaptionBaseline + dy + 0.8, ink);
    ink.colour = state == PlateState::Pressed ? 0x2A1804 : 0x4A2A08;
    drawText(cr, word, width / 2.0, kCaptionBaseline + dy, ink);
    return canvas.toOpaque();
}

// Fills three consecutive slots, first to first + 2, in the order of PlateState.
void captionSet(ImageSet& images, int first, const char* word) {
    images[first] = caption(word, PlateState::Normal);
    images[first + 1] = caption(word, PlateState::Pressed);
    images[first + 2] = caption(word, PlateState::Third);
}

// The sunken parchment well of a check box or radio button: fills and rims the current path.
void fillInputWell(cairo_t* cr) {
    // The gradient's fixed range from 2 to 22 fits the shapes that checkBox and radio draw on
    // their 24-pixel canvases; a control of another size would need its own range. The fill keeps
    // the path for the rim, and the stroke then clears it, so the mark drawn next starts afresh.
    cairo_pattern_t* well = cairo_pattern_create_linear(0, 2, 0, 22);
    addStop(well, 0, 0xD8C49A);
    addStop(well, 1, 0xFFF8E6);
    cairo_set_source(cr, well);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(well);
    setColour(cr, colours::kGoldDark);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

ArtImage checkBox(bool checked) {
    Canvas canvas(24, 24);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 2.5, 2.5, 19, 19, 4);
    fillInputWell(cr);
    if (checked) {
        // The tick is one open path, so its corner gets the round join as well as round ends.
        cairo_move_to(cr, 6.5, 12.5);
        cairo_line_to(cr, 10.5, 17);
        cairo_line_to(cr, 18.5, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColour(cr, 0x1E6B2A);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    return canvas.toMasked();
}

ArtImage radio(bool checked) {
    Canvas canvas(24, 24);
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, 12, 12, 9.5, 0, 2 * M_PI);
    fillInputWell(cr);
    if (checked) {
        // The inner circle is off centre towards the upper left, which makes the dot look domed.
        cairo_pattern_t* dot = cairo_pattern_create_radial(10, 10, 0.5, 12, 12, 5.5);
        addStop(dot, 0, 0xFFE6A0);
        addStop(dot, 1, 0x9A6A14);
        cairo_set_source(cr, dot);
        cairo_pattern_destroy(dot);  // the context holds its own reference while it paints
        cairo_arc(cr, 12, 12, 5.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    return canvas.toMasked();
}

enum class ArrowKind { Left, Right, PageForward, PageBack };

ArtImage arrow(ArrowKind kind, PlateState state) {
    const int size = (kind == ArrowKind::Left || kind == ArrowKind::Right) ? 40 : 30;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double c = size / 2.0;
    // The two-pixel margin makes room for the shadow: at size 40 it reaches down to 20 + 1.5 + 18
    // = 39.5, just inside the canvas.
    const double r = c - 2;
    cairo_arc(cr, c + 1, c + 1.5, r, 0, 2 * M_PI);
    setColour(cr, 0x000000, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, size);
    if (state == PlateState::Pressed) {
        addStop(fill, 0, 0x7A5418);
        addStop(fill, 1, 0xD9A93A);
    } else {
        addStop(fill, 0, state == PlateState::Third ? 0xFFF3C4 : 0xF8DE8E);
        addStop(fill, 1, 0x8A6018);
    }
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    setColour(cr, 0x3B2406);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    const bool pointsRight = kind == ArrowKind::Right || kind == ArrowKind::PageForward;
    // Arrow shapes are laid out for the 40-pixel button; the 30-pixel page buttons scale them by
    // 0.75.
    const double s = size / 40.0;
    const double d = state == PlateState::Pressed ? 1 : 0;
    cairo_save(cr);
    cairo_translate(cr, c + d, c + d);
    // Only right-pointing shapes are written out, and the left ones are mirrored here. The
    // translation comes first, so the pressed offset is still right and down for both directions.
    if (!pointsRight) cairo_scale(cr, -1, 1);
    if (kind == ArrowKind::Left || kind == ArrowKind::Right) {
        cairo_move_to(cr, 9 * s, 0);
        cairo_line_to(cr, -4 * s, -10 * s);
        cairo_line_to(cr, -4 * s, 10 * s);
        cairo_close_path(cr);
    } else {
        // Draws two triangles side by side, with tips at 2 and 10 and bases at -7 and 1 before
        // scaling. They overlap slightly, but run the same way round, so one fill covers both
        // without a hole.
        for (double off : {-5.0, 3.0}) {
            cairo_move_to(cr, (off + 7) * s, 0);
            cairo_line_to(cr, (off - 2) * s, -8 * s);
            cairo_line_to(cr, (off - 2) * s, 8 * s);
            cairo_close_path(cr);
        }
    }
    setColour(cr, 0x4A2A08);
    cairo_fill(cr);
    cairo_restore(cr);
    return canvas.toMasked();
}

// Uses the same three-slot order as captionSet.
void arrowSet(ImageSet& images, int first, ArrowKind kind) {
    images[first] = arrow(kind, PlateState::Normal);
    images[first + 1] = arrow(kind, PlateState::Pressed);
    images[first + 2] = arrow(kind, PlateState::Third);
}

ArtImage nameBox() {
    Canvas canvas(300, 30);
    cairo_t* cr = canvas.cr();
    // The picture is opaque, so the corners outside the rounded box need a background colour of
    // their own.
    setColour(cr, colours::kParchment);
    cairo_paint(cr);
    roundedRect(cr, 1, 1, 298, 28, 5);
    cairo_pattern_t* field = cairo_pattern_create_linear(0, 0, 0, 30);
    addStop(field, 0, 0xE6D6B0);
    // The quick change from dark to light within the top quarter reads as a shadow cast into the
    // field.
    addStop(field, 0.25, 0xFFFBF0);
    addStop(field, 1, 0xFFFDF6);
    cairo_set_source(cr, field);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(field);
    setColour(cr, colours::kGoldDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return canvas.toOpaque();
}

ArtImage caret() {
    Canvas canvas(2, 18);
    setColour(canvas.cr(), 0x2A1804);
    cairo_paint(canvas.cr());
    return canvas.toOpaque();
}

}  // namespace

// The index of each picture is its slot in the image set. captionSet and arrowSet take three slots
// each, so 193 also fills 194 and 195; starting another set closer than three slots away would
// overwrite pictures.
void paintWidgets(ImageSet& images) {
    images[75] = checkBox(false);
    images[76] = checkBox(true);
    images[79] = radio(false);
    images[80] = radio(true);
    images[188] = cap(true);
    images[189] = cap(false);
    captionSet(images, 193, "CANCEL");
    captionSet(images, 196, "RESET");
    captionSet(images, 199, "CONTINUE");
    captionSet(images, 205, "FINISH");
    captionSet(images, 208, "OK");
    captionSet(images, 211, "PLAY");
    captionSet(images, 220, "CLOSE");
    captionSet(images, 226, "STRATEGY");
    captionSet(images, 229, "ARCADE");
    captionSet(images, 232, "RETRY");
    arrowSet(images, 235, ArrowKind::Left);
    arrowSet(images, 238, ArrowKind::Right);
    arrowSet(images, 241, ArrowKind::PageForward);
    arrowSet(images, 244, ArrowKind::PageBack);
    images[257] = nameBox();
    images[259] = caret();
}

}  // namespace assetgen::art
