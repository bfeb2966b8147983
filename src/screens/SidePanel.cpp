/*
 * Runs the side panel's buttons, its two-picture toggle and the decorations that slide along with
 * menus. build has to come first, as it sets up the buttons and places the sprites. While the
 * panel is enabled, tick advances the motion, and press, release and hover turn pointer positions
 * into button statuses and a chosen entry. Opening, holding, closing and resting go through
 * setTravel, whose value the two step methods called by tick read.
 */
#include "screens/SidePanel.h"

#include <algorithm>

#include "audio/SoundPlayer.h"
#include "gfx/SpriteList.h"
#include "screens/SpriteRefresh.h"

namespace {
// RoundButton statuses 0 to 3; SideAnimation goes on with 4 to 6, and its Rest is the same 1 as
// normal here.
constexpr uint8_t hidden = 0;
constexpr uint8_t normal = 1;
constexpr uint8_t pressed = 2;
constexpr uint8_t hovering = 3;
constexpr int animationFrames = 24;
constexpr int chainX = 275;
constexpr int backgroundImage = 63;
constexpr int dropImage = 182;
constexpr int linkImage = 183;

// Callers pass the number after the one given to setup, as with 137 and 138 for MENU.
void withAnimation(RoundButton& button, int first) {
    button.setAnimation(first, animationFrames, Fixed::fromInt(1), Fixed::fromInt(1));
}

bool isPressed(const RoundButton& button) { return button.status == pressed; }
}  // namespace

// Keeps sound as a borrowed pointer, which has to outlive its use here, and reduces any nonzero
// turnDirection to 1, because showToggle and release work with 0 and 1.
void SidePanel::build(SoundPlayer* sound, int turnDirection) {
    sound_ = sound;
    turnDirection_ = turnDirection != 0 ? 1 : 0;
    placeSprite(background_, backgroundImage, 0, 0);
    background_.visible = 0;
    menu_.setup(137, 0, 440, 76, 510, 67);
    withAnimation(menu_, 138);
    hint_.setup(87, 109, 346, 160, 398, 48);
    withAnimation(hint_, 88);
    // Both toggles get the same place, so only one of them may be visible at a time.
    toggleA_.setup(83, 224, 360, 249, 383, 21);
    toggleB_.setup(85, 224, 360, 249, 383, 21);
    deco1_.setup(112, 192, 421, 242, 470, 47);
    withAnimation(deco1_, 113);
    deco2_.setup(176, 233, 525, 255, 547, 22);
    placeSprite(drop_, dropImage, 0, 0);
    for (Sprite& link : chain_) link.frame = Fixed::fromInt(linkImage);
    setTravel(Travel::Rest);
}

bool SidePanel::registerSprites(SpriteList& list) {
    bool all = list.append(&background_) >= 0;
    // The append stands left of && so that it runs even after an earlier one failed; one refused
    // sprite makes the result false but does not keep the rest out.
    all = list.append(&drop_) >= 0 && all;
    all = list.append(&deco2_) >= 0 && all;
    for (Sprite& link : chain_) all = list.append(&link) >= 0 && all;
    for (Sprite* sprite : {static_cast<Sprite*>(&hint_), static_cast<Sprite*>(&toggleA_),
                           static_cast<Sprite*>(&toggleB_), static_cast<Sprite*>(&deco1_),
                           static_cast<Sprite*>(&menu_)})
        all = list.append(sprite) >= 0 && all;
    return all;
}

void SidePanel::show(bool flag) {
    enabled_ = flag;
    background_.visible = flag ? 1 : 0;
    drop_.visible = flag ? 1 : 0;
    for (Sprite& link : chain_) link.visible = flag ? 1 : 0;
    // Ends any slide and puts drop and chain back to offset 0, so a panel shown again does not
    // resume a half-finished movement.
    setTravel(Travel::Rest);
    if (!flag) {
        for (RoundButton* button : {&menu_, &hint_, &toggleA_, &toggleB_, &deco1_, &deco2_})
            button->setStatus(hidden);
        return;
    }
    for (RoundButton* button : {&deco2_, &menu_, &deco1_, &hint_}) button->setStatus(normal);
    showToggle();
}

// Direction 1 shows A and 0 shows B; setting both in each call keeps exactly one visible.
void SidePanel::showToggle() {
    toggleA_.setStatus(turnDirection_ == 1 ? normal : hidden);
    toggleB_.setStatus(turnDirection_ == 1 ? hidden : normal);
}

void SidePanel::tick() {
    if (!enabled_) return;
    stepDrop();
    stepChain();
    // deco2_ is left out; build gives it no animation.
    for (RoundButton* button : {&menu_, &hint_, &deco1_, &toggleB_, &toggleA_}) button->update();
}

bool SidePanel::press(int x, int y) {
    if (!enabled_) return false;
    // Cleared first, so that a miss does not leave the entry of an earlier click in chosen().
    chosen_ = SideEntry::None;
    const struct {
        RoundButton* button;
        int entry;
    } order[] = {{&menu_, SideEntry::Menu}, {&hint_, SideEntry::Hint}, {&toggleA_, SideEntry::ToggleA},
                 {&toggleB_, SideEntry::ToggleB}};
    for (const auto& item : order) {
        if (!item.button->hitTest(x, y)) continue;
        playClick();
        item.button->setStatus(pressed);
        chosen_ = item.entry;
        break;
    }
    return chosen_ != SideEntry::None;
}

