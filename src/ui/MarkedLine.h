#pragma once
// Running text with a little markup in front of the line: "#<" left, "#-"
// centred on the dialog canvas, "#>" right-aligned (ending at x), "#0".."#9"
// a colour of textColours, and, on the help screen only, "#s" for a soft
// shadow. Codes are read at positions 0, 2 (and 4 where three are allowed);
// the first position that holds no code starts the text, so "#" followed by
// anything else is drawn as it stands. Once the allowed number of codes has
// been read the text starts, even if it begins with another code.
//
// Each screen that shows such lines has its own rules (how many codes, the
// shadow); the variants below name them.
#include <cstdint>

class Font;
class Image;

namespace TextAlign {
inline constexpr int Left = 0;
inline constexpr int Centre = 1;
inline constexpr int Right = 2;
}  // namespace TextAlign

// Centred lines are centred here, the middle of the 491-pixel dialog canvas,
// whatever x the caller gives.
inline constexpr int markedLineCentreX = 245;

struct MarkupRules {
    int maxCodes = 2;
    bool shadowCode = false;  // "#s" is a code (else it is text)
};

inline constexpr MarkupRules aboutScreenMarkup{2, false};
// The tip box is filled opaque before its text goes in. Its text is blended
// like the dialogs' text: writing the glyphs' coverage into its mask would
// punch the letters' soft edges through to the board below.
inline constexpr MarkupRules tipBoxMarkup{2, false};
inline constexpr MarkupRules helpScreenMarkup{3, true};
inline constexpr MarkupRules highScoreMarkup{2, false};

struct LineMarkup {
    int align = TextAlign::Left;
    int colourCode = 0;       // 0..9 as read; 6..9 have no colour and draw in the default
    bool shadow = false;
    const char* text = "";    // the line after its codes
};

// Reads the codes at the start of line; alignment and colour start as the
// defaults and a later code of the same kind wins.
LineMarkup readLineMarkup(const char* line, const MarkupRules& rules, int defaultAlign, int defaultColour);

// Where the line's text starts for the alignment, its width and the given x.
int markedLineStart(int align, int width, int x);

// Reads the markup, measures the text and draws it (with "#s" first a black
// shadow at 100 of 255 opacity, 2 pixels right and down).
void drawMarkedLine(const Font& font, const MarkupRules& rules, const char* line, Image& image, int defaultAlign,
                    int defaultColour, int x, int y);

// The screens' copies of the routine.
inline void drawAboutLine(const Font& font, const char* line, Image& image, int align, int colour, int x, int y) {
    drawMarkedLine(font, aboutScreenMarkup, line, image, align, colour, x, y);
}
inline void drawTipLine(const Font& font, const char* line, Image& image, int align, int colour, int x, int y) {
    drawMarkedLine(font, tipBoxMarkup, line, image, align, colour, x, y);
}
inline void drawHelpLine(const Font& font, const char* line, Image& image, int align, int colour, int x, int y) {
    drawMarkedLine(font, helpScreenMarkup, line, image, align, colour, x, y);
}
inline void drawHighScoreLine(const Font& font, const char* line, Image& image, int align, int colour, int x,
                              int y) {
    drawMarkedLine(font, highScoreMarkup, line, image, align, colour, x, y);
}
