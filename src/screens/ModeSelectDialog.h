#pragma once
// The choice between the two modes: a picture each for STRATEGY and ARCADE
// (result 0 or 1), and at most one button besides: CONTINUE when a saved
// game can be resumed, CANCEL (back) when a game is in progress; either
// gives result -1. With neither, only a picture leads out.
#include "gfx/Rect.h"
#include "screens/PanelDialog.h"
#include "ui/Font.h"
#include "ui/PlateButton.h"

namespace ModeExtra {
inline constexpr int Continue = 1;
inline constexpr int None = 0;
inline constexpr int Back = -1;
}  // namespace ModeExtra

class ModeSelectDialog : public PanelDialog {
public:
    static constexpr int topWhenOpen = -149;
    static constexpr int titleImage = 268;
    static constexpr int strategyImage = 596;
    static constexpr int arcadeImage = 597;
    static constexpr int bannerImage = 652;
    static constexpr int hoverImage = 634;
    static constexpr int choiceWidth = 160;
    static constexpr int choiceHeight = 195;

    ModeSelectDialog() : PanelDialog(topWhenOpen) {}

    void setExtra(int value) { extra_ = value; }
    int extra() const { return extra_; }
    // 0 Strategy, 1 Arcade, -1 the button.
    int result() const;

    bool press(int x, int y) override;
    bool release(int x, int y) override;
    void hover(int x, int y) override;
    // The highlight visits STRATEGY, ARCADE, then CONTINUE or CANCEL.
    int focusCount() override { return 4; }
    bool focusRect(int index, Rect& rect) override;

    const Rect& strategyRect() const { return strategyRect_; }
    const Rect& arcadeRect() const { return arcadeRect_; }
    const PlateButton& continueButton() const { return continue_; }
    const PlateButton& backButton() const { return back_; }

protected:
    void setUpButtons() override;
    void prepareOpening() override;
    void drawContent(Image& canvas) override;
    void drawOverButtons(Image& canvas) override;
    int buttonCount() const override { return 2; }
    PlateButton* button(int index) override { return index == 0 ? &continue_ : &back_; }

private:
    void drawChoice(Image& canvas, const Rect& rect, int image, const char* text, bool hovered) const;

    PlateButton continue_;
    PlateButton back_;
    Font font_;
    bool strategyPressed_ = false;
    bool arcadePressed_ = false;
    bool strategyHover_ = false;
    bool arcadeHover_ = false;
    Rect strategyRect_;
    Rect arcadeRect_;
    int extra_ = ModeExtra::None;
};
