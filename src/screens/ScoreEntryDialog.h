#pragma once
// The name entry after a game whose score earns a place in the table:
// "Your score is" and the score, a one-line name box, OK (result 0, the name
// is kept as the player's name) and SKIP (result 1, nothing is entered).
// The box opens holding the current player name, offered for replacing by
// the first typed character. Keys and typed characters reach the box
// through keyDown and character; the confirm key answers OK and Escape SKIP.
// Space and keypad 5 are confirm keys elsewhere, but here a key that typed
// a character is only typing, so a name can hold spaces and digits.
#include <cstdint>

#include "screens/PanelDialog.h"
#include "ui/EditBox.h"
#include "ui/Font.h"
#include "ui/PlateButton.h"

class ScoreEntryDialog : public PanelDialog {
public:
    static constexpr int topWhenOpen = -329;
    static constexpr int titleImage = 263;
    static constexpr int fontImage = 0;
    static constexpr int nameBoxY = 140;
    static constexpr int nameLength = 30;
    static constexpr int scoreLineY = 420;
    static constexpr int titleY = 365;

    ScoreEntryDialog() : PanelDialog(topWhenOpen) {}

    bool press(int x, int y) override;
    bool keyUp(int key) override;
    bool keyDown(int key);
    bool character(int code);
    // Once a frame while the dialog waits: the caret blinks.
    void tickNameBox();

    int result() const { return result_; }
    const EditBox& nameBox() const { return nameBox_; }
    // "Your score is " and the score, as shown.
    void scoreLine(char* out, int capacity) const;

protected:
    void setUpButtons() override;
    void prepareOpening() override;
    void drawContent(Image& canvas) override;
    int buttonCount() const override { return 2; }
    PlateButton* button(int index) override { return index == 0 ? &ok_ : &skip_; }
    void buttonClicked(int index) override;

private:
    int nameBoxX() const;
    void takeName();
    void composeWhenBoxChanged();

    PlateButton ok_;
    PlateButton skip_;
    EditBox nameBox_;
    Font font_;
    int16_t result_ = -1;
    bool caretShown_ = false;
    bool keyTyped_ = false;
};
