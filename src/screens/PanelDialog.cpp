/*
 * Slides a panel of three sprites in and out and redraws its picture when something on it changes.
 * build has to come first; then setState(Opening) starts the slide and tick moves the panel until
 * it is Open. Closing runs the same way back to Closed, while Finished is only recorded here.
 * compose draws the shared layers and calls the derived dialog's hooks between them. Button clicks
 * go through standardPress and standardRelease to buttonClicked, and the highlight reaches its
 * entry by sending the same press and release.
 */
#include "screens/PanelDialog.h"

#include "audio/SoundPlayer.h"
#include "gfx/Image.h"
#include "gfx/ImageSource.h"
#include "gfx/SpriteList.h"
#include "res/BitmapStore.h"
#include "screens/FocusFrame.h"
#include "screens/SpriteRefresh.h"
#include "ui/ImageCopy.h"
#include "ui/PlateButton.h"

PanelDialog::PanelDialog(int finalTop) : finalTop_(finalTop) {}

void PanelDialog::build(const DialogContext& context) {
    context_ = context;
    placeSprite(panel_, context_.canvasId, panelLeft, closedTop);
    placeSprite(bottomEdge_, bottomEdgeImage, panelLeft, 0);
    placeSprite(rightEdge_, rightEdgeImage, rightEdgeX, closedTop);
    setVisible(false);
    setUpButtons();
}

bool PanelDialog::registerSprites(SpriteList& list) {
    // Stops at the first sprite the list refuses; the ones appended before it are not taken out
    // again.
    return list.append(&panel_) >= 0 && list.append(&rightEdge_) >= 0 && list.append(&bottomEdge_) >= 0;
}

void PanelDialog::setVisible(bool visible) {
    const uint8_t flag = visible ? 1 : 0;
    panel_.visible = rightEdge_.visible = bottomEdge_.visible = flag;
}

void PanelDialog::placeAt(int top) {
    panel_.y = Fixed::fromInt(top);
    rightEdge_.y = Fixed::fromInt(top);
    bottomEdge_.y = Fixed::fromInt(top + panelHeight);
}

void PanelDialog::setState(uint8_t newState) {
    state_ = newState;
    switch (newState) {
        case DialogState::Open:
            setVisible(true);
            placeAt(finalTop_);
            break;
        case DialogState::Closed:
            setVisible(false);
            placeAt(closedTop);
            break;
        case DialogState::Opening:
            focus_ = -1;
            panel_.frame = Fixed::fromInt(context_.canvasId);
            placeAt(closedTop);
            // prepareOpening sets the button states and contents that compose then draws, and only
            // after that is the panel shown, so it does not appear with the picture of its last
            // use.
            prepareOpening();
            compose();
            setVisible(true);
            stepDelay_ = 1;
            break;
        case DialogState::Closing:
            stepDelay_ = 1;
            break;
        default:
            break;
    }
}

void PanelDialog::tick() {
    if (state_ != DialogState::Opening && state_ != DialogState::Closing) return;
    if (--stepDelay_ > 0) return;
    stepDelay_ = 1;
    const int direction = state_ == DialogState::Opening ? 1 : -1;
    const int top = panelTop() + direction * slideStep;
    placeAt(top);
    // Open puts the panel exactly at finalTop_, taking back an overshoot: top -145 with finalTop_
    // -149 ends at -149.
    if (state_ == DialogState::Opening && top >= finalTop_) setState(DialogState::Open);
    else if (state_ == DialogState::Closing && top < closedTop) setState(DialogState::Closed);
}

Image* PanelDialog::canvas() const {
    return context_.store != nullptr ? context_.store->image(context_.canvasId) : nullptr;
}

void PanelDialog::compose() {
    Image* target = canvas();
    if (target == nullptr) return;
    // The background is copied, not blended, to cover what the last compose drew; each later layer
    // lies over the earlier ones.
    copyAt(*target, backgroundImage, 0, 0);
    drawContent(*target);
    for (int i = 0; i < buttonCount(); ++i)
        if (const PlateButton* plate = button(i)) drawButton(*target, *plate);
    drawOverButtons(*target);
    drawFocus(*target);
    markRedrawn(panel_);
}

bool PanelDialog::standardPress(int x, int y) {
    for (int i = 0; i < buttonCount(); ++i) {
        PlateButton* plate = button(i);
        if (plate == nullptr || !plate->hitTest(x, y)) continue;
        plate->setState(2);
        playClick();
        compose();
        return true;
    }
    return false;
}

