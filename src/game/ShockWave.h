#pragma once
// The ripple of the physics effect: for a moment after a removal the drawn
// triangles are pushed away from where it happened and spring back. It only
// changes where bodies are drawn, never the board.
#include <cstdint>

#include "gfx/Fixed.h"

class Board;

class ShockWave {
public:
    static constexpr int kRemovalSpeed = 75;

    // Ignored while a wave runs: the running one goes on to its end.
    void trigger(Fixed x, Fixed y, int speed);
    void stop() { active_ = false; }
    // Once per frame; a wave of speed 75 lasts 26 frames.
    void advance();
    // The pushed position of a point; false (point unchanged) without a wave.
    bool displace(Fixed& x, Fixed& y) const;

    bool active() const { return active_; }
    int32_t phase() const { return phase_; }
    // Whether the last placeSprites left bodies pushed off their anchors
    // (they go back at the next one, even after stop()).
    bool bodiesPushed() const { return pushed_; }
    void setBodiesPushed(bool pushed) { pushed_ = pushed; }

private:
    void takePhase();

    static constexpr int32_t kLastPhase = 1800;
    static constexpr int32_t kPhaseWeight = 50;
    static constexpr int32_t kDistanceWeight = 300;
    static constexpr int32_t kDistanceScale = 4;

    int32_t speed_ = 0;
    bool active_ = false;
    bool pushed_ = false;
    Fixed centreX_;
    Fixed centreY_;
    int32_t phase_ = 0;
    Fixed sineSquare_;  // sine(phase_ / 10) squared
};

// Puts every body sprite of the played square where it is drawn this frame:
// at its anchor, or pushed by the wave when the physics flag is on. Then the
// wave advances (also without physics, so it runs its course either way).
// The bodies are written only in a frame that can move them: the wave pushes
// them, pushed them last frame (now they go back), or the board says anchors
// moved since the last call. A still board costs nothing, and its sprites
// stay untouched for the render pass.
void placeSprites(Board& board, ShockWave& wave, bool physics);