bool SidePanel::release(int x, int y) {
    if (!enabled_) return false;
    chosen_ = SideEntry::None;
    const struct {
        RoundButton* button;
        int entry;
    } order[] = {{&menu_, SideEntry::Menu}, {&hint_, SideEntry::Hint}, {&toggleA_, SideEntry::ToggleA},
                 {&toggleB_, SideEntry::ToggleB}};
    for (const auto& item : order) {
        // An entry counts only if its button was pressed and the pointer is still on it: pressing
        // MENU and letting go over HINT chooses nothing.
        if (isPressed(*item.button) && item.button->hitTest(x, y)) {
            chosen_ = item.entry;
            break;
        }
    }
    for (RoundButton* button : {&menu_, &deco1_, &hint_})
        if (isPressed(*button)) button->setStatus(normal);
    // A finished click on A stores direction 0, and showToggle then hides A and shows B. Letting
    // go elsewhere only undoes the press and keeps the direction.
    if (isPressed(toggleA_)) {
        if (chosen_ == SideEntry::ToggleA) turnDirection_ = 0, showToggle();
        else toggleA_.setStatus(normal);
    } else if (isPressed(toggleB_)) {
        if (chosen_ == SideEntry::ToggleB) turnDirection_ = 1, showToggle();
        else toggleB_.setStatus(normal);
    }
    return chosen_ != SideEntry::None;
}

bool SidePanel::hover(int x, int y) {
    if (!enabled_) return false;
    // Takes back the old highlight and nothing else, so pressed and sliding buttons keep their
    // status.
    for (RoundButton* button : {&menu_, &hint_, &toggleA_, &toggleB_})
        if (button->status == hovering) button->setStatus(normal);
    for (RoundButton* button : {&menu_, &hint_}) {
        if (!isPressed(*button) && button->hitTest(x, y)) {
            button->setStatus(hovering);
            return true;
        }
    }
    for (RoundButton* button : {&toggleA_, &toggleB_}) {
        // Requiring normal keeps the hidden toggle out: setting it to hovering would undo what
        // showToggle did at this shared spot.
        if (!isPressed(*button) && button->status == normal && button->hitTest(x, y)) {
            button->setStatus(hovering);
            return true;
        }
    }
    return false;
}

// HINT is not touched here; it is steered separately through hintForward and its companions.
void SidePanel::playOpening() {
    menu_.setStatus(SideAnimation::Forward);
    deco1_.setStatus(SideAnimation::Forward);
    setTravel(Travel::Down);
}

void SidePanel::hold() {
    menu_.setStatus(SideAnimation::Hold);
    deco1_.setStatus(SideAnimation::Hold);
    setTravel(Travel::Held);
}

void SidePanel::playClosing() {
    menu_.setStatus(SideAnimation::Backward);
    deco1_.setStatus(SideAnimation::Backward);
    setTravel(Travel::Up);
}

void SidePanel::rest() {
    menu_.setStatus(normal);
    deco1_.setStatus(normal);
    setTravel(Travel::Rest);
}

// Only Rest resets the offsets. Down, Held and Up keep them, so a closing starts from where the
// drop stands, even if the opening was cut short.
void SidePanel::setTravel(Travel travel) {
    travel_ = travel;
    if (travel != Travel::Rest) return;
    dropOffset_ = 0;
    chainOffset_ = 0;
    drop_.y = Fixed::fromInt(0);
    placeChain();
}

// With a step of 4 and a travel of 341, 85 ticks reach 340 and the 86th stops at 341 instead of
// 344; the way up takes 86 ticks too and ends at 0.
void SidePanel::stepDrop() {
    // Bounded like the pause menu it follows: from its rest to where the
    // menu's bottom comes to lie.
    if (travel_ == Travel::Down) dropOffset_ = std::min(dropOffset_ + dropStep, dropTravel);
    else if (travel_ == Travel::Up) dropOffset_ = std::max(dropOffset_ - dropStep, 0);
    drop_.y = Fixed::fromInt(dropOffset_);
}

// The chain is endless: moving it by one link length looks the same, so its
// offset wraps within a link.
void SidePanel::stepChain() {
    // The offset stays within 0 to 47: going down, 46 becomes 0; going up, 0 becomes 46, because
    // the added 48 keeps the remainder from turning negative.
    if (travel_ == Travel::Down) chainOffset_ = (chainOffset_ + chainStep) % linkSpacing;
    else if (travel_ == Travel::Up) chainOffset_ = (chainOffset_ - chainStep + linkSpacing) % linkSpacing;
    else return;
    placeChain();
}

void SidePanel::placeChain() {
    for (int i = 0; i < chainLinks; ++i) {
        chain_[i].x = Fixed::fromInt(chainX);
        // The first link starts one spacing above y 0, at -48 for offset 0 and at -2 for offset
        // 46, so links move in from above as the chain comes down.
        chain_[i].y = Fixed::fromInt(-linkSpacing + linkSpacing * i + chainOffset_);
    }
}

void SidePanel::playClick() const {
    if (sound_ != nullptr) sound_->play(0);
}
