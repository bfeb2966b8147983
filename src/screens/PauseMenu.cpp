/*
 * Runs the sliding menu as a small state machine around one number, top_, from which the panel,
 * both edges and the shown entries take their positions. setState changes the state; tick moves
 * top_ while the menu opens or closes and ends each slide by entering Open or Hidden. Pointer
 * input goes through slotAt, which tests the entries where they currently stand. Keyboard steps
 * are turned into a hover at an entry's centre, so both kinds of input share one highlight. build
 * comes first, because it gives the sprites their pictures and the closed position.
 */
#include "screens/PauseMenu.h"

#include "audio/SoundPlayer.h"
#include "gfx/DrawMode.h"
#include "gfx/Image.h"
#include "gfx/ImageSource.h"
#include "gfx/SpriteList.h"
#include "screens/SpriteRefresh.h"

namespace {
constexpr int panelImage = 185;
constexpr int firstEntryImage = 166;
constexpr int leftEdgeImage = 186;
constexpr int rightEdgeImage = 187;
constexpr int leftEdgeX = -192;
constexpr int leftEdgeClosedY = 18;
constexpr int rightEdgeX = 300;
constexpr int firstEntryOffset = 83;
constexpr int shownCount = 7;
// Seven times 20 taken from 238 leaves 98, which over six gaps gives 16 in whole numbers; adding
// 20 back puts the entries 36 apart, at offsets 83 to 299.
constexpr int entrySpacing = (238 - 20 * shownCount) / (shownCount - 1) + 20;
constexpr uint8_t fullOpacity = 255;
constexpr uint8_t hoverOpacity = 100;
}  // namespace

// Slots that are not shown keep their numbers, so slot values still match MenuSlot and the
// pictures counted from firstEntryImage.
bool PauseMenu::isShownSlot(int slot) { return slot != 2 && slot != 6 && slot != 7; }

void PauseMenu::build(const ImageSource* images, SoundPlayer* sound) {
    images_ = images;
    sound_ = sound;
    top_ = closedTop;
    panel_.frame = Fixed::fromInt(panelImage);
    leftEdge_.frame = Fixed::fromInt(leftEdgeImage);
    rightEdge_.frame = Fixed::fromInt(rightEdgeImage);
    for (int slot = 0; slot < slotCount; ++slot) {
        entries_[slot].frame = Fixed::fromInt(firstEntryImage + slot);
        drawNormal(slot);
    }
    placeFrame();
    layOut();
    setState(MenuState::Hidden);
}

bool PauseMenu::registerSprites(SpriteList& list) {
    bool all = list.append(&panel_) >= 0;
    // append stands before the && so that one failure does not keep the later sprites from being
    // added.
    for (Sprite& entry : entries_) all = list.append(&entry) >= 0 && all;
    all = list.append(&leftEdge_) >= 0 && all;
    return list.append(&rightEdge_) >= 0 && all;
}

void PauseMenu::setVisible(bool visible) {
    const uint8_t flag = visible ? 1 : 0;
    panel_.visible = leftEdge_.visible = rightEdge_.visible = flag;
    for (int slot = 0; slot < slotCount; ++slot) entries_[slot].visible = flag && isShownSlot(slot) ? 1 : 0;
}

void PauseMenu::placeFrame() {
    panel_.x = Fixed::fromInt(0);
    panel_.y = Fixed::fromInt(top_);
    leftEdge_.x = Fixed::fromInt(leftEdgeX);
    // The left edge travels with the panel: at top_ -341 its y is 18, at top_ 0 it is 359.
    leftEdge_.y = Fixed::fromInt(leftEdgeClosedY + top_ - closedTop);
    rightEdge_.x = Fixed::fromInt(rightEdgeX);
    rightEdge_.y = Fixed::fromInt(top_);
}

void PauseMenu::layOut() {
    int k = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!isShownSlot(slot)) continue;
        // k counts shown entries only, so a skipped slot leaves no gap: slot 3 has k = 2 and lands
        // at top_ + 155.
        placeSprite(entries_[slot], firstEntryImage + slot, entryX, top_ + firstEntryOffset + entrySpacing * k);
        ++k;
    }
}

