/*
 * Lays out two captioned pictures and at most one button, and turns a click on one of them into an
 * answer that result() reads. setExtra has to be called before the panel opens, because
 * prepareOpening chooses the button from it. A press only marks its target; the release finishes
 * the dialog if it lands on the same target and otherwise takes the mark back. Click rectangles
 * are in screen coordinates and the drawing is in panel coordinates, with toPanelX between them.
 */
#include "screens/ModeSelectDialog.h"

#include "gfx/ImageSource.h"
#include "ui/TextColours.h"

namespace {
constexpr int buttonY = 410;
constexpr int pictureScreenY = 80;
// The same row as pictureScreenY, measured on the panel's canvas instead of the screen; move both
// together or clicks miss the pictures.
constexpr int picturePanelY = 230;
constexpr int captionGap = 10;
constexpr int hoverColour = 5;

// The right and bottom edges belong to the rectangle: left 100 and width 160 give right 259.
Rect rectAt(int x, int y, int width, int height) {
    return Rect{int16_t(x), int16_t(y), int16_t(x + width - 1), int16_t(y + height - 1)};
}
}  // namespace

int ModeSelectDialog::result() const {
    if (strategyPressed_) return 0;
    if (arcadePressed_) return 1;
    return -1;
}

void ModeSelectDialog::setUpButtons() {
    setUpCentred(continue_, 199, buttonY);
    setUpCentred(back_, 193, buttonY);
    if (const ImageSource* source = images()) font_.initWithHalfLineSpace(source->image(0));
}

void ModeSelectDialog::prepareOpening() {
    // A flag left set by the last answer would still be reported by result(), so both are cleared
    // here.
    strategyPressed_ = arcadePressed_ = false;
    strategyHover_ = arcadeHover_ = false;
    const int strategyWidth = pictureWidth(strategyImage);
    // Equal space goes left of, between and right of the pictures: 90 spare pixels make a gap of
    // 30.
    const int gap = (panelWidth - strategyWidth - pictureWidth(arcadeImage)) / 3;
    strategyRect_ = rectAt(panelLeft + gap, pictureScreenY, choiceWidth, choiceHeight);
    arcadeRect_ = rectAt(panelLeft + strategyWidth + 2 * gap, pictureScreenY, choiceWidth, choiceHeight);
    continue_.setState(extra_ == ModeExtra::Continue ? 1 : 0);
    back_.setState(extra_ == ModeExtra::Back ? 1 : 0);
}

void ModeSelectDialog::drawChoice(Image& canvas, const Rect& rect, int image, const char* text,
                                  bool hovered) const {
    const int x = toPanelX(rect.left);
    copyAt(canvas, image, x, picturePanelY);
    const int captionY = picturePanelY + pictureHeight(image) + captionGap;
    font_.draw(canvas, x + (choiceWidth - font_.measure(text)) / 2, captionY, text,
               textColour(hovered ? hoverColour : 0));
}

void ModeSelectDialog::drawContent(Image& canvas) {
    blendCentred(canvas, titleImage, 178);
    // The banner lies under the captions: its plates are what the hovered caption reads on.
    blendAt(canvas, bannerImage, 10, 430);
    drawChoice(canvas, strategyRect_, strategyImage, "STRATEGY", strategyHover_);
    drawChoice(canvas, arcadeRect_, arcadeImage, "ARCADE", arcadeHover_);
}

void ModeSelectDialog::drawOverButtons(Image& canvas) {
    if (strategyHover_) blendAt(canvas, hoverImage, toPanelX(strategyRect_.left), picturePanelY);
    if (arcadeHover_) blendAt(canvas, hoverImage, toPanelX(arcadeRect_.left), picturePanelY);
}

bool ModeSelectDialog::press(int x, int y) {
    if (standardPress(x, y)) return true;
    bool* pressed = strategyRect_.contains(x, y) ? &strategyPressed_
                    : arcadeRect_.contains(x, y) ? &arcadePressed_
                                                 : nullptr;
    if (pressed == nullptr) return false;
    playClick();
    *pressed = true;
    compose();
    return true;
}

bool ModeSelectDialog::release(int x, int y) {
    if (continue_.state == 2 || back_.state == 2) {
        PlateButton& plate = continue_.state == 2 ? continue_ : back_;
        const bool hit = plate.hitTest(x, y);
        plate.setState(1);
        // Clearing both flags makes result() give -1 for the button.
        strategyPressed_ = arcadePressed_ = false;
        if (hit) setState(DialogState::Finished);
        compose();
        return hit;
    }
    if (strategyPressed_ || arcadePressed_) {
        bool& pressed = strategyPressed_ ? strategyPressed_ : arcadePressed_;
        const Rect& rect = strategyPressed_ ? strategyRect_ : arcadeRect_;
        const bool hit = rect.contains(x, y);
        // The flag stays set on a hit, since result() reads it after the dialog has finished.
        if (hit) setState(DialogState::Finished);
        else pressed = false;
        compose();
        return hit;
    }
    strategyPressed_ = arcadePressed_ = false;
    return false;
}

void ModeSelectDialog::hover(int x, int y) {
    const bool strategy = strategyRect_.contains(x, y);
    const bool arcade = !strategy && arcadeRect_.contains(x, y);
    if (strategy == strategyHover_ && arcade == arcadeHover_) return;
    strategyHover_ = strategy;
    arcadeHover_ = arcade;
    compose();
}

bool ModeSelectDialog::focusRect(int index, Rect& rect) {
    if (index == 0 || index == 1) {
        rect = index == 0 ? strategyRect_ : arcadeRect_;
        return true;
    }
    // Entries 2 and 3 become buttons 0 and 1; the base refuses one in state 0, so the highlight
    // skips a hidden button.
    return PanelDialog::focusRect(index - 2, rect);
}
