#pragma once
// Shown when a game is lost: the GAME OVER title, the message for the way it
// was lost, RETRY (result 0: play again from the highest level reached) and
// FINISH (result 1: end the game). Keys are ignored.
#include "screens/PanelDialog.h"
#include "ui/PlateButton.h"

class GameOverDialog : public PanelDialog {
public:
    static constexpr int topWhenOpen = -239;
    static constexpr int titleImage = 269;
    static constexpr int firstMessageImage = 659;

    GameOverDialog() : PanelDialog(topWhenOpen) {}

    // The game's result code, chosen before the dialog opens.
    void setGameResult(int code) { gameResult_ = code; }
    int result() const { return result_; }

protected:
    void setUpButtons() override;
    void prepareOpening() override;
    void drawContent(Image& canvas) override;
    int buttonCount() const override { return 2; }
    PlateButton* button(int index) override { return index == 0 ? &retry_ : &finish_; }
    void buttonClicked(int index) override;

private:
    PlateButton retry_;
    PlateButton finish_;
    int gameResult_ = -1;
    int result_ = -1;
};
