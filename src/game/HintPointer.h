#pragma once
// The HINT arm: a rail at the right edge of the screen from which five arm
// segments slide left until the pointing hand reaches the hinted cell, and
// later slide back in, one segment after another.
#include <cstdint>

#include "gfx/Sprite.h"

class HintPointer {
public:
    enum State : uint8_t { Hidden = 0, AtRest = 1, SlidingIn = 2, Arrived = 3, SlidingOut = 4 };

    static constexpr int kSegments = 5;
    static constexpr int kRestX = 785;
    static constexpr int kSpeed = 6;  // pixels per step, two steps a frame
    static constexpr int kSegmentWidths[kSegments] = {105, 93, 93, 93, 93};

    // A level starts or a game is restored: rail of that cell size, at rest
    // position, nothing shown yet.
    void setUp(int sizeClass);
    // With the board: the rail shows or hides, the arm is always put away.
    void show(bool visible);
    // The arm appears beside the rail and starts sliding towards the centre
    // of the cell whose top-left corner is (x, y).
    void pointAt(int x, int y);
    void retract();
    void step();

    // For the screen manager: two steps a frame, then whether it is there.
    bool stepIn();
    bool stepOut();

    State state() const { return state_; }
    int sizeClass() const { return sizeClass_; }
    int stopX() const { return stopX_; }

    Sprite rail;
    Sprite spareRail;  // never drawn
    Sprite segments[kSegments];

private:
    void hideSegments();

    State state_ = Hidden;
    int16_t sizeClass_ = 0;
    int16_t stopX_ = kRestX;
    int16_t restX_ = kRestX;
    int16_t railY_ = 14;
    int16_t pulled_ = 0;
};
