#pragma once
// The level selection, offered when the player picks a mode they have
// already played: "Level n/m" with two arrows to browse and a miniature of
// the level's board. The arrows run round through every level; the ones
// above the highest level reached in the mode are locked, their miniature
// shows only the board's shape in grey, and PLAY on them flashes "Level
// Locked" instead of starting. The miniature is coloured by the game's own
// colouring rules but with the dialog's own random generator, so browsing
// never changes what the game deals next; it shows the kind of board, not
// the exact one.
#include <cstdint>
#include <memory>

#include "game/Random.h"
#include "gfx/ColourRamp.h"
#include "screens/PanelDialog.h"
#include "ui/Font.h"
#include "ui/PlateButton.h"

class Board;
class Caption;
class GameScreenLink;
struct TextStyle;

// One cell of the miniature.
struct PreviewCell {
    uint8_t present = 0;
    uint8_t colours[4] = {0, 0, 0, 0};  // top, right, bottom, left; 0 grey
    int8_t frame = 0;                   // 0 plain, 1 frame, 2 frame and ring
    int16_t x = 0;
    int16_t y = 0;
};

class LevelSelectDialog : public PanelDialog {
public:
    static constexpr int topWhenOpen = -239;
    static constexpr int maxPreviewSize = 12;
    static constexpr int previewSpacing = 20;
    static constexpr int playCaption = 211;
    static constexpr int prevCaption = 235;
    static constexpr int nextCaption = 238;
    static constexpr int playX = 618, playY = 310;
    static constexpr int prevX = 363, arrowY = 300;
    static constexpr int nextX = 543;
    static constexpr int titleImage = 267;
    static constexpr int titleY = 268;
    static constexpr int cellImage = 651;
    static constexpr int plainBodyImage = 635;
    static constexpr int framedBodyImage = 639;
    static constexpr int frameImage = 643;
    static constexpr int ringImage = 647;
    static constexpr int previewDrawOffset = 240;
    static constexpr uint32_t lockedGrey = 0xA0A0A0;

    LevelSelectDialog();
    ~LevelSelectDialog() override;

    // After build: the game the levels come from, the manager's "Level
    // Locked" caption with the style it is written in, and the seed of the
    // miniature's random generator. Reads the level count.
    void attach(const GameScreenLink* game, Caption* lockedLabel, const TextStyle* style, uint32_t seed);

    // Once a frame in every state of the dialog, before its slide step.
    void stepLockedLabel();

    bool press(int x, int y) override;
    bool release(int x, int y) override;
    bool keyUp(int key) override;
    // Left and Right press the arrows.
    bool sideKey(int direction) override;

    // The level on display, read once the dialog has closed.
    int chosenLevel() const { return selected_; }
    int levelCount() const { return levelCount_; }
    bool isLocked(int level) const;
    const PreviewCell& previewCell(int row, int column) const { return cells_[row][column]; }
    int previewSize() const { return previewSize_; }
    uint32_t previewRandomState() const { return random_.state(); }
    const Caption* lockedLabel() const { return lockedLabel_; }
    const PlateButton& playButton() const { return play_; }
    const PlateButton& prevArrow() const { return prev_; }
    const PlateButton& nextArrow() const { return next_; }

protected:
    void setUpButtons() override;
    void prepareOpening() override;
    void drawContent(Image& canvas) override;
    void drawOverButtons(Image& canvas) override;
    int buttonCount() const override { return 1; }
    PlateButton* button(int /*index*/) override { return &play_; }

private:
    static constexpr int arrowCount = 3;
    PlateButton* inOrder(int index);
    int currentMode() const;
    void step(int direction);
    void playChosen();
    void rebuildPreview();
    void drawLevelText(Image& canvas) const;
    void drawPreview(Image& canvas) const;
    void drawArrow(Image& canvas, const PlateButton& arrow) const;
    const uint32_t* rampOf(int colour) const;
    Board& board() const;

    PlateButton play_;
    PlateButton prev_;
    PlateButton next_;
    Font font_;
    const GameScreenLink* game_ = nullptr;
    Caption* lockedLabel_ = nullptr;
    const TextStyle* style_ = nullptr;
    int16_t levelCount_ = 0;
    int16_t selected_ = 0;
    int16_t previewSize_ = 0;
    Random random_;
    ColourRamp greyRamp_{};
    PreviewCell cells_[maxPreviewSize][maxPreviewSize];
    // The colouring rules work on a board; this one only ever holds the
    // miniature's level and is never shown. Made on first use (board()).
    mutable std::unique_ptr<Board> board_;
};
