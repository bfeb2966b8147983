/*
 * Breaks a tip into lines and pages by measured width and draws the first page. layOutTip fixes
 * the lines per page, then TipBreaker walks the text once and records each line as an offset and a
 * length. No text is copied, so drawTipPage needs the same text and font the layout was made with.
 */
#include "game/InGameTipLayout.h"

#include <algorithm>
#include <cstring>

#include "ui/Font.h"
#include "ui/MarkedLine.h"

namespace {

constexpr int kTextX = 35;
constexpr int kTextColourCode = 5;  // light beige on the dark panel
constexpr int kMaxCodes = 2;

bool isFormatCode(char c) { return c == '<' || c == '-' || c == '>' || c == 's' || (c >= '0' && c <= '9'); }

bool endsWord(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\0'; }

int lineStep(const Font& font) { return font.getLineHeight() - TipLayout::kLineOverlap; }

class TipBreaker {
public:
    TipBreaker(const char* text, TipLayout& layout) : text_(text), layout_(layout) {}

    bool full() const { return layout_.pages >= TipLayout::kMaxPages; }

    // The end is exclusive, and the next line starts there. A line without characters is stored
    // with start -1 but still counts towards the page.
    void endLine(int end) {
        if (full()) return;
        TipLine& line = layout_.lines[layout_.pages][layout_.lineCount[layout_.pages]];
        const int length = end - lineStart_;
        line.start = int16_t(length > 0 ? lineStart_ : -1);
        line.length = int16_t(std::max(length, 0));
        if (++layout_.lineCount[layout_.pages] >= layout_.linesPerPage) endPage();
        startLine(end);
    }

    void endPage() {
        if (full()) return;
        ++layout_.pages;
    }

    void startLine(int at) {
        lineStart_ = at;
        width_ = 0;
        atStart_ = true;
    }

    void run(const Font& font) {
        int i = 0;
        int codes = 0;
        while (text_[i] != '\0' && !full()) {
            // Codes are skipped without adding width, but lineStart_ stays before them, so they
            // remain in the stored line for the renderer.
            if (atStart_ && codes < kMaxCodes && text_[i] == '#' && isFormatCode(text_[i + 1])) {
                i += 2;
                ++codes;
                continue;
            }
            atStart_ = false;
            codes = 0;
            const char c = text_[i];
            if (c == ' ') {
                width_ += font.spaceWidth();
                ++i;
                // The space that reaches the limit still belongs to the line it ends.
                if (width_ >= TipLayout::kTextWidth) endLine(i);
            } else if (c == '\n') {
                endLine(i);
                // endLine started the new line at the line feed itself, so the start is moved past
                // it.
                lineStart_ = ++i;
            } else if (c == '\t') {
                if (i > lineStart_) endLine(i);
                // endLine may just have closed a full page; no empty page then.
                if (!full() && !(layout_.pages > 0 && layout_.lineCount[layout_.pages] == 0)) endPage();
                startLine(++i);
            } else {
                int end = i;
                while (!endsWord(text_[end])) ++end;
                const int wordWidth = font.measurePrefix(text_ + i, end - i);
                // At width 380 a word of 29 still fits, while one of 30 reaches 410 and moves
                // down. A word wider than the panel stays alone on its line, since an empty line
                // is never broken.
                if (width_ > 0 && width_ + wordWidth >= TipLayout::kTextWidth) {
                    endLine(i);
                    atStart_ = false;
                }
                width_ += wordWidth;
                i = end;
            }
            if (atStart_) codes = 0;
        }
        // Text without a final line feed still has an open line, and its page must be closed to be
        // counted and drawn.
        if (!full() && i > lineStart_) endLine(i);
        if (!full() && layout_.lineCount[layout_.pages] > 0) endPage();
    }

private:
    const char* text_;
    TipLayout& layout_;
    int lineStart_ = 0;
    int width_ = 0;
    bool atStart_ = true;
};

}  // namespace

TipLayout layOutTip(const char* text, const Font& font) {
    TipLayout layout;
    const int step = lineStep(font);
    // A step of 20 gives 70 / 20 = 3 lines. The upper bound keeps the line index inside the array.
    layout.linesPerPage = int16_t(std::clamp(step > 0 ? TipLayout::kPanelHeight / step : 1, 1, TipLayout::kMaxLines));
    if (text == nullptr) return layout;
    TipBreaker(text, layout).run(font);
    return layout;
}

void drawTipPage(const TipLayout& layout, const char* text, const Font& font, Image& panel) {
    if (text == nullptr || layout.pages == 0) return;
    const int step = lineStep(font);
    const int count = layout.lineCount[0];
    // Three lines with a step of 20 start at (70 - 60) / 2 + 5 = 10.
    int y = (TipLayout::kPanelHeight - step * count) / 2 + TipLayout::kLineOverlap;
    char line[256];
    for (int i = 0; i < count; ++i, y += step) {
        const TipLine& placed = layout.lines[0][i];
        if (placed.start < 0) continue;
        const size_t length = std::min<size_t>(size_t(placed.length), sizeof line - 1);
        std::memcpy(line, text + placed.start, length);
        line[length] = '\0';
        drawTipLine(font, line, panel, TextAlign::Left, kTextColourCode, kTextX, y);
    }
}
