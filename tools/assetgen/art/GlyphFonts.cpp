// The two fonts made of one picture per character: the light gold score and
// caption font (22-57) and the small ink font of the dialogs' labels (662-708).
// Every picture of a font has the same height, so glyphs line up at their tops.
#include <cmath>
#include <string>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"

namespace assetgen::art {
namespace {

struct GlyphFontLook {
    Face face;
    double size;
    int height;
    double baseline;
    bool gold;
};

// Score digits about 16 high in gold with a dark outline.
// The baseline sits high enough that the score, centred on y 591, clears the screen frame.
constexpr GlyphFontLook kGoldFont{Face::SansCondensedBold, 20, 20, 15.6, true};
// Dialog labels in brown ink, capitals about 10 high.
constexpr GlyphFontLook kLabelFont{Face::SansBold, 13.5, 14, 11.5, false};

ArtImage glyphImage(const std::string& text, const GlyphFontLook& look) {
    TextStyle style{look.face, look.size, look.gold ? colours::kGoldLight : colours::kInk, Align::Left};
    double advance = 0;
    {
        Canvas probe(1, 1);
        advance = textWidth(probe.cr(), text, style);
    }
    const int margin = look.gold ? 2 : 1;
    const int width = int(std::ceil(advance)) + margin;
    Canvas canvas(width, look.height);
    cairo_t* cr = canvas.cr();
    const double x = margin / 2.0;
    if (look.gold) {
        cairo_save(cr);
        textPath(cr, text, x + 0.8, look.baseline + 1.0, style);
        setColour(cr, 0x000000, 0.5);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        textPath(cr, text, x, look.baseline, style);
        setColour(cr, 0x2A1804);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        cairo_pattern_t* gold = cairo_pattern_create_linear(0, look.baseline - 15, 0, look.baseline);
        addStop(gold, 0.0, 0xFFF8DA);
        addStop(gold, 0.45, colours::kGoldLight);
        addStop(gold, 1.0, 0xE0B455);
        cairo_set_source(cr, gold);
        cairo_fill(cr);
        cairo_pattern_destroy(gold);
        cairo_restore(cr);
    } else {
        // A faint light edge below the ink lifts it off the parchment.
        style.colour = 0xFFF6E0;
        drawText(cr, text, x, look.baseline + 0.7, style);
        style.colour = colours::kInk;
        drawText(cr, text, x, look.baseline, style);
    }
    return canvas.toMasked();
}

// Glyph offsets 36..46 of the label style, as the style's map numbers them.
constexpr const char* kLabelPunctuation[] = {"(", ")", ".", ",", "-", "*", ":", "'", "/", "!", "@"};

}  // namespace

void paintGlyphFonts(ImageSet& images) {
    for (int i = 0; i < 26; ++i) {
        const std::string letter(1, char('A' + i));
        images[22 + i] = glyphImage(letter, kGoldFont);
        images[662 + i] = glyphImage(letter, kLabelFont);
    }
    for (int i = 0; i < 10; ++i) {
        const std::string digit(1, char('0' + i));
        images[48 + i] = glyphImage(digit, kGoldFont);
        images[688 + i] = glyphImage(digit, kLabelFont);
    }
    for (int i = 0; i < 11; ++i) images[698 + i] = glyphImage(kLabelPunctuation[i], kLabelFont);
}

}  // namespace assetgen::art
