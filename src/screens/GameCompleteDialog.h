#pragma once
// Shown when the last level was completed: the crowning picture, CLOSE
// (result 0) and CANCEL (result 1); the confirm key answers 0, Escape 1.
// The screen manager goes on the same way after either.
#include "screens/PanelDialog.h"
#include "ui/PlateButton.h"

class GameCompleteDialog : public PanelDialog {
public:
    static constexpr int topWhenOpen = -10;
    static constexpr int pictureImage = 653;

    GameCompleteDialog() : PanelDialog(topWhenOpen) {}

    bool keyUp(int key) override;
    int result() const { return result_; }

protected:
    void setUpButtons() override;
    void prepareOpening() override;
    void drawContent(Image& canvas) override;
    int buttonCount() const override { return 2; }
    PlateButton* button(int index) override { return index == 0 ? &first_ : &second_; }
    void buttonClicked(int index) override;

private:
    PlateButton first_;
    PlateButton second_;
    int result_ = -1;
};
