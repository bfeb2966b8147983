/*
 * Decides when a tip appears and goes away, and paints its text into the panel picture. countClick
 * and update each advance a sequence of their own, and both go through show, which restarts the
 * life time that update measures. The positions are kept here, the finished flags in the settings
 * record. Neither sequence moves until attach has supplied both parameters and settings.
 */
#include "game/InGameTips.h"

#include <cstring>

#include "config/GameParameters.h"
#include "config/SettingsRecord.h"
#include "gfx/Image.h"
#include "res/BitmapStore.h"

namespace {

template <typename T>
T entryOr(const std::vector<T>& list, int index, T fallback) {
    // A list shorter than the number of tips gives the fallback for the missing entries.
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : fallback;
}

void fillOpaque(Image& image, uint32_t colour) {
    const size_t count = size_t(image.width) * size_t(image.height);
    if (uint8_t* pixels = pixelData(image)) {
        for (size_t i = 0; i < count; ++i) {
            // The low byte goes first, so 0x231A0F is stored as 0F, 1A, 23.
            pixels[3 * i] = uint8_t(colour);
            pixels[3 * i + 1] = uint8_t(colour >> 8);
            pixels[3 * i + 2] = uint8_t(colour >> 16);
        }
    }
    if (uint8_t* mask = maskData(image)) std::memset(mask, 0, count);
}

}  // namespace

void InGameTips::setPanel(Image* image, int imageNumber) {
    // Each setPanel overload clears the other's source, so panelImage finds only the one set last.
    panelImage_ = image;
    panelStore_ = nullptr;
    panel.frame = Fixed::fromInt(imageNumber);
}

void InGameTips::setPanel(const BitmapStore* store, int imageNumber) {
    panelImage_ = nullptr;
    panelStore_ = store;
    panelNumber_ = imageNumber;
    panel.frame = Fixed::fromInt(imageNumber);
}

Image* InGameTips::panelImage() const {
    if (panelImage_ != nullptr || panelStore_ == nullptr) return panelImage_;
    return panelStore_->image(panelNumber_);
}

void InGameTips::reset() {
    tipClicks_ = 0;
    idleTime_ = 0;
    shownTime_ = 0;
    shownTip_ = clickTip_ = timeTip_ = -1;
    panel.x = Fixed::fromInt(kPanelX);
    panel.y = Fixed::fromInt(kPanelY);
    hide();
}

int InGameTips::lastTip() const { return parameters_ ? parameters_->tipCount - 1 : -1; }

int32_t InGameTips::timeOf(int index) const { return entryOr(parameters_->tipTime, index, int32_t(0)); }

int32_t InGameTips::clicksOf(int index) const {
    return entryOr(parameters_->tipNumClicks, index, int16_t(0));
}

int32_t InGameTips::lifeTimeOf(int index) const { return entryOr(parameters_->tipLifeTime, index, int32_t(0)); }

const char* InGameTips::textOf(int index) const {
    if (index < 0 || size_t(index) >= parameters_->tipMsg.size()) return "";
    return parameters_->tipMsg[size_t(index)].c_str();
}

void InGameTips::countClick() {
    // A turn restarts the idle wait even when the click sequence has ended.
    idleTime_ = 0;
    if (!parameters_ || !settings_) return;
    if (settings_->tipsFinished || settings_->clickTipsDone || clickTip_ >= lastTip()) return;
    ++tipClicks_;
    // A click tip that falls due while another tip shows is not lost: the count keeps growing, and
    // the tip appears on the first click after the panel is free.
    if (tipClicks_ >= clicksOf(clickTip_ + 1) && !visible()) {
        ++clickTip_;
        tipClicks_ = 0;
        show(clickTip_);
    }
}

void InGameTips::update() {
    if (!parameters_ || !settings_ || settings_->tipsFinished) return;
    idleTime_ += kFrameMs;
    if (visible()) {
        shownTime_ += kFrameMs;
        if (shownTime_ < lifeTimeOf(shownTip_)) return;
        hide();
        shownTime_ = 0;
        if (clickTip_ == lastTip()) settings_->clickTipsDone = 1;
        markDoneIfLast();
        return;
    }
    const int next = timeTip_ + 1;
    if (next > lastTip()) {
        markDoneIfLast();
        return;
    }
    // Idle time grows in steps of 30 and must exceed the limit, so a limit of 100 is passed in the
    // fourth frame, at 120. It also runs while a tip is visible.
    if (idleTime_ > timeOf(next)) {
        idleTime_ = 0;
        timeTip_ = int16_t(next);
        show(next);
    }
}

void InGameTips::markDoneIfLast() {
    if (timeTip_ == lastTip()) settings_->timeTipsDone = 1;
    if (settings_->clickTipsDone && settings_->timeTipsDone) settings_->tipsFinished = 1;
}

// showTip alone does not touch the life time, so the sequences have to come through here.
void InGameTips::show(int index) {
    shownTip_ = int16_t(index);
    shownTime_ = 0;
    showTip(index);
}

void InGameTips::showTip(int index) {
    // Without a picture nothing is painted, but the tip still counts as visible and its time runs.
    if (Image* image = panelImage()) {
        fillOpaque(*image, kPanelColour);
        if (font_ && parameters_) {
            const char* text = textOf(index);
            layout_ = layOutTip(text, *font_);
            drawTipPage(layout_, text, *font_, *image);
        }
    }
    visible_ = 1;
    panel.visible = 1;
}

void InGameTips::hide() {
    visible_ = 0;
    panel.visible = 0;
}
