/*
 * Waits out an interval, then starts a glint on the visible first layers of the active cells and
 * steps those glints frame by frame until the last one ends. Each glint keeps its progress in its
 * own triangle; the class itself holds only the clock and the timing. While glints run the clock
 * is held at zero, so the next wait begins after the sweep.
 */
#include "game/Catchlight.h"

#include <algorithm>

#include "game/Board.h"
#include "game/TriangleAnimation.h"
#include "game/TriangleImages.h"

void Catchlight::setParameters(int32_t catchlightTime, int32_t catchlightDelay) {
    time_ = std::max<int32_t>(catchlightTime, 1000);
    interval_ = time_;
    delay_ = catchlightDelay;
}

void Catchlight::startGlint(Triangle& t, int kind, int period, int startDelay) {
    // A glint under way is left alone; starting it over would send it back to waiting with a
    // playing picture still showing.
    if (t.glint.phase != GlintPhase::None || !t.layerOne.visible) return;
    const int sc = clampSizeClass(t.sizeClass);
    t.glint.restImage = uint16_t(kFirstLayerBase[sc] + kind);
    t.glint.firstImage = uint16_t(kFirstLayerGlintBase[sc] + kind);
    t.glint.lastImage = uint16_t(t.glint.firstImage + 12);
    t.glint.period = uint16_t(period);
    t.glint.countdown = uint16_t(period);
    t.glint.startDelay = uint16_t(startDelay);
    t.glint.phase = GlintPhase::Waiting;
}

void Catchlight::stepGlint(Triangle& t) {
    Glint& g = t.glint;
    if (g.phase == GlintPhase::None) return;
    if (!t.layerOne.visible) {
        // A layer hidden in mid-glint gets its rest picture back, so it does not keep a glint
        // picture for when it is shown again.
        g.phase = GlintPhase::None;
        t.layerOne.frame = Fixed::fromInt(g.restImage);
        return;
    }
    if (g.phase == GlintPhase::Waiting) {
        g.startDelay = uint16_t(g.startDelay - 1);
        // Read as signed because a delay of 0 has just wrapped to 65535, which is -1 here; delays
        // 0 and 1 both start playing on the first step.
        if (int16_t(g.startDelay) >= 1) return;
        g.phase = GlintPhase::Playing;
        t.layerOne.frame = Fixed::fromInt(g.firstImage);
        g.countdown = g.period;
        return;
    }
    g.countdown = uint16_t(g.countdown - 1);
    if (int16_t(g.countdown) >= 1) return;
    g.countdown = g.period;
    const int image = t.layerOne.frame.toInt() + 4;
    // lastImage is an end mark and is not drawn: from firstImage 100 the pictures are 100, 104 and
    // 108, and 112 ends the glint.
    if (image >= g.lastImage) {
        t.layerOne.frame = Fixed::fromInt(g.restImage);
        g.phase = GlintPhase::None;
    } else {
        t.layerOne.frame = Fixed::fromInt(image);
    }
}

bool Catchlight::update(Board& board) {
    if (running_) {
        reset();
        for (int r = 0; r < board.rows(); ++r)
            for (int c = 0; c < board.cols(); ++c) {
                Cell& cell = board.cellAt(r, c);
                if (!cell.active) continue;
                for (Triangle& t : cell.triangles) {
                    stepGlint(t);
                    if (t.glint.phase != GlintPhase::None) running_ = true;
                }
            }
        return false;
    }
    clock_ += kFrameMs;
    // The interval has to be passed, not just met: 1000 ms is over on frame 34, when the clock
    // reads 1020.
    if (clock_ <= interval_) return false;
    interval_ = time_;
    reset();
    return sweep(board);
}

// Row by row, three passes: the tops, then the rights and lefts, then the
// bottoms; each pass that lit something starts the next one later.
bool Catchlight::sweep(Board& board) {
    int startDelay = 0;
    for (int r = 0; r < board.rows(); ++r)
        for (int pass = 0; pass < 3; ++pass) {
            bool started = false;
            for (int c = 0; c < board.cols(); ++c) {
                Cell& cell = board.cellAt(r, c);
                if (!cell.active) continue;
                auto glint = [&](int position) {
                    Triangle& t = cell.triangles[position];
                    if (t.layers < 1) return;
                    const bool wasIdle = t.glint.phase == GlintPhase::None;
                    startGlint(t, position, delay_, startDelay);
                    if (wasIdle && t.glint.phase != GlintPhase::None) started = true;
                };
                glint(pass);
                if (pass == 1) glint(Left);
            }
            if (started) {
                running_ = true;
                startDelay += delay_;
            }
        }
    return running_;
}
