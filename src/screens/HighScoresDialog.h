#pragma once
// The ten best scores of a mode: names with their markup, scores right-
// aligned ("-" for an empty row), the row entered last in white. Reached
// after a name entry and from the pause menu; it can switch between the two
// modes' tables and clear the one on display (which is saved at once). The
// table is the screen manager's working copy; closing or switching clears
// its mark so the highlight is seen once only.
#include <cstdint>
#include <filesystem>

#include "screens/PanelDialog.h"
#include "ui/Font.h"
#include "ui/PlateButton.h"

struct HighScoreTable;

class HighScoresDialog : public PanelDialog {
public:
    static constexpr int topWhenOpen = -239;
    static constexpr int titleImage = 270;
    static constexpr int titleY = 268;
    static constexpr int fontImage = 0;
    static constexpr int firstRowY = 320;
    static constexpr int nameX = 30;
    static constexpr int scoreRightX = 461;
    static constexpr int markedColour = 1;
    static constexpr int rowColour = 0;

    enum ButtonIndex { Ok = 0, Reset, ToArcade, ToStrategy, ButtonTotal };

    HighScoresDialog() : PanelDialog(topWhenOpen) {}

    // The working table and where the tables are saved (empty: nowhere).
    void attachTable(HighScoreTable* table, std::filesystem::path saveFolder);

    bool press(int x, int y) override;
    bool release(int x, int y) override;
    bool keyUp(int key) override;

    int shownMode() const { return shownMode_; }
    const PlateButton& plate(int index) const { return buttons_[index]; }
    // The score column's text: the number, or "-" for an empty row.
    static void scoreText(int32_t score, char* out, int capacity);
    // The colour code a row is drawn in.
    int colourOfRow(int row) const;
    // The name as the row shows it: cut, after its markup codes, to the
    // characters that end at least nameGap pixels before the score begins.
    static void fittedName(const Font& font, const char* name, int scoreWidth, char* out, int capacity);
    static constexpr int nameGap = 12;

protected:
    void setUpButtons() override;
    void prepareOpening() override;
    void drawContent(Image& canvas) override;
    int buttonCount() const override { return ButtonTotal; }
    PlateButton* button(int index) override { return &buttons_[index]; }
    void buttonClicked(int index) override;

private:
    void showMode(int mode);
    void clearMark();
    void drawRow(Image& canvas, int row, int y) const;

    PlateButton buttons_[ButtonTotal];
    HighScoreTable* table_ = nullptr;
    std::filesystem::path saveFolder_;
    int shownMode_ = 0;
    Font font_;
};
