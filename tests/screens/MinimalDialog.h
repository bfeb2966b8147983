#pragma once
// The smallest real dialog: an empty panel with one OK button (result 0; the
// confirm key does the same). The tests of the panel mechanics use it so
// that no dialog's own content gets in the way.
#include "screens/DialogKeys.h"
#include "screens/PanelDialog.h"
#include "ui/PlateButton.h"

namespace screenstest {

class MinimalDialog : public PanelDialog {
public:
    static constexpr int okCaption = 208;
    static constexpr int okX = 648;

    MinimalDialog(int finalTop, int okY) : PanelDialog(finalTop), okY_(okY) {}

    bool keyUp(int key) override {
        if (state() != DialogState::Open || !isConfirmKey(key)) return false;
        buttonClicked(0);
        return true;
    }
    int result() const { return result_; }

protected:
    void setUpButtons() override { ok_.setup(okCaption, okX, okY_, images()); }
    void prepareOpening() override {
        ok_.setState(1);
        result_ = -1;
    }
    int buttonCount() const override { return 1; }
    PlateButton* button(int /*index*/) override { return &ok_; }
    void buttonClicked(int /*index*/) override {
        result_ = 0;
        setState(DialogState::Finished);
    }

private:
    int okY_;
    PlateButton ok_;
    int result_ = -1;
};

}  // namespace screenstest
