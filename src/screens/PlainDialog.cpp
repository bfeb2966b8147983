/*
 * Both ways of answering end in buttonClicked, so a confirm key and a click leave the same result
 * and state.
 */
#include "screens/PlainDialog.h"

#include "screens/DialogKeys.h"

void PlainDialog::prepareOpening() {
    ok_.setState(1);
    result_ = -1;
}

void PlainDialog::buttonClicked(int /*index*/) {
    result_ = 0;
    setState(DialogState::Finished);
}

bool PlainDialog::keyUp(int key) {
    if (state() != DialogState::Open || !isConfirmKey(key)) return false;
    buttonClicked(0);
    return true;
}
