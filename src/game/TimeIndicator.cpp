/*
 * Lays out two rows of bar segments once, then shows the value by hiding segments and swapping the
 * palette of the bottom row. Changing the value leaves the sprites as they are until redraw runs.
 */
#include "game/TimeIndicator.h"

namespace {

constexpr int kTopImage = 629;
constexpr int kBottomImage = 630;
// Colour indexes the ramps built from these, so red, yellow and green must keep this order.
constexpr uint32_t kTintColours[4] = {0xD23100, 0x9E9900, 0x0C9000, 0x71563A};

}  // namespace

TimeIndicator::TimeIndicator() {
    for (int i = 0; i < 4; ++i) buildColourRamp(kTintColours[i], tints_[i]);
    for (int i = 0; i < kSegments; ++i) {
        segmentsTop[i].frame = Fixed::fromInt(kTopImage);
        segmentsTop[i].x = Fixed::fromInt(299 + 10 * i);
        segmentsTop[i].y = Fixed::fromInt(538);
        segmentsBottom[i].frame = Fixed::fromInt(kBottomImage);
        segmentsBottom[i].x = Fixed::fromInt(301 + 10 * i);
        segmentsBottom[i].y = Fixed::fromInt(541);
        segmentsBottom[i].drawMode = DrawMode::Palette;
        segmentsBottom[i].palette = tints_[Green].data();
    }
}

void TimeIndicator::redraw() {
    const int lit = litSegments();
    const uint32_t* tint = tints_[colour()].data();
    for (int i = 0; i < kSegments; ++i) {
        // With 12 segments lit, 0 to 11 show; with none lit the whole bar is hidden.
        segmentsTop[i].visible = i < lit;
        segmentsBottom[i].visible = i < lit;
        segmentsBottom[i].palette = tint;
    }
}
