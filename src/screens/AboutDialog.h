#pragma once
// Title, version and credits around a picture, with one OK button. Holding
// OK, moving onto the title picture and letting go there shows four more
// pictures until the next release anywhere.
#include <cstdint>

#include "gfx/Rect.h"
#include "screens/PanelDialog.h"
#include "ui/Font.h"
#include "ui/PlateButton.h"

class AboutDialog : public PanelDialog {
public:
    static constexpr int topWhenOpen = -239;
    static constexpr int titleImage = 261;
    static constexpr int titleY = 268;
    static constexpr int emblemImage = 595;
    static constexpr int firstExtraImage = 58;
    static constexpr int extraCount = 4;
    static constexpr int fontImage = 0;
    static constexpr int textX = 20;
    static constexpr int firstLineY = 300;
    static constexpr int headingLines = 4;
    static constexpr int creditLines = 7;

    // The lines above the picture and below it.
    static const char* const headingText[headingLines];
    static const char* const creditText[creditLines];

    AboutDialog() : PanelDialog(topWhenOpen) {}

    bool release(int x, int y) override;
    bool keyUp(int key) override;

    bool extraShown() const { return extraShown_; }
    // Where a release after pressing OK reveals the extra pictures (screen).
    Rect titleArea() const;
    const PlateButton& okButton() const { return ok_; }

protected:
    void setUpButtons() override;
    void prepareOpening() override;
    void drawContent(Image& canvas) override;
    int buttonCount() const override { return 1; }
    PlateButton* button(int /*index*/) override { return &ok_; }
    void buttonClicked(int index) override;

private:
    int drawBlock(Image& canvas, const char* const* lines, int count, int y) const;
    int lineStep() const { return font_.getLineHeight() - 8; }

    PlateButton ok_;
    Font font_;
    bool extraShown_ = false;
};
