/*
 * Lays the dialog out from top to bottom, each block starting where the one before it ended, and
 * runs the OK button together with the hidden extra pictures. release decides between closing,
 * revealing and hiding, and drawContent draws the extras according to extraShown_.
 */
#include "screens/AboutDialog.h"

#include "screens/DialogKeys.h"
#include "ui/MarkedLine.h"

namespace {
constexpr int titleAreaTop = 28;
constexpr int extraFirstY = 305;
constexpr int extraStepY = 55;
constexpr int emblemCentreX = 245;
constexpr int textColourCode = 0;
}  // namespace

// An empty string still moves down by one line step, which makes the gap in the block.
const char* const AboutDialog::headingText[headingLines] = {"Pivolta", "1.0", "", "developed by"};

const char* const AboutDialog::creditText[creditLines] = {
    "Pivolta for Linux",   "Programming: the Pivolta team", "Pictures: the Pivolta team",
    "Sound: the Pivolta team", "Levels: the Pivolta team",  "",
    "Thank you for playing!"};

void AboutDialog::setUpButtons() {
    ok_.setup(208, 648, 320, images());
    // lineStep takes its height from this font, so it must be set up before any text is laid out.
    font_.initWithHalfLineSpace(picture(fontImage));
}

void AboutDialog::prepareOpening() {
    ok_.setState(1);
    extraShown_ = false;
}

// Follows the size of the title picture, so another picture moves the area with it. It is centred
// on the panel horizontally.
Rect AboutDialog::titleArea() const {
    const int width = pictureWidth(titleImage);
    const int left = (panelWidth - width) / 2 + panelLeft;
    return Rect{int16_t(left), int16_t(titleAreaTop), int16_t(left + width),
                int16_t(titleAreaTop + pictureHeight(titleImage))};
}

// Answers the y below the last line. With a line step of 20, the four heading lines starting at
// 300 give 380, and the half step added by drawContent puts the emblem at 390.
int AboutDialog::drawBlock(Image& canvas, const char* const* lines, int count, int y) const {
    for (int i = 0; i < count; ++i) {
        drawAboutLine(font_, lines[i], canvas, TextAlign::Centre, textColourCode, textX, y);
        y += lineStep();
    }
    return y;
}

void AboutDialog::drawContent(Image& canvas) {
    blendCentred(canvas, titleImage, titleY);
    int y = drawBlock(canvas, headingText, headingLines, firstLineY);
    y += lineStep() / 2;
    blendAt(canvas, emblemImage, emblemCentreX - pictureWidth(emblemImage) / 2, y);
    y += pictureHeight(emblemImage) - 8;
    drawBlock(canvas, creditText, creditLines, y);
    if (!extraShown_) return;
    // The four pictures, 58 to 61, start at y 305, 360, 415 and 470.
    for (int i = 0; i < extraCount; ++i) blendCentred(canvas, firstExtraImage + i, extraFirstY + extraStepY * i);
}

void AboutDialog::buttonClicked(int /*index*/) { setState(DialogState::Finished); }

bool AboutDialog::release(int x, int y) {
    // Marks the release that reveals the extras, so that the check further down does not hide them
    // again at once.
    bool justShown = false;
    bool acted = false;
    if (ok_.state == 2) {
        const bool hit = ok_.hitTest(x, y);
        ok_.setState(1);
        if (hit) {
            buttonClicked(0);
            acted = true;
        } else if (titleArea().contains(x, y)) {
            extraShown_ = justShown = acted = true;
        }
        compose();
    }
    // Runs for a release anywhere, whether or not OK was pressed. Hiding alone does not count as
    // acted, so the answer is then false.
    if (extraShown_ && !justShown) {
        extraShown_ = false;
        compose();
    }
    return acted;
}

bool AboutDialog::keyUp(int key) {
    if (state() != DialogState::Open || !isConfirmKey(key)) return false;
    setState(DialogState::Finished);
    return true;
}
