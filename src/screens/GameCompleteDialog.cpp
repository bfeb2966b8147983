/*
 * Shows one picture with two buttons and keeps the choice, with keys taking the same path as
 * clicks through buttonClicked.
 */
#include "screens/GameCompleteDialog.h"

#include "screens/DialogKeys.h"

void GameCompleteDialog::setUpButtons() {
    first_.setup(220, 320, 550, images());
    second_.setup(193, 620, 550, images());
}

void GameCompleteDialog::prepareOpening() {
    first_.setState(1);
    second_.setState(1);
    // Clears the answer of an earlier opening; -1 means nothing has been chosen yet.
    result_ = -1;
}

void GameCompleteDialog::drawContent(Image& canvas) { copyAt(canvas, pictureImage, 17, 42); }

void GameCompleteDialog::buttonClicked(int index) {
    // Stored before the state changes, so the result is valid once the dialog is Finished.
    result_ = index;
    setState(DialogState::Finished);
}

bool GameCompleteDialog::keyUp(int key) {
    if (state() != DialogState::Open) return false;
    if (isConfirmKey(key)) buttonClicked(0);
    else if (isEscapeKey(key)) buttonClicked(1);
    else return false;
    return true;
}