void PauseMenu::setState(uint8_t newState) {
    state_ = newState;
    switch (newState) {
        case MenuState::Hidden:
            setVisible(false);
            break;
        case MenuState::Open:
            placeFrame();
            layOut();
            setVisible(true);
            // The lit entry has to be restored before hovered_ is cleared, or nothing would
            // remember which one to unfade.
            if (hovered_ >= 0) drawNormal(hovered_);
            pressed_ = hovered_ = -1;
            break;
        case MenuState::Opening:
            placeFrame();
            layOut();
            setVisible(true);
            break;
        default:
            break;
    }
}

void PauseMenu::tick() {
    if (state_ != MenuState::Opening && state_ != MenuState::Closing) return;
    const int direction = state_ == MenuState::Opening ? 1 : -1;
    top_ = int16_t(top_ + direction * step);
    // 85 steps of 4 take top_ from -341 to -1 and the next would give 3, so the last step is cut
    // to 0.
    if (state_ == MenuState::Opening && top_ >= openTop) {
        top_ = openTop;
        setState(MenuState::Open);
        return;
    }
    if (state_ == MenuState::Closing && top_ <= closedTop) {
        top_ = closedTop;
        // Entering Hidden moves no sprite, so the closed position is applied here.
        placeFrame();
        layOut();
        setState(MenuState::Hidden);
        return;
    }
    placeFrame();
    layOut();
}

Rect PauseMenu::entryRect(int slot) const {
    const Sprite& entry = entries_[slot];
    const Image* image = images_ != nullptr ? images_->image(entry.frame.toInt()) : nullptr;
    const int height = image != nullptr ? image->height : 0;
    const int x = entry.x.toInt();
    const int y = entry.y.toInt();
    return Rect{int16_t(x), int16_t(y), int16_t(x + entryWidth - 1), int16_t(y + height - 1)};
}

int PauseMenu::slotAt(int x, int y) const {
    for (int slot = 0; slot < slotCount; ++slot)
        if (entries_[slot].visible && entryRect(slot).contains(x, y)) return slot;
    return -1;
}

bool PauseMenu::press(int x, int y) {
    if (state_ != MenuState::Open) return false;
    pressed_ = int8_t(slotAt(x, y));
    if (pressed_ < 0) return false;
    if (sound_ != nullptr) sound_->play(0);
    return true;
}

bool PauseMenu::release(int x, int y) {
    // Cleared first, so a release that chooses nothing cannot leave an earlier choice standing.
    chosen_ = -1;
    if (state_ != MenuState::Open) return false;
    const int slot = slotAt(x, y);
    if (slot < 0) return false;
    if (slot != pressed_) {
        pressed_ = -1;
        return false;
    }
    chosen_ = slot;
    return true;
}

void PauseMenu::drawNormal(int slot) {
    entries_[slot].drawMode = DrawMode::OwnType;
    entries_[slot].opacity = fullOpacity;
}

void PauseMenu::hover(int x, int y) {
    if (hovered_ >= 0) drawNormal(hovered_);
    hovered_ = -1;
    if (state_ != MenuState::Open) return;
    hovered_ = int8_t(slotAt(x, y));
    if (hovered_ < 0) return;
    entries_[hovered_].drawMode = DrawMode::MaskedFade;
    entries_[hovered_].opacity = hoverOpacity;
}

bool PauseMenu::stepHighlight(int step) {
    if (state_ != MenuState::Open) return false;
    // With nothing lit the walk starts just outside the range, so a step of 1 tries slot 0 first
    // and -1 tries slot 9.
    int slot = hovered_ >= 0 ? hovered_ : (step > 0 ? -1 : slotCount);
    for (int tries = 0; tries < slotCount; ++tries) {
        // The second modulo keeps the result in range for negative steps: from slot 0 back gives
        // -1, then 9.
        slot = ((slot + step) % slotCount + slotCount) % slotCount;
        if (!isShownSlot(slot)) continue;
        const Rect rect = entryRect(slot);
        hover((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        return true;
    }
    return false;
}

bool PauseMenu::highlightedCentre(int& x, int& y) const {
    if (state_ != MenuState::Open || hovered_ < 0) return false;
    const Rect rect = entryRect(hovered_);
    x = (rect.left + rect.right) / 2;
    y = (rect.top + rect.bottom) / 2;
    return true;
}
