// The side panel's buttons: HINT and MENU with their animations, the turning
// cog, the direction toggles and the small gem.
#include <cmath>
#include <string>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"

namespace assetgen::art {
namespace {

// Paints the round controls as finished images and stores them at fixed numbers in an ImageSet.
// paintRoundButtons is the way in: it calls the painters, and a painter opens its own Canvas, lays
// shapes from back to front with cairo and returns the masked picture. The word buttons come as a
// pressed picture followed by a run of frames, and the cog uses the same layout. The numbers are
// packed tightly, so the frame count is part of the numbering: 24 frames from 88 end at 111, and
// the pressed cog takes 112.
constexpr int kAnimationFrames = 24;

// Strokes the circle twice, dark at width + 2 and then gold at width, which leaves a 1 px dark
// edge on both sides. The arc is laid again because cairo_stroke clears the path.
void goldRing(cairo_t* cr, double cx, double cy, double r, double width) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, 0x2A1804);
    cairo_set_line_width(cr, width + 2);
    cairo_stroke(cr);
    cairo_pattern_t* gold = goldPattern(cx - r, cy - r, cx + r, cy + r);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // The context holds its own reference to its source, so dropping ours is fine here; without
    // this call a pattern would leak on each use.
    cairo_pattern_destroy(gold);
}

