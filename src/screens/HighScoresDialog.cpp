/*
 * Shows one mode's score table and acts on its buttons, working straight on the table given to
 * attachTable. Opening and switching modes both go through showMode, which loads a table into that
 * shared copy, remembers the mode for a later reset and decides which buttons show. The row mark
 * survives a load, so closing the dialog and switching modes have to clear it themselves.
 */
#include "screens/HighScoresDialog.h"

#include <cstring>
#include <utility>

#include "config/SettingsRecord.h"
#include "screens/DialogKeys.h"
#include "screens/HighScoreTable.h"
#include "ui/MarkedLine.h"
#include "ui/TextHelpers.h"

namespace {
constexpr uint8_t hidden = 0;
constexpr uint8_t normal = 1;
constexpr uint8_t pressed = 2;
constexpr int rowOverlap = 3;
constexpr int strategyMode = 0;
constexpr int arcadeMode = 1;
}  // namespace

void HighScoresDialog::attachTable(HighScoreTable* table, std::filesystem::path saveFolder) {
    table_ = table;
    saveFolder_ = std::move(saveFolder);
}

void HighScoresDialog::setUpButtons() {
    buttons_[Ok].setup(208, 648, 320, images());
    buttons_[Reset].setup(196, 495, 320, images());
    setUpCentred(buttons_[ToArcade], 229, 60);
    setUpCentred(buttons_[ToStrategy], 226, 60);
    font_.initWithHalfLineSpace(picture(fontImage));
}

void HighScoresDialog::prepareOpening() {
    buttons_[Ok].setState(normal);
    showMode(settings() != nullptr && settings()->mode == arcadeMode ? arcadeMode : strategyMode);
}

// Loads the mode's table and shows the buttons that make sense for it.
void HighScoresDialog::showMode(int mode) {
    shownMode_ = mode;
    if (table_ != nullptr) table_->load(saveFolder_, mode);
    // The rows are sorted from high to low, so a first score of 0 means the whole table is empty
    // and there is nothing to reset.
    const bool anyScore = table_ != nullptr && table_->scores[0] != 0;
    buttons_[Reset].setState(anyScore ? normal : hidden);
    buttons_[ToArcade].setState(mode == strategyMode ? normal : hidden);
    buttons_[ToStrategy].setState(mode == arcadeMode ? normal : hidden);
}

void HighScoresDialog::clearMark() {
    if (table_ != nullptr) table_->clearMark();
}

void HighScoresDialog::scoreText(int32_t score, char* out, int capacity) {
    if (score == 0) textCopy(out, std::size_t(capacity), "-");
    else integerText(score, out, std::size_t(capacity));
}

int HighScoresDialog::colourOfRow(int row) const {
    return table_ != nullptr && table_->lastInserted == row ? markedColour : rowColour;
}

void HighScoresDialog::drawContent(Image& canvas) {
    blendCentred(canvas, titleImage, titleY);
    if (table_ == nullptr) return;
    int y = firstRowY;
    for (int row = 0; row < HighScoreTable::rows; ++row) {
        drawRow(canvas, row, y);
        // With a line height of 20 the rows lie 17 apart: 320, 337, 354.
        y += font_.getLineHeight() - rowOverlap;
    }
}

void HighScoresDialog::drawRow(Image& canvas, int row, int y) const {
    const int colour = colourOfRow(row);
    char score[16];
    scoreText(table_->scores[row], score, sizeof score);
    char name[HighScoreTable::nameBytes + 1];
    fittedName(font_, table_->names[row], font_.measure(score), name, sizeof name);
    drawHighScoreLine(font_, name, canvas, TextAlign::Left, colour, nameX, y);
    drawHighScoreLine(font_, score, canvas, TextAlign::Right, colour, scoreRightX, y);
}

void HighScoresDialog::fittedName(const Font& font, const char* name, int scoreWidth, char* out, int capacity) {
    textCopy(out, std::size_t(capacity), name);
    const LineMarkup markup = readLineMarkup(out, highScoreMarkup, TextAlign::Left, rowColour);
    // The pixels between the name's left edge and the gap before the score: a score 60 wide leaves
    // 461 - 60 - 12 - 30 = 359.
    const int room = scoreRightX - scoreWidth - nameGap - nameX;
    const int textLength = int(std::strlen(markup.text));
    int kept = textLength;
    while (kept > 0 && font.measurePrefix(markup.text, kept) > room) --kept;
    // The cut is counted from behind the codes, so they stay in out for the drawing call; kept may
    // be 0, which leaves the codes alone.
    out[(markup.text - out) + kept] = '\0';
}

bool HighScoresDialog::press(int x, int y) { return standardPress(x, y); }

bool HighScoresDialog::release(int x, int y) {
    for (int i = 0; i < ButtonTotal; ++i) {
        if (buttons_[i].state != pressed) continue;
        const bool hit = buttons_[i].hitTest(x, y);
        // Set before the click is handled, because buttonClicked may hide this very button and
        // must have the last word.
        buttons_[i].setState(normal);
        if (hit) buttonClicked(i);
        // The table's own OK takes the highlight away even when the release
        // missed it: the player has seen it.
        if (i == Ok) clearMark();
        compose();
        return hit;
    }
    return false;
}

void HighScoresDialog::buttonClicked(int index) {
    switch (index) {
        case Ok:
            setState(DialogState::Finished);
            break;
        case Reset:
            if (table_ != nullptr) {
                // The cleared table goes to the file of the mode on display; without a save folder
                // only the copy in memory changes.
                table_->reset();
                table_->save(saveFolder_, shownMode_);
            }
            buttons_[Reset].setState(hidden);
            break;
        case ToArcade:
        case ToStrategy:
            // The mark has to go before showMode, since load would carry it over and highlight the
            // same row in the other mode's table.
            clearMark();
            showMode(index == ToArcade ? arcadeMode : strategyMode);
            break;
        default:
            break;
    }
}

bool HighScoresDialog::keyUp(int key) {
    if (state() != DialogState::Open || !isConfirmKey(key)) return false;
    // The key does not pass through release, so the mark is cleared here as well.
    clearMark();
    setState(DialogState::Finished);
    return true;
}
