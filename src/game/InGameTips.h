#pragma once
// The short tips shown in a panel below the board while the player is on the
// board: one sequence advances with the player's turns, the other with idle
// time. Each tip stays for its own life time and only one shows at a time.
// Once both sequences have run through, the settings remember it and tips
// never show again.
#include <cstdint>

#include "game/InGameTipLayout.h"
#include "gfx/Sprite.h"

struct GameParameters;
struct SettingsRecord;
class Font;
class Image;
class BitmapStore;

class InGameTips {
public:
    static constexpr int kFrameMs = 30;
    static constexpr int kPanelX = 305;
    static constexpr int kPanelY = 436;
    static constexpr uint32_t kPanelColour = 0x231A0F;

    void attach(const GameParameters* parameters, SettingsRecord* settings) {
        parameters_ = parameters;
        settings_ = settings;
    }
    // The panel picture (drawn into) and its image number (shown by the sprite).
    void setPanel(Image* image, int imageNumber);
    // The same, for a run-time picture of the store that is asked for only
    // when the first tip is drawn: a canvas is made on its first use.
    void setPanel(const BitmapStore* store, int imageNumber);
    void setFont(const Font* font) { font_ = font; }

    void reset();
    void countClick();
    void update();
    void showTip(int index);
    void hide();

    bool visible() const { return visible_ != 0; }
    int shownTip() const { return shownTip_; }
    int clickTip() const { return clickTip_; }
    int timeTip() const { return timeTip_; }
    const TipLayout& layout() const { return layout_; }

    Sprite panel;

private:
    int lastTip() const;
    int32_t timeOf(int index) const;
    int32_t clicksOf(int index) const;
    int32_t lifeTimeOf(int index) const;
    const char* textOf(int index) const;
    void markDoneIfLast();
    void show(int index);

    const GameParameters* parameters_ = nullptr;
    SettingsRecord* settings_ = nullptr;
    const Font* font_ = nullptr;
    Image* panelImage() const;

    Image* panelImage_ = nullptr;
    const BitmapStore* panelStore_ = nullptr;  // asked for the panel when panelImage_ is null
    int panelNumber_ = -1;

    int16_t tipClicks_ = 0;
    int32_t idleTime_ = 0;
    int32_t shownTime_ = 0;
    int16_t shownTip_ = -1;
    int16_t clickTip_ = -1;
    int16_t timeTip_ = -1;
    uint8_t visible_ = 0;
    TipLayout layout_;
};