// The round buttons: a gold-rimmed disc with a word; frames add a light sweep.
ArtImage roundButton(int width, int height, double cx, double cy, double r, const char* word,
                     double wordSize, bool pressed, int frame) {
    // Layers go back to front. The rim has to follow the disc, because it is centred on the disc's
    // edge at r - 3 and covers it.
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    // Drop shadow.
    cairo_pattern_t* shadow = cairo_pattern_create_radial(cx + 2, cy + 3, r * 0.7, cx + 2, cy + 3, r + 2);
    addStop(shadow, 0, 0x000000, 0.5);
    addStop(shadow, 1, 0x000000, 0.0);
    cairo_set_source(cr, shadow);
    cairo_arc(cr, cx + 2, cy + 3, r + 2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
    // The disc.
    cairo_pattern_t* disc = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.45, r * 0.1, cx, cy, r);
    addStop(disc, 0, pressed ? 0x3E2E78 : 0x6E58C0);
    addStop(disc, 0.6, pressed ? 0x241A50 : 0x3A2A7A);
    addStop(disc, 1, 0x140E30);
    cairo_set_source(cr, disc);
    cairo_arc(cr, cx, cy, r - 3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    if (frame > 0) {
        // A soft highlight orbits the rim, one lap over the animation, waxing and
        // waning so that the rest picture (frame 0) has none and the loop is seamless.
        const double strength = std::sin(M_PI * frame / kAnimationFrames);
        // Starts at the top and runs clockwise, since y grows downwards: frame 6 is at the right,
        // frame 12 at the bottom with full strength.
        const double a = -M_PI / 2 + 2 * M_PI * frame / kAnimationFrames;
        const double hx = cx + std::cos(a) * r * 0.72, hy = cy + std::sin(a) * r * 0.72;
        cairo_pattern_t* spark = cairo_pattern_create_radial(hx, hy, 0, hx, hy, r * 0.55);
        addStop(spark, 0, 0xFFF2C0, 0.6 * strength);
        addStop(spark, 1, 0xFFF2C0, 0.0);
        cairo_save(cr);
        // The highlight reaches 0.72 r + 0.55 r = 1.27 r from the centre, so without the clip
        // cairo_paint would tint pixels outside the disc. The restore lifts the clip for the later
        // layers.
        cairo_arc(cr, cx, cy, r - 3, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_set_source(cr, spark);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_pattern_destroy(spark);
    }
    // Glass sheen: a soft oval of light in the upper half.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r - 3, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_translate(cr, cx, cy - r * 0.42);
    // The gradient is set while this scale is in force, so it is squashed along with the circle.
    // For r = 48 and cy = 52 the sheen spans about y 8.6 to 55.
    cairo_scale(cr, 1.0, 0.62);
    cairo_pattern_t* sheen = cairo_pattern_create_radial(0, 0, 0, 0, 0, r * 0.78);
    addStop(sheen, 0, 0xFFFFFF, pressed ? 0.14 : 0.34);
    addStop(sheen, 0.7, 0xFFFFFF, pressed ? 0.05 : 0.12);
    addStop(sheen, 1, 0xFFFFFF, 0.0);
    cairo_set_source(cr, sheen);
    cairo_arc(cr, 0, 0, r * 0.78, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    goldRing(cr, cx, cy, r - 3, std::max(3.0, r * 0.1));
    const double shift = pressed ? 1 : 0;
    // The word sits 0.36 of its size below cy, 7.2 px at size 20. Pressing moves it 1 px right and
    // down while disc and rim stay put.
    drawGoldText(cr, word, cx + shift, cy + wordSize * 0.36 + shift, {Face::SerifBold, wordSize, 0, Align::Centre});
    return canvas.toMasked();
}

// Fills 25 entries in a row: the pressed picture, then the 24 released frames. The entry after
// pressedImage is frame 0, the one without a highlight.
void paintRoundButtonSet(ImageSet& images, int pressedImage, int width, int height, double cx, double cy,
                         double r, const char* word, double wordSize) {
    images[pressedImage] = roundButton(width, height, cx, cy, r, word, wordSize, true, 0);
    for (int f = 0; f < kAnimationFrames; ++f)
        images[pressedImage + 1 + f] = roundButton(width, height, cx, cy, r, word, wordSize, false, f);
}

// Adds a closed outline to the path and leaves painting to the caller. A tooth takes four points,
// two at outer and two at inner; 12 teeth give 48 points 7.5 degrees apart, joined by slanted
// flanks.
void cogPath(cairo_t* cr, double cx, double cy, double outer, double inner, int teeth, double turn) {
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = turn + i * M_PI / (teeth * 2);
        const double rr = (i % 4 < 2) ? outer : inner;
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

ArtImage cog(bool pressed, int frame) {
    constexpr int kTeeth = 12;
    Canvas canvas(100, 98);
    cairo_t* cr = canvas.cr();
    const double cx = 50, cy = 49;
    // One tooth pitch per full animation, so the last frame leads into the first.
    const double turn = (2 * M_PI / kTeeth) * frame / kAnimationFrames;
    cairo_save(cr);
    cairo_translate(cr, 2, 3);
    // The shadow is the solid outline without the centre hole, so it also shows in the gap between
    // hub and plate.
    cogPath(cr, cx, cy, 45, 38, kTeeth, turn);
    setColour(cr, 0x000000, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cogPath(cr, cx, cy, 45, 38, kTeeth, turn);
    // Outline and hole share one path, and even-odd filling leaves the hole open; both run the
    // same way round, so the winding rule would fill it. The new sub-path stops cairo_arc from
    // joining the two with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 14, 0, 2 * M_PI);
    cairo_pattern_t* gold = goldPattern(cx - 45, cy - 45, cx + 45, cy + 45);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    setColour(cr, 0x3B2406);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Spokes and hub.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
    setColour(cr, 0x3B2406, 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = turn + i * M_PI / 3 + M_PI / 12;
        cairo_arc(cr, cx + std::cos(a) * 22, cy + std::sin(a) * 22, 4, 0, 2 * M_PI);
        setColour(cr, pressed ? 0x2A1E50 : 0x140E30);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, 7, 0, 2 * M_PI);
    setColour(cr, pressed ? colours::kGoldLight : colours::kGold);
    cairo_fill(cr);
    return canvas.toMasked();
}

// The turning direction toggle: a curved arrow round a small disc.
ArtImage directionToggle(bool clockwise, bool pressed) {
    Canvas canvas(50, 46);
    cairo_t* cr = canvas.cr();
    const double cx = 25, cy = 23, r = 21;
    cairo_pattern_t* disc = cairo_pattern_create_radial(cx - 6, cy - 8, 2, cx, cy, r);
    addStop(disc, 0, pressed ? 0x3E2E78 : 0x6E58C0);
    addStop(disc, 1, 0x140E30);
    cairo_set_source(cr, disc);
    cairo_arc(cr, cx, cy, r - 2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    goldRing(cr, cx, cy, r - 2, 2.5);
    const double ar = 11;
    // The two arcs mirror each other and sweep 1.35 pi, or 243 degrees: clockwise from -162 to 81,
    // the other from -18 down to -261.
    const double start = clockwise ? -M_PI * 0.9 : -M_PI * 0.1;
    const double end = clockwise ? M_PI * 0.45 : -M_PI * 1.45;
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // cairo_arc raises the end angle until it passes the start, so it would turn -1.45 pi into
    // 0.55 pi and draw a short arc the wrong way. The negative form counts down instead.
    if (clockwise) cairo_arc(cr, cx, cy, ar, start, end);
    else cairo_arc_negative(cr, cx, cy, ar, start, end);
    setColour(cr, pressed ? 0xFFFFFF : colours::kGoldLight);
    cairo_stroke(cr);
    // Arrow head at the end of the arc, pointing along the turn.
    const double hx = cx + std::cos(end) * ar, hy = cy + std::sin(end) * ar;
    // A quarter turn from the radius gives the tangent. The tip lies 6 px along it, the back
    // corners 5 px out at 2.3 radians, about 132 degrees, to either side.
    const double dir = end + (clockwise ? M_PI / 2 : -M_PI / 2);
    cairo_move_to(cr, hx + std::cos(dir) * 6, hy + std::sin(dir) * 6);
    cairo_line_to(cr, hx + std::cos(dir + 2.3) * 5, hy + std::sin(dir + 2.3) * 5);
    cairo_line_to(cr, hx + std::cos(dir - 2.3) * 5, hy + std::sin(dir - 2.3) * 5);
    cairo_close_path(cr);
    cairo_fill(cr);
    return canvas.toMasked();
}

ArtImage gem(bool pressed) {
    Canvas canvas(45, 45);
    cairo_t* cr = canvas.cr();
    // The ring's dark edge starts at 19 - 2.5 = 16.5, the radius of the stone, so the two meet
    // without a gap.
    goldRing(cr, 22.5, 22.5, 19, 3);
    cairo_pattern_t* stone = cairo_pattern_create_radial(18, 17, 1, 22.5, 22.5, 16);
    addStop(stone, 0, pressed ? 0xFFD0F0 : 0xF0C0FF);
    addStop(stone, 0.5, pressed ? 0xB02A8A : 0x7A2AB0);
    addStop(stone, 1, 0x24083A);
    cairo_set_source(cr, stone);
    cairo_arc(cr, 22.5, 22.5, 16.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(stone);
    // Facets.
    setColour(cr, 0xFFFFFF, 0.25);
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, 22.5 + std::cos(a) * 7, 22.5 + std::sin(a) * 7);
        cairo_line_to(cr, 22.5 + std::cos(a) * 16, 22.5 + std::sin(a) * 16);
    }
    cairo_stroke(cr);
    return canvas.toMasked();
}

}  // namespace

void paintRoundButtons(ImageSet& images) {
    images[83] = directionToggle(true, true);
    images[84] = directionToggle(true, false);
    images[85] = directionToggle(false, true);
    images[86] = directionToggle(false, false);
    // The radii 48 here and 67 below also appear among the sockets in SidePanel.cpp, so a new size
    // has to be changed in both places.
    paintRoundButtonSet(images, 87, 102, 104, 51, 52, 48, "HINT", 20);
    images[112] = cog(true, 0);
    for (int f = 0; f < kAnimationFrames; ++f) images[113 + f] = cog(false, f);
    paintRoundButtonSet(images, 137, 152, 140, 76, 70, 67, "MENU", 27);
    images[176] = gem(true);
    images[177] = gem(false);
}

}  // namespace assetgen::art
