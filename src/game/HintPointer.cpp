/*
 * Moves the arm's five sprites out of the rail towards a cell and back. pointAt lays the segments
 * end to end and sets stopX_, and step moves them until it is reached. On the way back stopX_ is
 * the target of the segment being pulled, not of the hand. The usual order is setUp, show,
 * pointAt, stepIn until true, retract, stepOut until true.
 */
#include "game/HintPointer.h"

#include "game/BoardGeometry.h"
#include "game/TriangleImages.h"

namespace {

// Rail and spare rail alternate by size class: 584 and 585, 586 and 587, 588 and 589. The segment
// pictures follow from 590.
constexpr int kRailImage = 584;
constexpr int kSpareRailImage = 585;
constexpr int kSegmentImage = 590;
constexpr int kRailY[3] = {14, 7, 12};
// The hand points slightly above the middle of its picture.
constexpr int kHandLift = 8;
// How far short of the next segment a pulled segment stops.
constexpr int kFirstPullGap = 24;
constexpr int kPullGap = 4;

int xOf(const Sprite& sprite) { return sprite.x.toInt(); }

}  // namespace

void HintPointer::setUp(int sizeClass) {
    sizeClass_ = int16_t(clampSizeClass(sizeClass));
    restX_ = kRestX;
    railY_ = int16_t(kRailY[sizeClass_]);
    rail.frame = Fixed::fromInt(kRailImage + 2 * sizeClass_);
    rail.x = Fixed::fromInt(restX_);
    rail.y = Fixed::fromInt(railY_);
    spareRail.frame = Fixed::fromInt(kSpareRailImage + 2 * sizeClass_);
    spareRail.x = rail.x;
    spareRail.y = rail.y;
    spareRail.visible = 0;
    for (int i = 0; i < kSegments; ++i) segments[i].frame = Fixed::fromInt(kSegmentImage + i);
    state_ = Hidden;
}

void HintPointer::show(bool visible) {
    rail.visible = visible ? 1 : 0;
    hideSegments();
    state_ = visible ? AtRest : Hidden;
}

void HintPointer::pointAt(int x, int y) {
    const int side = boardGeometry(sizeClass_).side;
    stopX_ = int16_t(x + side / 2);
    const int armY = y + side / 2 - kHandLift;
    int segmentX = kRestX;
    for (int i = 0; i < kSegments; ++i) {
        segments[i].x = Fixed::fromInt(segmentX);
        segments[i].y = Fixed::fromInt(armY);
        segments[i].visible = 1;
        segmentX += kSegmentWidths[i];
    }
    state_ = SlidingIn;
}

void HintPointer::retract() {
    // With segment 1 at 500 the hand first goes to 476; if segment 1 is still right of the rail,
    // the hand goes straight home.
    stopX_ = int16_t(xOf(rail) < xOf(segments[1]) ? xOf(rail) : xOf(segments[1]) - kFirstPullGap);
    pulled_ = 0;
    state_ = SlidingOut;
}

void HintPointer::step() {
    if (state_ == SlidingIn) {
        for (Sprite& s : segments) s.x -= Fixed::fromInt(kSpeed);
        // Steps of 6 pixels rarely land on the stop exactly, so the hand may rest up to 5 pixels
        // past it.
        if (xOf(segments[0]) <= stopX_) state_ = Arrived;
        return;
    }
    if (state_ != SlidingOut) return;
    for (int i = 0; i <= pulled_; ++i) segments[i].x += Fixed::fromInt(kSpeed);
    if (xOf(segments[pulled_]) >= stopX_) {
        if (pulled_ >= kSegments - 1) {
            stopX_ = restX_;
        } else {
            segments[pulled_].x = Fixed::fromInt(stopX_);
            ++pulled_;
            // Each segment that arrives sets the next one moving along with those before it; the
            // last one heads for the rail.
            stopX_ = int16_t(pulled_ == kSegments - 1 ? xOf(rail) : xOf(segments[pulled_ + 1]) - kPullGap);
        }
    }
    if (xOf(segments[0]) >= restX_) {
        hideSegments();
        state_ = AtRest;
    }
}

bool HintPointer::stepIn() {
    // A second step after arrival changes nothing, because step only acts in the two sliding
    // states.
    step();
    step();
    return state_ == Arrived;
}

bool HintPointer::stepOut() {
    step();
    step();
    return state_ == AtRest;
}

void HintPointer::hideSegments() {
    for (Sprite& s : segments) s.visible = 0;
}
