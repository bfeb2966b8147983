#pragma once
// The left part of the screen during play: the MENU and HINT buttons, the
// two-picture toggle for the turn direction of a left click, and the
// decorations (a cog, a drop and a chain) that move while a menu or dialog
// slides. The panel only keeps its buttons' states and answers which entry
// was pressed or released; the screen manager acts on the entry.
#include <cstdint>

#include "gfx/Sprite.h"
#include "ui/RoundButton.h"

class SoundPlayer;
class SpriteList;

namespace SideEntry {
inline constexpr int None = 0;
inline constexpr int Menu = 1;
inline constexpr int Hint = 4;
inline constexpr int ToggleA = 5;
inline constexpr int ToggleB = 6;
}  // namespace SideEntry

// States of the RoundButtons and of the drop and chain while things slide.
namespace SideAnimation {
inline constexpr uint8_t Rest = 1;
inline constexpr uint8_t Forward = 4;
inline constexpr uint8_t Backward = 5;
inline constexpr uint8_t Hold = 6;
}  // namespace SideAnimation

class SidePanel {
public:
    static constexpr int chainLinks = 14;
    static constexpr int linkSpacing = 48;
    static constexpr int dropStep = 4;
    static constexpr int chainStep = 2;
    static constexpr int dropTravel = 341;  // as far as the pause menu comes down

    void build(SoundPlayer* sound, int turnDirection);
    // Background, drop, deco2, chain, HINT, both toggles, deco1, MENU.
    bool registerSprites(SpriteList& list);

    void show(bool flag);
    void tick();
    bool press(int x, int y);
    bool release(int x, int y);
    bool hover(int x, int y);

    // Something starts coming down, has arrived, starts going up, has gone.
    void playOpening();
    void hold();
    void playClosing();
    void rest();
    // The HINT button alone, the same four ways.
    void hintForward() { hint_.setStatus(SideAnimation::Forward); }
    void hintHold() { hint_.setStatus(SideAnimation::Hold); }
    void hintBackward() { hint_.setStatus(SideAnimation::Backward); }
    void hintRest() { hint_.setStatus(SideAnimation::Rest); }

    int chosen() const { return chosen_; }
    int turnDirection() const { return turnDirection_; }
    bool enabled() const { return enabled_; }
    const RoundButton& menuButton() const { return menu_; }
    const RoundButton& hintButton() const { return hint_; }
    const RoundButton& toggleA() const { return toggleA_; }
    const RoundButton& toggleB() const { return toggleB_; }
    const Sprite& drop() const { return drop_; }
    const Sprite& chainLink(int i) const { return chain_[i]; }

private:
    enum class Travel : uint8_t { Rest = 1, Down = 2, Held = 3, Up = 4 };

    void setTravel(Travel travel);
    void stepDrop();
    void stepChain();
    void placeChain();
    void showToggle();
    void playClick() const;

    SoundPlayer* sound_ = nullptr;
    Sprite background_;
    RoundButton menu_;
    RoundButton hint_;
    RoundButton toggleA_;
    RoundButton toggleB_;
    RoundButton deco1_;
    RoundButton deco2_;
    Sprite drop_;
    Sprite chain_[chainLinks];
    Travel travel_ = Travel::Rest;
    int dropOffset_ = 0;
    int chainOffset_ = 0;
    int chosen_ = SideEntry::None;
    bool enabled_ = false;
    int turnDirection_ = 1;
};
