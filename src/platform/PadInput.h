#pragma once
// Gamepad play, the part every back end shares. A controller's buttons
// arrive as PadDown / PadUp messages naming a PadButton; the left stick is
// turned into the four direction buttons, so the game sees one D-pad. The
// application turns each pad button into the key it stands for
// (padButtonKey): the D-pad is the arrow keys, A is Enter (the left button),
// B Backspace (the right button), X the H of HINT, Start Escape (the pause
// menu). There is one input path for keys and pads from there on.
#include <string_view>

namespace platform {

enum class PadButton : unsigned char { A, B, X, Y, Start, Back, Up, Down, Left, Right, Count };

// The virtual key a pad button plays; 0 for a button the game leaves alone.
int padButtonKey(PadButton button);

// The script name of a button ("A", "START", "UP"...), and back; false for
// an unknown name.
std::string_view padButtonName(PadButton button);
bool padButtonFromName(std::string_view name, PadButton& button);

// One stick axis as a pair of direction buttons, with a dead zone and some
// hysteresis so a stick resting near the threshold does not chatter.
class StickAxis {
public:
    static constexpr int pressAt = 16000;
    static constexpr int releaseAt = 8000;

    // The axis moved to value (-32768..32767). Answers whether the held
    // direction changed; before and after say which (-1, 0, 1).
    bool move(int value, int& before, int& after);
    int direction() const { return direction_; }

private:
    int direction_ = 0;
};

}  // namespace platform
