/*
 * Lays the help text out into page and line tables when the panel opens, then draws the current
 * page and handles its buttons. layOut stores only offsets and lengths, so text_ must stay
 * unchanged while the panel is in use. It runs before pageCount_ is looked at, and drawing and
 * page turning work from its tables afterwards. OK goes through the standard press and release,
 * while the two arrows, which button() does not report, are hit, drawn and reset here.
 */
#include "screens/HelpDialog.h"

#include <algorithm>
#include <cstring>

#include "screens/DialogKeys.h"
#include "ui/MarkedLine.h"

namespace {
constexpr int fontImage = 0;
constexpr int titleImage = 264;
constexpr int titleY = 38;
constexpr int okCaption = 208;
constexpr int previousCaption = 244;
constexpr int nextCaption = 241;
constexpr uint8_t hiddenButton = 0;
constexpr uint8_t normalButton = 1;
constexpr uint8_t pressedButton = 2;
// Line offsets are kept in 16 bits.
constexpr std::size_t longestText = 32767;

// The text has no tab, so its pages break only where the lines of a page run out; a doubled line
// end leaves a blank line.
constexpr const char* rules =
    "#-#1#sRULES OF THE GAME\n\nClick your mouse-buttons (left and right) to rotate the figures on the playing "
    "field. Try to match four and more triangles of the same color, and they will disappear.\n\nBy matching the "
    "figures with frames and rings, you remove them. The level is completed when you removed all the frames and "
    "rings.\n\nPlay Strategy Game to relax. Arcade Mode will make you hurry up - pay attention to the time "
    "indicator below.\n\nYou may use HINT button if you do not know which square to rotate."
    "\n\n#-#1#sGOOD LUCK AND HAVE FUN!";

bool endsWord(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\0'; }

// Fills the page tables line by line; lines beyond the last page are
// dropped.
class PageWriter {
public:
    using Table = int16_t[HelpDialog::maxPages][HelpDialog::maxLines];

    PageWriter(Table& starts, Table& lengths, int linesPerPage)
        : starts_(starts), lengths_(lengths), linesPerPage_(linesPerPage) {}

    bool full() const { return page_ >= HelpDialog::maxPages; }
    // A page that is started but not filled counts too: page_ 2 with line_ 5 makes 3 pages, with
    // line_ 0 only 2.
    int pagesUsed() const { return std::min(HelpDialog::maxPages, page_ + (line_ > 0 ? 1 : 0)); }

    // Stores the range from start up to, but not including, end. An empty line has length 0 but
    // still a start of 0 or more, which sets it apart from an unused entry.
    void endLine(std::size_t start, std::size_t end) {
        if (full()) return;
        starts_[page_][line_] = int16_t(start);
        lengths_[page_][line_] = int16_t(end - start);
        if (++line_ >= linesPerPage_) nextPage();
    }
    // Does nothing at the top of a page, so a tab just after a full page, or two tabs in a row,
    // leave no blank page.
    void breakPage() {
        if (line_ > 0) nextPage();
    }

private:
    void nextPage() {
        ++page_;
        line_ = 0;
    }

    Table& starts_;
    Table& lengths_;
    int linesPerPage_;
    int page_ = 0;
    int line_ = 0;
};
}  // namespace

const char* HelpDialog::rulesText() { return rules; }

void HelpDialog::setUpButtons() {
    font_.initWithHalfLineSpace(picture(fontImage));
    ok_.setup(okCaption, 648, 550, images());
    setUpArrow(previous_, previousCaption, 690, 26);
    setUpArrow(next_, nextCaption, 730, 26);
}

// An arrow is its caption alone: no caps, hit over the picture's own size.
void HelpDialog::setUpArrow(PlateButton& arrow, int captionImage, int x, int y) {
    arrow.setup(captionImage, x, y, images());
    arrow.hitBox = Rect{int16_t(x), int16_t(y), int16_t(x + pictureWidth(captionImage) - 1),
                        int16_t(y + pictureHeight(captionImage) - 1)};
}

int HelpDialog::lineStep() const { return std::max(1, font_.getLineHeight() - 5); }

int HelpDialog::lineCount(int page) const {
    int lines = 0;
    while (lines < maxLines && lineStart_[page][lines] >= 0) ++lines;
    return lines;
}

void HelpDialog::prepareOpening() {
    layOut();
    page_ = 0;
    previous_.setState(hiddenButton);
    next_.setState(pageCount_ > 1 ? normalButton : hiddenButton);
    ok_.setState(normalButton);
}

void HelpDialog::layOut() {
    for (int p = 0; p < maxPages; ++p)
        for (int l = 0; l < maxLines; ++l) {
            // Every entry is cleared first, since a shorter text would otherwise leave lines of
            // the last layout behind its own.
            lineStart_[p][l] = -1;
            lineLength_[p][l] = 0;
        }
    // With a line height of 20 the step is 15, and 455 / 15 gives 30 lines; the clamp keeps the
    // count within the table's 40 columns.
    linesPerPage_ = int16_t(std::clamp(pageHeight / lineStep(), 1, int(maxLines)));
    PageWriter pages(lineStart_, lineLength_, linesPerPage_);
    const std::size_t length = std::min(std::strlen(text_), longestText);
    std::size_t start = 0;
    std::size_t pos = 0;
    int width = 0;
    bool hasWord = false;
    auto endLine = [&](std::size_t end, std::size_t next) {
        pages.endLine(start, end);
        start = pos = next;
        width = 0;
        hasWord = false;
    };
    while (pos < length && !pages.full()) {
        // Markup at a line's start is skipped without adding to the width, but start stays in
        // front of it, so the stored line still holds the codes for drawLine.
        if (pos == start && text_[pos] == '#')
            pos = std::size_t(readLineMarkup(text_ + pos, helpScreenMarkup, 0, 0).text - text_);
        if (pos >= length) break;
        const char c = text_[pos];
        if (c == '\n') {
            endLine(pos, pos + 1);
        } else if (c == '\t') {
            if (pos > start) pages.endLine(start, pos);
            pages.breakPage();
            start = pos = pos + 1;
            width = 0;
            hasWord = false;
        } else if (c == ' ') {
            width += font_.spaceWidth();
            ++pos;
            if (width >= lineWidthLimit) endLine(pos - 1, pos);
        } else {
            // The word is measured whole before it is placed. With 400 pixels used, a word of 30
            // still fits at 430, while one of 31 reaches the limit of 431 and moves to a new line,
            // where width counts from 0 again.
            std::size_t end = pos;
            while (end < length && !endsWord(text_[end])) ++end;
            const int wordWidth = font_.measurePrefix(text_ + pos, int(end - pos));
            // A word too wide for any line stays on its own line rather
            // than leaving empty lines behind forever.
            if (hasWord && width + wordWidth >= lineWidthLimit) endLine(pos, pos);
            width += wordWidth;
            hasWord = true;
            pos = end;
        }
    }
    // Text that ends in a line end has start == length here and gets no extra empty line.
    if (start < length && !pages.full()) pages.endLine(start, length);
    pageCount_ = int16_t(pages.pagesUsed());
}

// ---------------------------------------------------------------- canvas

void HelpDialog::drawContent(Image& canvas) { blendCentred(canvas, titleImage, titleY); }

void HelpDialog::drawOverButtons(Image& canvas) {
    drawArrow(canvas, next_);
    drawArrow(canvas, previous_);
    const int step = lineStep();
    for (int line = 0; line < maxLines && lineStart_[page_][line] >= 0; ++line)
        drawLine(canvas, line, firstLineY + line * step);
}

void HelpDialog::drawArrow(Image& canvas, const PlateButton& arrow) const {
    if (arrow.state != hiddenButton) blendAt(canvas, arrow.image, toPanelX(arrow.x), toPanelY(arrow.y));
}

void HelpDialog::drawLine(Image& canvas, int line, int y) const {
    char buffer[512];
    const std::size_t count =
        std::min(std::size_t(std::max<int16_t>(lineLength_[page_][line], 0)), sizeof buffer - 1);
    // The line has no terminator of its own inside text_, so it is copied and ended here; at most
    // 511 characters of it are drawn.
    std::memcpy(buffer, text_ + lineStart_[page_][line], count);
    buffer[count] = '\0';
    drawHelpLine(font_, buffer, canvas, TextAlign::Left, 0, textX, y);
}

// ---------------------------------------------------------------- input

bool HelpDialog::press(int x, int y) {
    if (state() != DialogState::Open) return false;
    return standardPress(x, y) || pressArrow(previous_, x, y) || pressArrow(next_, x, y);
}

bool HelpDialog::pressArrow(PlateButton& arrow, int x, int y) {
    if (!arrow.hitTest(x, y)) return false;
    arrow.setState(pressedButton);
    playClick();
    compose();
    return true;
}

bool HelpDialog::release(int x, int y) {
    if (state() != DialogState::Open) return false;
    if (ok_.state == pressedButton) return standardRelease(x, y);
    for (PlateButton* arrow : {&previous_, &next_}) {
        if (arrow->state != pressedButton) continue;
        const bool hit = arrow->hitTest(x, y);
        // Back to normal before the page turns, because turnPage hides an arrow that has nowhere
        // left to go; the other way round it would reappear.
        arrow->setState(normalButton);
        if (hit) turnPage(arrow == &previous_ ? -1 : 1);
        compose();
        return hit;
    }
    return false;
}

void HelpDialog::turnPage(int step) {
    // An empty text has pageCount_ 0, and the inner max then keeps the page at 0 rather than -1.
    page_ = int16_t(std::clamp(page_ + step, 0, std::max(0, pageCount_ - 1)));
    previous_.setState(page_ > 0 ? normalButton : hiddenButton);
    next_.setState(page_ < pageCount_ - 1 ? normalButton : hiddenButton);
}

void HelpDialog::buttonClicked(int /*index*/) { setState(DialogState::Finished); }

bool HelpDialog::keyUp(int key) {
    if (state() != DialogState::Open || !isConfirmKey(key)) return false;
    setState(DialogState::Finished);
    return true;
}
