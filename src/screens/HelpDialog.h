#pragma once
// The rules of the game, opened from the pause menu: running text in the
// dialog font, word-wrapped to the panel and split into pages the player
// turns with two arrows at the top right. OK or the confirm key closes it.
//
// The text carries the help screen's line markup ("#-" centred, "#1" a
// colour, "#s" a shadow) at the start of a line, "\n" ends a line and a tab
// starts a new page. It is laid out afresh each time the panel opens, into
// fixed tables of at most 10 pages of 40 lines each, so nothing is
// allocated; a longer text is cut off there.
#include <cstdint>

#include "screens/PanelDialog.h"
#include "ui/Font.h"
#include "ui/PlateButton.h"

class HelpDialog : public PanelDialog {
public:
    static constexpr int topWhenOpen = -10;
    static constexpr int maxPages = 10;
    static constexpr int maxLines = 40;
    // A line ends before it would reach this width.
    static constexpr int lineWidthLimit = 431;
    static constexpr int pageHeight = 455;
    static constexpr int textX = 30;
    static constexpr int firstLineY = 80;

    HelpDialog() : PanelDialog(topWhenOpen) {}

    // The rules of the game, shown unless another text is set.
    static const char* rulesText();
    // Not owned; it must outlive the dialog. Takes effect at the next opening.
    void setText(const char* text) { text_ = text != nullptr ? text : ""; }

    bool press(int x, int y) override;
    bool release(int x, int y) override;
    bool keyUp(int key) override;

    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    int linesPerPage() const { return linesPerPage_; }
    // Offset of the line's first character in the text, -1 for no line.
    int lineStart(int page, int line) const { return lineStart_[page][line]; }
    int lineLength(int page, int line) const { return lineLength_[page][line]; }
    // Lines laid out on the page.
    int lineCount(int page) const;
    // Distance between two lines.
    int lineStep() const;
    const PlateButton& okButton() const { return ok_; }
    const PlateButton& previousPage() const { return previous_; }
    const PlateButton& nextPage() const { return next_; }

protected:
    void setUpButtons() override;
    void prepareOpening() override;
    void drawContent(Image& canvas) override;
    void drawOverButtons(Image& canvas) override;
    int buttonCount() const override { return 1; }
    PlateButton* button(int /*index*/) override { return &ok_; }
    void buttonClicked(int index) override;

private:
    void layOut();
    void setUpArrow(PlateButton& arrow, int captionImage, int x, int y);
    bool pressArrow(PlateButton& arrow, int x, int y);
    void turnPage(int step);
    void drawArrow(Image& canvas, const PlateButton& arrow) const;
    void drawLine(Image& canvas, int line, int y) const;

    const char* text_ = rulesText();
    Font font_;
    PlateButton ok_;
    PlateButton previous_;
    PlateButton next_;
    int16_t lineStart_[maxPages][maxLines] = {};
    int16_t lineLength_[maxPages][maxLines] = {};
    int16_t pageCount_ = 0;
    int16_t linesPerPage_ = 1;
    int16_t page_ = 0;
};
