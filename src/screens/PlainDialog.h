#pragma once
// An empty panel with one OK button (result 0; the confirm key does the
// same). It stands in for a dialog whose content is not there yet, so every
// path through the screens still opens, answers and closes.
#include "screens/PanelDialog.h"
#include "ui/PlateButton.h"

class PlainDialog : public PanelDialog {
public:
    static constexpr int okCaption = 208;
    static constexpr int okX = 648;

    PlainDialog(int finalTop, int okY) : PanelDialog(finalTop), okY_(okY) {}

    bool keyUp(int key) override;
    int result() const { return result_; }

protected:
    void setUpButtons() override { ok_.setup(okCaption, okX, okY_, images()); }
    void prepareOpening() override;
    int buttonCount() const override { return 1; }
    PlateButton* button(int /*index*/) override { return &ok_; }
    void buttonClicked(int /*index*/) override;

private:
    int okY_;
    PlateButton ok_;
    int result_ = -1;
};
