#pragma once
// How a tip's text is broken into lines for the tip panel: lines end at a
// line feed or before a word that would reach the panel's text width, a tab
// starts a second page (which is never shown), and a line may open with the
// text renderer's formatting codes, which take no width.
#include <cstdint>

class Font;
class Image;

struct TipLine {
    int16_t start = -1;  // offset into the text; -1 for an empty line
    int16_t length = 0;
};

struct TipLayout {
    static constexpr int kMaxPages = 2;
    static constexpr int kMaxLines = 40;
    static constexpr int kTextWidth = 410;
    static constexpr int kPanelHeight = 70;
    static constexpr int kLineOverlap = 5;  // lines sit closer than the font's height

    TipLine lines[kMaxPages][kMaxLines];
    int16_t lineCount[kMaxPages] = {0, 0};
    int16_t pages = 0;
    int16_t linesPerPage = 1;
    int16_t shownPage = 0;

    int lastPageLines() const { return pages > 0 ? lineCount[pages - 1] : 0; }
};

TipLayout layOutTip(const char* text, const Font& font);

// Draws the first page into the panel picture, centred vertically.
void drawTipPage(const TipLayout& layout, const char* text, const Font& font, Image& panel);
