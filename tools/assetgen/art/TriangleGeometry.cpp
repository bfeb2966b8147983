#include "art/TriangleGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/TurnPath.h"

namespace assetgen::art {
namespace {

static_assert(kTurnFrames == kTurnPathSteps);

constexpr std::array<int, kSizeClasses> kSides{80, 50, 40};

// Anti-aliased coverage reaching less than this far past the corner is too
// faint to matter; moving the whole triangle for it would make the turn jitter.
constexpr double kOverhangTolerance = 0.15;
constexpr int kMostShift = 5;

PointF turnedAboutCentre(PointF p, double half, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double dx = p.x - half;
    const double dy = p.y - half;
    // Screen y points down, so this turns clockwise on screen.
    return {half + dx * c - dy * s, half + dx * s + dy * c};
}

int shiftFor(double overhang) {
    if (overhang <= kOverhangTolerance) return 0;
    return std::min(kMostShift, int(std::ceil(overhang - kOverhangTolerance)));
}

int extentFor(double far) { return std::max(1, int(std::ceil(far - 1e-6))); }

}  // namespace

int cellSide(int sizeClass) { return kSides[sizeClass]; }
int halfSide(int sizeClass) { return kSides[sizeClass] / 2; }


TriangleCorners cellTriangle(double side, int position) {
    const double half = side / 2;
    // Each position is the top triangle turned by whole quarters, so its corners
    // come in the same order as those of a turning frame that ends there.
    TriangleCorners corners{PointF{0, 0}, PointF{side, 0}, PointF{half, half}};
    for (auto& corner : corners) corner = turnedAboutCentre(corner, half, 90.0 * position);
    // Whole quarter turns land on exact half pixels at most; round away the
    // sine's dust so equal shapes paint byte for byte alike.
    for (auto& corner : corners) {
        corner.x = std::round(corner.x * 2) / 2;
        corner.y = std::round(corner.y * 2) / 2;
    }
    return corners;
}

TriangleCorners plainCorners(int sizeClass, int position) { return cellTriangle(cellSide(sizeClass), position); }

PointF positionAnchor(int sizeClass, int position) {
    const double half = halfSide(sizeClass);
    switch (position) {
        case 1: return {half, 0};
        case 2: return {0, half};
        default: return {0, 0};
    }
}

TriangleFrame turningFrame(int sizeClass, int position, int frame) {
    const double half = halfSide(sizeClass);
    TriangleFrame result;
    const PointF anchor = positionAnchor(sizeClass, position);
    result.cornerX = int(anchor.x);
    result.cornerY = int(anchor.y);
    for (int step = 0; step < frame; ++step) {
        result.cornerX += ::turnOffsetX(sizeClass, position, step);
        result.cornerY += ::turnOffsetY(sizeClass, position, step);
    }
    const TriangleCorners plain = plainCorners(sizeClass, position);
    double minX = 1e9, minY = 1e9;
    for (int i = 0; i < 3; ++i) {
        PointF p = frame == kTurnFrames ? plainCorners(sizeClass, (position + 1) % kPositions)[i]
                                        : turnedAboutCentre(plain[i], half, frame * 90.0 / kTurnFrames);
        p.x -= result.cornerX;
        p.y -= result.cornerY;
        result.corners[i] = p;
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    result.shiftX = shiftFor(-minX);
    result.shiftY = shiftFor(-minY);
    double maxX = 0, maxY = 0;
    for (auto& p : result.corners) {
        p.x += result.shiftX;
        p.y += result.shiftY;
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    result.width = extentFor(maxX);
    result.height = extentFor(maxY);
    return result;
}

}  // namespace assetgen::art
