// The board: triangle bodies with their turning frames, the layers, the
// catchlight glints, fragments, cell squares, hover markers and the small
// pieces of the level preview.
#include <cmath>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/Paint.h"
#include "art/TriangleGeometry.h"
#include "art/TrianglePainter.h"

namespace assetgen::art {
namespace {

// Consecutive bases are 72 apart, room for four positions times 18 frames, and 416 + 72 is where
// the under layers start. Frames take 16 slots per size and rings 4, so widening one block
// overruns the next.
constexpr int kBodyBase[kSizeClasses] = {272, 344, 416};
constexpr int kUnderLayerBase = 488;
constexpr int kFrameBase[kSizeClasses] = {500, 516, 532};
constexpr int kRingBase = 548;
constexpr int kShardBase = 560;
constexpr int kCellSquareBase = 163;
constexpr int kHoverBase = 631;
constexpr double kUnderLayerBrightness = 0.8;

// Triangles with plain placement, sized like the plain body of the position.
TriangleFrame plainFrame(double side, int position) {
    // Positions 0 and 2 lie along a horizontal side (side x half), 1 and 3 along a vertical one
    // (half x side). With side 20, position 1 becomes a 10 x 20 picture whose corners move 10 to
    // the left, so the picture starts at the triangle's own edge and not at the cell's.
    TriangleFrame frame;
    const double half = side / 2;
    const bool wide = position % 2 == 0;
    frame.width = int(wide ? side : half);
    frame.height = int(wide ? half : side);
    const double ax = position == 1 ? half : 0;
    const double ay = position == 2 ? half : 0;
    frame.corners = cellTriangle(side, position);
    for (auto& c : frame.corners) c = {c.x - ax, c.y - ay};
    return frame;
}

// Saved as brightness indices instead of colours, so one picture can serve for several colours;
// the under layers are the same drawing at 0.8 brightness.
ArtImage bodyImage(const TriangleFrame& frame, double side, double brightness) {
    Canvas canvas(frame.width, frame.height);
    paintTriangleBody(canvas.cr(), frame.corners, side, brightness);
    return canvas.toPalette();
}

// Glint 0 is the resting frame; 1 to 3 are the catchlight variants that paintLayers stores after
// it.
ArtImage frameImage(const TriangleFrame& frame, double side, int glint) {
    Canvas canvas(frame.width, frame.height);
    paintGoldFrame(canvas.cr(), frame.corners, side, glint);
    return canvas.toMasked();
}

ArtImage ringImage(const TriangleFrame& frame, double side) {
    Canvas canvas(frame.width, frame.height);
    paintSilverRing(canvas.cr(), frame.corners, side);
    return canvas.toMasked();
}

// The loop includes kTurnFrames itself, giving kTurnFrames + 1 pictures per position. Positions
// vary fastest: size class 1, position 2, frame 3 lands at 344 + 2 + 12 = 358.
void paintTurningBodies(ImageSet& images, int sizeClass) {
    const double side = cellSide(sizeClass);
    for (int p = 0; p < kPositions; ++p)
        for (int f = 0; f <= kTurnFrames; ++f)
            images[kBodyBase[sizeClass] + p + 4 * f] = bodyImage(turningFrame(sizeClass, p, f), side, 1.0);
}

// Layers use turning frame 0, so they have the same size and corners as the first body picture of
// their position. Size class 2, position 1, glint 3 goes to 532 + 12 + 1 = 545, and its ring to
// 548 + 8 + 1 = 557.
void paintLayers(ImageSet& images, int sizeClass) {
    const double side = cellSide(sizeClass);
    for (int p = 0; p < kPositions; ++p) {
        const TriangleFrame frame = turningFrame(sizeClass, p, 0);
        images[kUnderLayerBase + 4 * sizeClass + p] = bodyImage(frame, side, kUnderLayerBrightness);
        images[kFrameBase[sizeClass] + p] = frameImage(frame, side, 0);
        for (int glint = 1; glint <= 3; ++glint)
            images[kFrameBase[sizeClass] + 4 * glint + p] = frameImage(frame, side, glint);
        images[kRingBase + 4 * sizeClass + p] = ringImage(frame, side);
    }
}

// The noise is started from size class and index, so a shard doesn't depend on which others were
// painted before it.
ArtImage shardImage(int sizeClass, int index) {
    const int size = sizeClass == 0 ? 12 : sizeClass == 1 ? 8 : 6;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    Noise noise(uint32_t(1000 + sizeClass * 31 + index * 7));
    const double c = size / 2.0;
    // Indices 0 to 7 give 3, 4, 5, 3, 4, 5, 3, 4 corners.
    const int corners = 3 + index % 3;
    const double turn = index * 0.7;
    for (int i = 0; i < corners; ++i) {
        const double a = turn + i * 2 * M_PI / corners + (noise.unit() - 0.5) * 0.6;
        const double r = c * (0.65 + 0.33 * noise.unit());
        const double x = c + std::cos(a) * r;
        const double y = c + std::sin(a) * r;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, size, size);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.86, 0.86, 0.86);
    cairo_pattern_add_color_stop_rgb(shade, 0.5, 0.52, 0.52, 0.52);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.28, 0.28, 0.28);
    cairo_set_source(cr, shade);
    // The path is kept so that the dark outline follows the same corners.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.16);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    return canvas.toPalette();
}

