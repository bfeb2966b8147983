#pragma once
// Base of the widgets a screen draws into its own background picture rather
// than showing as sprites. State 1 means hidden (the initial state); every
// other value shows the control, and the kinds give the values their meaning.
#include <cstdint>

class Image;

class Control {
public:
    static constexpr uint8_t hiddenState = 1;

    virtual ~Control() = default;
    virtual void setState(uint8_t newState) { state = newState; }
    virtual bool hitTest(int px, int py) const = 0;
    virtual void draw(Image& target, int px, int py) const = 0;

    bool isHidden() const { return state == hiddenState; }

    int16_t x = 0;
    int16_t y = 0;
    uint8_t state = hiddenState;
};
