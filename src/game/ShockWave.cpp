/*
 * Pushes drawn bodies away from a centre for a limited run of frames. trigger fixes the centre and
 * resets the phase; placeSprites places the bodies with displace and only then advances the phase,
 * so a new wave is first drawn at phase 0.
 */
#include "game/ShockWave.h"

#include "game/Board.h"
#include "gfx/SineTable.h"

void ShockWave::trigger(Fixed x, Fixed y, int speed) {
    if (active_) return;
    phase_ = 0;
    centreX_ = x;
    centreY_ = y;
    speed_ = speed;
    active_ = true;
    takePhase();
}

// The phase's factor is the same for every point of a frame.
void ShockWave::takePhase() {
    const Fixed s = sine(phase_ / 10);
    sineSquare_ = s * s;
}

// At speed 75 the 24th call reaches 1800 and the 25th 1875; the 26th ends the wave.
void ShockWave::advance() {
    if (phase_ <= kLastPhase) {
        phase_ += speed_;
        if (active_) takePhase();
    } else {
        active_ = false;
    }
}

bool ShockWave::displace(Fixed& x, Fixed& y) const {
    if (!active_) return false;
    const Fixed dx = x - centreX_;
    const Fixed dy = y - centreY_;
    // dx * (dx / 16) keeps the square inside 24.8 for any point on screen.
    const Fixed sixteen = Fixed::fromInt(16);
    const Fixed distance = Fixed::fromInt(kDistanceScale) * sqrtFixed(dx * (dx / sixteen) + dy * (dy / sixteen));
    const int32_t denominator = 1024 + kPhaseWeight * phase_ + kDistanceWeight * distance.toInt();
    if (denominator <= 0) return false;
    // At the centre in phase 900 the denominator is 1024 + 45000 = 46024 and weight is 22, so push
    // is 88 / 1024 of the squared sine. Distance and phase both weaken it.
    const int32_t weight = 1048576 / denominator;
    const Fixed push = sineSquare_ * (Fixed::fromInt(4 * weight) / Fixed::fromInt(1024));
    const Fixed scale = Fixed::fromInt(1) + push;
    x = centreX_ + dx * scale;
    y = centreY_ + dy * scale;
    return true;
}

namespace {

void placeBodies(Board& board, const ShockWave& wave, bool pushing) {
    for (int r = 0; r < board.rows(); ++r)
        for (int c = 0; c < board.cols(); ++c) {
            Cell& cell = board.cellAt(r, c);
            const bool pushed = pushing && cell.active;
            for (Triangle& t : cell.triangles) {
                // Starting from the anchor keeps pushes from adding up over the frames.
                Fixed x = t.anchorX, y = t.anchorY;
                if (pushed) wave.displace(x, y);
                t.body.x = x;
                t.body.y = y;
            }
        }
}

}  // namespace

void placeSprites(Board& board, ShockWave& wave, bool physics) {
    const bool pushing = physics && wave.active();
    // Taken every frame, so a move is never carried into a later one.
    const bool anchorsMoved = board.takeAnchorsMoved();
    // bodiesPushed still tells of the previous frame here, so it must be read before the next line
    // sets it.
    if (pushing || wave.bodiesPushed() || anchorsMoved) placeBodies(board, wave, pushing);
    wave.setBodiesPushed(pushing);
    wave.advance();
}