bool PanelDialog::standardRelease(int x, int y) {
    for (int i = 0; i < buttonCount(); ++i) {
        PlateButton* plate = button(i);
        if (plate == nullptr || plate->state != 2) continue;
        const bool hit = plate->hitTest(x, y);
        // Back to state 1 before buttonClicked, and compose after it, so the redraw shows whatever
        // the handler changed.
        plate->setState(1);
        if (hit) buttonClicked(i);
        compose();
        return hit;
    }
    return false;
}

void PanelDialog::playClick() const {
    if (context_.sound != nullptr) context_.sound->play(0);
}

void PanelDialog::drawButton(Image& target, const PlateButton& plate) const {
    plate.draw(target, toPanelX(plate.x), toPanelY(plate.y));
}

const Image* PanelDialog::picture(int image) const {
    return context_.images != nullptr ? context_.images->image(image) : nullptr;
}

int PanelDialog::pictureWidth(int image) const {
    const Image* found = picture(image);
    return found != nullptr ? found->width : 0;
}

int PanelDialog::pictureHeight(int image) const {
    const Image* found = picture(image);
    return found != nullptr ? found->height : 0;
}

void PanelDialog::blendAt(Image& target, int image, int x, int y) const {
    if (const Image* found = picture(image)) blendImage(target, *found, x, y);
}

void PanelDialog::copyAt(Image& target, int image, int x, int y) const {
    if (const Image* found = picture(image)) copyImage(target, *found, x, y);
}

void PanelDialog::blendCentred(Image& target, int image, int y) const {
    blendAt(target, image, (panelWidth - pictureWidth(image)) / 2, y);
}

void PanelDialog::setUpCentred(PlateButton& plate, int captionImage, int y) const {
    const int width = pictureWidth(PlateButton::leftCapImage) + pictureWidth(captionImage) +
                      pictureWidth(PlateButton::rightCapImage);
    // Centred within the panel first, then moved by panelLeft, because buttons keep screen
    // coordinates.
    plate.setup(captionImage, (panelWidth - width) / 2 + panelLeft, y, context_.images);
}

int PanelDialog::focusCount() { return buttonCount(); }

bool PanelDialog::focusRect(int index, Rect& rect) {
    PlateButton* plate = button(index);
    if (plate == nullptr || plate->state == 0) return false;
    rect = plate->hitBox;
    return true;
}

// Steps over entries that are hidden now (a dialog's optional buttons).
bool PanelDialog::moveFocus(int step) {
    const int count = focusCount();
    if (state_ != DialogState::Open || count <= 0) return false;
    // With no highlight yet, a forward step begins before the first entry and a backward step
    // after the last, so a step of one lands on 0 or on count - 1.
    int candidate = focus_ < 0 ? (step > 0 ? -1 : count) : focus_;
    Rect unused;
    // At most one round, so the loop ends even when every entry is hidden.
    for (int tries = 0; tries < count; ++tries) {
        // The remainder of a negative number is negative or zero in C++, hence the added count:
        // from 0 back by 1 with 4 entries, -1 becomes 3.
        candidate = ((candidate + step) % count + count) % count;
        if (!focusRect(candidate, unused)) continue;
        focus_ = candidate;
        compose();
        return true;
    }
    return false;
}

bool PanelDialog::pressFocus() {
    Rect rect;
    // The entry is asked for again, since it may have been hidden after the highlight reached it.
    if (state_ != DialogState::Open || focus_ < 0 || !focusRect(focus_, rect)) return false;
    const int x = (rect.left + rect.right) / 2;
    const int y = (rect.top + rect.bottom) / 2;
    // These are the virtual calls, so a derived dialog's own targets answer as they would to a
    // mouse click at the middle.
    press(x, y);
    release(x, y);
    return true;
}

void PanelDialog::drawFocus(Image& target) {
    Rect rect;
    if (focus_ < 0 || !focusRect(focus_, rect)) return;
    // The frame stands 3 pixels outside the entry on each side.
    drawFocusFrame(target, Rect{int16_t(toPanelX(rect.left) - 3), int16_t(toPanelY(rect.top) - 3),
                                int16_t(toPanelX(rect.right) + 3), int16_t(toPanelY(rect.bottom) + 3)});
}
