#pragma once
// Where each triangle picture puts its triangle. A cell of side S is cut along
// both diagonals; position 0 (top) is an S x H picture at the cell's corner,
// 1 (right) H x S at (H, 0), 2 (bottom) S x H at (0, H), 3 (left) H x S at
// (0, 0), with H = S / 2.
//
// While a cell turns, the game shows turning frame f (1..17) of position p
// with its top-left corner at the anchor of p moved by the first f offsets of
// the turning table of (size class, p). The frame shows the triangle turned
// clockwise by f * 90 / 17 degrees about the cell centre, drawn where it
// truly lies relative to that corner; only where it would stick out above or
// left of the corner is it moved in, by the least whole number of pixels.
// Frame 17 thus shows the plain body of position p + 1, and lands exactly
// where that body is drawn wherever the path allows it: the paths of the
// right and bottom positions end a few pixels short, so there the last
// frame sits that much off. The game never shows frame 17 (a screen frame
// is three turning steps, and the turn ends before it is drawn).
#include <array>

namespace assetgen::art {

inline constexpr int kSizeClasses = 3;
inline constexpr int kPositions = 4;
inline constexpr int kTurnFrames = 17;  // the game's turning frames per position

struct PointF {
    double x = 0;
    double y = 0;
};

using TriangleCorners = std::array<PointF, 3>;

struct TriangleFrame {
    int width = 0;    // picture size
    int height = 0;
    int cornerX = 0;  // picture's top-left corner relative to the cell's corner
    int cornerY = 0;
    int shiftX = 0;   // how far the triangle was moved in to stay inside the picture
    int shiftY = 0;
    TriangleCorners corners{};  // the triangle's corners in picture coordinates
};

int cellSide(int sizeClass);
int halfSide(int sizeClass);

// Triangle p of a cell of any side, in cell coordinates (origin at the
// cell's corner); corners come in the order that turning preserves.
TriangleCorners cellTriangle(double side, int position);

// The plain triangle of a position, in cell coordinates.
TriangleCorners plainCorners(int sizeClass, int position);

// The anchor of a position's plain picture, relative to the cell's corner.
PointF positionAnchor(int sizeClass, int position);

// Frame 0 is the plain body; 1..17 the turning frames.
TriangleFrame turningFrame(int sizeClass, int position, int frame);

}  // namespace assetgen::art
