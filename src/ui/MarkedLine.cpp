/*
 * Strips the two-character codes from the front of a line, turns them into settings and draws what
 * is left. drawMarkedLine runs the steps in a fixed order: the codes are read first so that only
 * the remaining text is measured, and the measured width then decides the start column. The text
 * pointer in the markup points into the caller's string, so it is valid only as long as that
 * string.
 */
#include "ui/MarkedLine.h"

#include "ui/Font.h"
#include "ui/TextColours.h"

namespace {
constexpr uint8_t shadowOpacity = 100;
constexpr int shadowOffset = 2;

// Rounds down, where plain division rounds towards zero: -3 gives -2, not -1.
int floorHalf(int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

// Applies the code character to markup; false when it is no code here.
bool applyCode(char code, const MarkupRules& rules, LineMarkup& markup) {
    switch (code) {
        case '<': markup.align = TextAlign::Left; return true;
        case '-': markup.align = TextAlign::Centre; return true;
        case '>': markup.align = TextAlign::Right; return true;
        case 's':
            if (!rules.shadowCode) return false;
            markup.shadow = true;
            return true;
        default:
            if (code < '0' || code > '9') return false;
            markup.colourCode = code - '0';
            return true;
    }
}
}  // namespace

LineMarkup readLineMarkup(const char* line, const MarkupRules& rules, int defaultAlign, int defaultColour) {
    LineMarkup markup;
    markup.align = defaultAlign;
    markup.colourCode = defaultColour;
    if (line == nullptr) return markup;
    const char* text = line;
    for (int read = 0; read < rules.maxCodes; ++read) {
        // In a lone "#" text[1] is the terminator, which is no code, so the loop stops before
        // stepping past the end.
        if (text[0] != '#' || !applyCode(text[1], rules, markup)) break;
        text += 2;
    }
    markup.text = text;
    return markup;
}

int markedLineStart(int align, int width, int x) {
    if (align == TextAlign::Centre) return markedLineCentreX - floorHalf(width);
    if (align == TextAlign::Right) return x - width;
    return x;
}

void drawMarkedLine(const Font& font, const MarkupRules& rules, const char* line, Image& image, int defaultAlign,
                    int defaultColour, int x, int y) {
    const LineMarkup markup = readLineMarkup(line, rules, defaultAlign, defaultColour);
    const int start = markedLineStart(markup.align, font.measure(markup.text), x);
    // Digits 6 to 9 are consumed as codes but name no colour: "#7Hi" draws "Hi" in the default
    // colour.
    const int code = isTextColourCode(markup.colourCode) ? markup.colourCode : defaultColour;
    const uint32_t colour = textColour(code);
    if (markup.shadow) font.drawFaded(image, start + shadowOffset, y + shadowOffset, markup.text, textColour(0),
                                      shadowOpacity);
    font.draw(image, start, y, markup.text, colour);
}
