#pragma once
// The tip picture shown before each of the first five levels, with an OK
// button and the check box "DON'T SHOW AGAIN". Pressing OK writes the
// settings' showTips from the box; keys are ignored.
#include "screens/PanelDialog.h"
#include "ui/CheckBox.h"
#include "ui/PlateButton.h"
#include "ui/TextStyle.h"

class TipsDialog : public PanelDialog {
public:
    static constexpr int topWhenOpen = -239;
    static constexpr int firstTipImage = 654;
    static constexpr int tipCount = 5;
    static constexpr int checkBoxImage = 75;
    static constexpr int labelFontImage = 662;
    static constexpr int checkBoxPressed = 2;
    static constexpr int checkBoxShown = 0;

    TipsDialog() : PanelDialog(topWhenOpen) {}

    // The tip of level index 0 ... 4, chosen before the dialog opens.
    void setLevel(int levelIndex) { tipImage_ = firstTipImage + levelIndex; }
    int tipImage() const { return tipImage_; }
    const CheckBox& dontShow() const { return dontShow_; }

    bool press(int x, int y) override;
    bool release(int x, int y) override;

protected:
    void setUpButtons() override;
    void prepareOpening() override;
    void drawContent(Image& canvas) override;
    int buttonCount() const override { return 1; }
    PlateButton* button(int /*index*/) override { return &ok_; }
    void buttonClicked(int index) override;

private:
    int tipImage_ = firstTipImage;
    PlateButton ok_;
    CheckBox dontShow_;
    TextStyle style_;
};
