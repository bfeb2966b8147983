/*
 * Supplies the tip picture, check box and OK button to the PanelDialog base. The box holds the
 * opposite of the settings' showTips, and a changed tick reaches the settings only through
 * buttonClicked.
 */
#include "screens/TipsDialog.h"

#include "config/SettingsRecord.h"

namespace {
constexpr const char* dontShowText = "DON'T SHOW AGAIN";
}  // namespace

void TipsDialog::setUpButtons() {
    ok_.setup(208, 648, 320, images());
    style_.baseImage = labelFontImage;
    style_.images = images();
    dontShow_.setup(330, 317, dontShowText, checkBoxImage, &style_);
}

void TipsDialog::prepareOpening() {
    ok_.setState(1);
    // Read anew from the settings, so a tick that was not confirmed is forgotten; without settings
    // the box starts empty.
    dontShow_.setChecked(settings() != nullptr && settings()->showTips == 0);
    dontShow_.setState(checkBoxShown);
}

void TipsDialog::drawContent(Image& canvas) {
    copyAt(canvas, tipImage_, 17, 271);
    dontShow_.draw(canvas, toPanelX(dontShow_.x), toPanelY(dontShow_.y));
}

bool TipsDialog::press(int x, int y) {
    if (standardPress(x, y)) return true;
    if (!dontShow_.hitTest(x, y)) return false;
    playClick();
    dontShow_.setState(checkBoxPressed);
    return true;
}

bool TipsDialog::release(int x, int y) {
    // A press that began on the box also ends here when released elsewhere; the tick then stays as
    // it was.
    if (dontShow_.state == checkBoxPressed) {
        if (dontShow_.hitTest(x, y)) dontShow_.setChecked(!dontShow_.checked);
        dontShow_.setState(checkBoxShown);
        compose();
        return true;
    }
    return standardRelease(x, y);
}

void TipsDialog::buttonClicked(int /*index*/) {
    if (settings() != nullptr) settings()->showTips = dontShow_.checked ? 0 : 1;
    setState(DialogState::Finished);
}
