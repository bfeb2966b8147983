/*
 * Moves triangles and cells through their waiting and fading states, one step per call. The start
 * functions only set a delay and a state; stepCell then counts the delay down, switches visible
 * sprites to a fading mode, and at the end hides them and returns to Idle. Falls and turns are
 * passed on to their own frame functions.
 */
#include "game/TriangleAnimation.h"

#include <algorithm>

#include "game/Board.h"

namespace {

constexpr int kFadeStep = 30;

// Clamped at 0, as a negative value would wrap round to a high opacity.
void fadeOut(Sprite& sprite) { sprite.opacity = uint8_t(std::max(sprite.opacity - kFadeStep, 0)); }

void beginTranslucent(Triangle& t) {
    bool any = false;
    if (t.body.visible) {
        t.body.drawMode = DrawMode::PaletteFade;
        t.body.opacity = 255;
        any = true;
    }
    for (Sprite* layer : {&t.layerOne, &t.layerTwo})
        if (layer->visible) {
            layer->drawMode = DrawMode::MaskedFade;
            layer->opacity = 255;
            any = true;
        }
    // With no sprite visible there is nothing to fade, so the triangle goes straight to Idle.
    t.animation = any ? TriangleState::Fading : TriangleState::Idle;
}

void stepFade(Triangle& t) {
    Sprite* last = nullptr;
    for (Sprite* s : {&t.body, &t.layerOne, &t.layerTwo})
        if (s->visible) {
            fadeOut(*s);
            last = s;
        }
    // The visible sprites start together at 255, so the last one speaks for them all. Seven steps
    // reach 45 and the eighth 15, less than one step, which ends the fade.
    if (last && last->opacity >= kFadeStep) return;
    for (Sprite* s : {&t.body, &t.layerOne, &t.layerTwo}) {
        s->drawMode = DrawMode::OwnType;
        s->visible = 0;
    }
    t.animation = TriangleState::Idle;
}

void stepCellFade(Cell& cell) {
    if (cell.animation == CellState::WaitingToFade) {
        if (!countDown(cell.vanishDelay)) return;
        cell.background.drawMode = DrawMode::MaskedFade;
        cell.background.opacity = 255;
        cell.animation = CellState::Fading;
    } else if (cell.animation == CellState::Fading) {
        fadeOut(cell.background);
        if (cell.background.opacity >= kFadeStep) return;
        cell.background.drawMode = DrawMode::OwnType;
        cell.background.visible = 0;
        cell.animation = CellState::Idle;
    }
}

}  // namespace

// A delay of 1 runs out on the second step, since countDown has to go below zero. The sprites are
// left alone until then, so a body lingers after the match search has cleared its colour.
void startDisappear(Triangle& triangle, int delay) {
    triangle.delay = uint16_t(delay);
    triangle.animation = TriangleState::WaitingToDisappear;
}

void startFade(Triangle& triangle, int delay) {
    triangle.delay = uint16_t(delay);
    triangle.animation = TriangleState::WaitingToFade;
}

void startCellVanish(Cell& cell, int delay) {
    if (!cell.active) return;
    cell.vanishDelay = uint16_t(delay);
    // The triangles get the cell's own delay, so they and the background begin to fade in the same
    // stepCell call.
    for (Triangle& t : cell.triangles) startFade(t, delay);
    cell.animation = CellState::WaitingToFade;
}

void stepTriangle(Triangle& t) {
    switch (t.animation) {
    case TriangleState::WaitingToFall:
    case TriangleState::Falling: stepFallFrame(t); break;
    case TriangleState::WaitingToDisappear:
        if (!countDown(t.delay)) break;
        t.animation = TriangleState::Idle;
        t.colour = 0;
        Board::applyVisibility(t);
        break;
    case TriangleState::WaitingToFade:
        if (countDown(t.delay)) beginTranslucent(t);
        break;
    case TriangleState::Fading: stepFade(t); break;
    case TriangleState::TurningClockwise:
    case TriangleState::TurningAnticlockwise: stepTurnFrame(t); break;
    default: break;
    }
}

void stepCell(Cell& cell) {
    for (Triangle& t : cell.triangles) stepTriangle(t);
    stepCellFade(cell);
}
