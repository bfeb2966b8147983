#include "screens/GameOverDialog.h"

namespace {
// The three ways to lose have a message each; other codes show none.
constexpr int messageCount = 3;
}  // namespace

void GameOverDialog::setUpButtons() {
    retry_.setup(232, 495, 320, images());
    finish_.setup(205, 648, 320, images());
}

void GameOverDialog::prepareOpening() {
    retry_.setState(1);
    finish_.setState(1);
    result_ = -1;
}

void GameOverDialog::drawContent(Image& canvas) {
    blendCentred(canvas, titleImage, 268);
    if (gameResult_ >= 0 && gameResult_ < messageCount) blendAt(canvas, firstMessageImage + gameResult_, 66, 360);
}

void GameOverDialog::buttonClicked(int index) {
    result_ = index;
    setState(DialogState::Finished);
}
