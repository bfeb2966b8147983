#pragma once
// The game's main menu: a panel that slides down over the side panel with
// up to ten entries, seven of them shown (resume, new game, options, help,
// high scores, about, exit). It moves 4 pixels a tick and takes presses
// and releases only while fully open; a slot is chosen only when the
// release lands on the entry that was pressed.
#include <cstdint>

#include "gfx/Rect.h"
#include "gfx/Sprite.h"

class ImageSource;
class SoundPlayer;
class SpriteList;

namespace MenuSlot {
inline constexpr int Resume = 0;
inline constexpr int NewGame = 1;
inline constexpr int Options = 3;
inline constexpr int Help = 4;
inline constexpr int HighScores = 5;
inline constexpr int About = 8;
inline constexpr int Exit = 9;
}  // namespace MenuSlot

namespace MenuState {
inline constexpr uint8_t Hidden = 0;
inline constexpr uint8_t Open = 1;
inline constexpr uint8_t Opening = 2;
inline constexpr uint8_t Closing = 3;
}  // namespace MenuState

class PauseMenu {
public:
    static constexpr int slotCount = 10;
    static constexpr int openTop = 0;
    static constexpr int closedTop = -341;
    static constexpr int step = 4;
    static constexpr int entryX = 91;
    static constexpr int entryWidth = 121;

    void build(const ImageSource* images, SoundPlayer* sound);
    // Panel, entries, left edge, right edge.
    bool registerSprites(SpriteList& list);

    void setState(uint8_t newState);
    void tick();
    bool press(int x, int y);
    // True when a slot was chosen (chosenSlot()).
    bool release(int x, int y);
    void hover(int x, int y);
    // Keyboard and gamepad: lights the next (step 1) or previous (-1) shown
    // entry as the pointer would, and tells the centre of the lit entry, the
    // point a key press goes through press and release at.
    bool stepHighlight(int step);
    bool highlightedCentre(int& x, int& y) const;

    uint8_t state() const { return state_; }
    int top() const { return top_; }
    int chosenSlot() const { return chosen_; }
    int pressedSlot() const { return pressed_; }
    int hoveredSlot() const { return hovered_; }
    const Sprite& entry(int slot) const { return entries_[slot]; }
    const Sprite& panel() const { return panel_; }

private:
    static bool isShownSlot(int slot);
    void layOut();
    void placeFrame();
    void setVisible(bool visible);
    int slotAt(int x, int y) const;
    Rect entryRect(int slot) const;
    void drawNormal(int slot);

    const ImageSource* images_ = nullptr;
    SoundPlayer* sound_ = nullptr;
    uint8_t state_ = MenuState::Hidden;
    int16_t top_ = closedTop;
    Sprite panel_;
    Sprite entries_[slotCount];
    Sprite leftEdge_;
    Sprite rightEdge_;
    int8_t pressed_ = -1;
    int8_t hovered_ = -1;
    int chosen_ = -1;
};
