/*
 * Lets the player edit a name and turns the answer into a result and, for OK, a new playerName in
 * the settings. Input changes the edit box, and the canvas is composed again when the box reports
 * a change. Typing and answering share keys, so keyDown, character and keyUp work as a sequence
 * through keyTyped_.
 */
#include "screens/ScoreEntryDialog.h"

#include <utility>

#include "config/SettingsRecord.h"
#include "gfx/Image.h"
#include "screens/DialogKeys.h"
#include "ui/TextColours.h"
#include "ui/TextHelpers.h"

namespace {
constexpr const char* scorePrefix = "Your score is ";
// The prefix takes 14 characters and the 16-byte number buffer at most 15 more, so 30 bytes with
// the terminator fit.
constexpr int scoreLineCapacity = 40;

// A name of nothing but spaces would leave the table row looking empty.
bool hasVisibleCharacter(const char* text) {
    for (; *text != '\0'; ++text)
        if (*text != ' ') return true;
    return false;
}
}  // namespace

void ScoreEntryDialog::setUpButtons() {
    ok_.setup(208, 371, 210, images());
    skip_.setup(193, 580, 210, images());
    font_.initWithHalfLineSpace(picture(fontImage));
}

// Centres the box in the panel, then adds panelLeft because the box is set up in screen
// coordinates.
int ScoreEntryDialog::nameBoxX() const { return (panelWidth - pictureWidth(EditBox::boxImage)) / 2 + panelLeft; }

void ScoreEntryDialog::prepareOpening() {
    ok_.setState(1);
    skip_.setState(1);
    result_ = -1;
    const char* name = settings() != nullptr ? settings()->playerName : "";
    nameBox_.setup(images(), name, &font_, nameBoxX(), nameBoxY, nameLength);
    nameBox_.setState(EditBox::focusedState);
    caretShown_ = false;
    keyTyped_ = false;
}

void ScoreEntryDialog::scoreLine(char* out, int capacity) const {
    char number[16];
    integerText(settings() != nullptr ? settings()->lastScore : 0, number, sizeof number);
    textCopy(out, std::size_t(capacity), scorePrefix);
    textAppend(out, std::size_t(capacity), number);
}

void ScoreEntryDialog::drawContent(Image& canvas) {
    blendCentred(canvas, titleImage, titleY);
    char line[scoreLineCapacity];
    scoreLine(line, scoreLineCapacity);
    // scoreLineY is already a canvas coordinate, while nameBoxY is a screen one: with the final
    // top at -329, 140 becomes 469.
    font_.draw(canvas, (panelWidth - font_.measure(line)) / 2, scoreLineY, line, textColour(0));
    nameBox_.draw(canvas, toPanelX(nameBoxX()), toPanelY(nameBoxY));
    // Remembers the caret as just drawn, for tickNameBox to compare with.
    caretShown_ = nameBox_.blink() < 0;
}

bool ScoreEntryDialog::press(int x, int y) {
    if (standardPress(x, y)) return true;
    if (!nameBox_.click(x, y)) return false;
    playClick();
    composeWhenBoxChanged();
    return true;
}

void ScoreEntryDialog::buttonClicked(int index) {
    if (index == 0) takeName();
    result_ = int16_t(index);
    setState(DialogState::Finished);
}

void ScoreEntryDialog::takeName() {
    const char* typed = nameBox_.getText();
    // A blank name leaves the stored one as it was, though the dialog still finishes with OK.
    if (settings() == nullptr || !hasVisibleCharacter(typed)) return;
    textCopy(settings()->playerName, sizeof settings()->playerName, typed);
}

bool ScoreEntryDialog::keyDown(int key) {
    if (state() != DialogState::Open) return false;
    // Each key starts afresh, so keyUp sees only characters that arrived after the latest key went
    // down.
    keyTyped_ = false;
    nameBox_.keyDown(key);
    composeWhenBoxChanged();
    return true;
}

bool ScoreEntryDialog::character(int code) {
    if (state() != DialogState::Open) return false;
    const bool taken = nameBox_.insertChar(code) != 0;
    // Once set, the flag survives a later refused character until the next keyDown or keyUp.
    keyTyped_ = keyTyped_ || taken;
    if (taken) composeWhenBoxChanged();
    return taken;
}

bool ScoreEntryDialog::keyUp(int key) {
    if (state() != DialogState::Open) return false;
    const bool typed = std::exchange(keyTyped_, false);
    // For a space the box accepted, typed is true and the release answers nothing; a confirm key
    // without an accepted character means OK.
    if (isConfirmKey(key) && !typed) buttonClicked(0);
    else if (isEscapeKey(key)) buttonClicked(1);
    else return false;
    return true;
}

void ScoreEntryDialog::tickNameBox() {
    if (state() != DialogState::Open) return;
    nameBox_.tick();
    // The box stays "changed" for good once set up; redrawing the whole
    // canvas is only worth it when the caret actually appears or goes.
    if (nameBox_.hasChanged() && (nameBox_.blink() < 0) != caretShown_) compose();
}

void ScoreEntryDialog::composeWhenBoxChanged() {
    if (nameBox_.hasChanged()) compose();
}