ArtImage cellSquare(int side) {
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    const double r = side / 10.0;
    // The half-pixel inset puts the 1-wide outline exactly on the outermost row and column of
    // pixels.
    roundedRect(cr, 0.5, 0.5, side - 1, side - 1, r);
    setColour(cr, 0x05081C, 0.55);
    cairo_fill_preserve(cr);
    setColour(cr, 0x8C7AC8, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRect(cr, 2, 2, side - 4, side - 4, r * 0.8);
    setColour(cr, 0x000000, 0.4);
    cairo_stroke(cr);
    return canvas.toMasked();
}

ArtImage hoverMarker(int side) {
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    const double r = side / 9.0;
    // Strokes run from 6.4 wide down to 1.6 and overlap near the edge, so their faint 0.12 layers
    // add up to a glow that is strongest where the gold line follows.
    for (int i = 4; i >= 1; --i) {
        roundedRect(cr, 1 + i * 0.5, 1 + i * 0.5, side - 2 - i, side - 2 - i, r);
        setColour(cr, 0xFFE9A0, 0.12);
        cairo_set_line_width(cr, i * 1.6);
        cairo_stroke(cr);
    }
    roundedRect(cr, 1.5, 1.5, side - 3, side - 3, r);
    cairo_pattern_t* gold = goldPattern(0, 0, side, side);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, side >= 50 ? 2.5 : 2);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    return canvas.toMasked();
}

// These have a fixed cell side of 20 and use plainFrame, since the preview needs no turning
// frames. The five groups fill 635 to 651 without gaps.
void paintPreviewPieces(ImageSet& images) {
    constexpr double kSide = 20;
    for (int p = 0; p < kPositions; ++p) {
        const TriangleFrame frame = plainFrame(kSide, p);
        images[635 + p] = bodyImage(frame, kSide, 1.0);
        images[639 + p] = bodyImage(frame, kSide, kUnderLayerBrightness);
        images[643 + p] = frameImage(frame, kSide, 0);
        images[647 + p] = ringImage(frame, kSide);
    }
    images[651] = cellSquare(20);
}

}  // namespace

void paintBoardPieces(ImageSet& images) {
    for (int sc = 0; sc < kSizeClasses; ++sc) {
        paintTurningBodies(images, sc);
        paintLayers(images, sc);
        // Eight shards per size class, so the last one is 560 + 16 + 7 = 583.
        for (int i = 0; i < 8; ++i) images[kShardBase + 8 * sc + i] = shardImage(sc, i);
        images[kCellSquareBase + sc] = cellSquare(cellSide(sc));
        images[kHoverBase + sc] = hoverMarker(cellSide(sc));
    }
    paintPreviewPieces(images);
}

}  // namespace assetgen::art
