// The turning frames: every frame holds its whole triangle, sits where the
// game puts it, and the last frame of a position is the plain body of the next.
#include <gtest/gtest.h>

#include <memory>

#include <cmath>

#include "art/Canvas.h"
#include "art/ImageSet.h"
#include "art/TriangleGeometry.h"
#include "art/TrianglePainter.h"

using namespace assetgen::art;

namespace {

// Number of the first body image of each size class. The bases are 72 apart, and within a class
// the image for position p and frame f is at base + p + 4 * f.
constexpr int kBodyBase[kSizeClasses] = {272, 344, 416};

struct FrameCase {
    int sizeClass;
    int position;
    int frame;
};

// Frame 0 is the triangle before it turns and frame kTurnFrames the finished quarter turn, so the
// inner loop includes both ends.
std::vector<FrameCase> allFrames() {
    std::vector<FrameCase> cases;
    for (int sc = 0; sc < kSizeClasses; ++sc)
        for (int p = 0; p < kPositions; ++p)
            for (int f = 0; f <= kTurnFrames; ++f) cases.push_back({sc, p, f});
    return cases;
}

// Sum of coverage (alpha) of the body painted at an offset into a roomy canvas,
// inside and outside the picture's own rectangle.
struct Coverage {
    double inside = 0;
    double outside = 0;
};

Coverage coverageOf(const TriangleFrame& frame, int sizeClass) {
    // The margin gives paint that spills over the frame somewhere to land. On a canvas of the
    // frame's own size it would be clipped, and outside would be zero whatever the geometry.
    constexpr int kMargin = 12;
    Canvas canvas(frame.width + 2 * kMargin, frame.height + 2 * kMargin);
    TriangleCorners corners = frame.corners;
    // Moves the corners along with the margin, so the frame's own rectangle starts at (12, 12) on
    // the canvas.
    for (auto& c : corners) c = {c.x + kMargin, c.y + kMargin};
    paintTriangleBody(canvas.cr(), corners, cellSide(sizeClass), 1.0);
    Coverage result;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Scaled to 0..1, the sum of alpha is an area in pixels, with edge pixels counted by
            // the part they cover.
            const double a = canvas.alphaAt(x, y) / 255.0;
            const bool in = x >= kMargin && y >= kMargin && x < kMargin + frame.width && y < kMargin + frame.height;
            (in ? result.inside : result.outside) += a;
        }
    }
    return result;
}

class TurningFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(TurningFrameTest, PictureHoldsTheWholeTurnedTriangle) {
    const auto [sc, p, f] = GetParam();
    const TriangleFrame frame = turningFrame(sc, p, f);
    const Coverage coverage = coverageOf(frame, sc);
    const double side = cellSide(sc);
    // A cell's diagonals cut it into four equal triangles. With a side of 50 the area is 2500 / 4
    // = 625, and the 2% tolerance allows 12.5 either way for antialiasing.
    EXPECT_NEAR(coverage.inside, side * side / 4, side * side / 4 * 0.02) << "area of a quarter cell";
    EXPECT_LT(coverage.outside, 0.3) << "coverage cut off by the picture's edges";
    EXPECT_LE(frame.shiftX, 5);
    EXPECT_LE(frame.shiftY, 5);
}

TEST_P(TurningFrameTest, PictureIsNoLargerThanItsTriangle) {
    const auto [sc, p, f] = GetParam();
    const TriangleFrame frame = turningFrame(sc, p, f);
    double maxX = 0, maxY = 0;
    for (const auto& c : frame.corners) {
        maxX = std::max(maxX, c.x);
        maxY = std::max(maxY, c.y);
    }
    // The size must be the rightmost corner rounded up and no more: a corner at 30.4 allows a
    // width of 31, but 32 would leave 1.6 spare.
    EXPECT_LT(frame.width - maxX, 1.0);
    EXPECT_LT(frame.height - maxY, 1.0);
}

TEST_P(TurningFrameTest, TriangleSitsWhereTheTurnPutsItUnlessMovedIn) {
    const auto [sc, p, f] = GetParam();
    const TriangleFrame frame = turningFrame(sc, p, f);
    const double half = halfSide(sc);
    // The quarter turn is split into equal steps about the cell's centre. With y pointing down, a
    // positive angle turns clockwise on screen, so a point right of the centre ends up below it.
    const double angle = f * M_PI / 2 / kTurnFrames;
    const TriangleCorners plain = plainCorners(sc, p);
    for (int i = 0; i < 3; ++i) {
        const double dx = plain[i].x - half, dy = plain[i].y - half;
        const double trueX = half + dx * std::cos(angle) - dy * std::sin(angle);
        const double trueY = half + dx * std::sin(angle) + dy * std::cos(angle);
        // The picture's place plus the corner inside it, less the shift that moved the triangle
        // in, must give the exact rotated point.
        EXPECT_NEAR(frame.cornerX + frame.corners[i].x - frame.shiftX, trueX, 1e-6);
        EXPECT_NEAR(frame.cornerY + frame.corners[i].y - frame.shiftY, trueY, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(AllFrames, TurningFrameTest, ::testing::ValuesIn(allFrames()),
                         [](const auto& info) {
                             return "sc" + std::to_string(info.param.sizeClass) + "_p" +
                                    std::to_string(info.param.position) + "_f" + std::to_string(info.param.frame);
                         });

TEST(TurningFrames, FrameCornersFollowTheTurningTables) {
    // Position 0 of size class 0 starts with steps (4, -4) and (4, -2).
    EXPECT_EQ(turningFrame(0, 0, 1).cornerX, 4);
    EXPECT_EQ(turningFrame(0, 0, 1).cornerY, -4);
    // The steps add up from frame to frame: 4 + 4 = 8 across and -4 - 2 = -6 down.
    EXPECT_EQ(turningFrame(0, 0, 2).cornerX, 8);
    EXPECT_EQ(turningFrame(0, 0, 2).cornerY, -6);
    // The right triangle's anchor is half a side in.
    EXPECT_EQ(turningFrame(1, 1, 0).cornerX, 25);
    EXPECT_EQ(turningFrame(1, 1, 0).cornerY, 0);
}

// Paints the board pieces once for the suite; the tests only read the shared set.
class PaintedBodies : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        images_ = std::make_unique<ImageSet>(kImageCount, ArtImage::unused());
        paintBoardPieces(*images_);
    }
    static void TearDownTestSuite() {
        images_.reset();
    }
    static std::unique_ptr<ImageSet> images_;
};

std::unique_ptr<ImageSet> PaintedBodies::images_;

TEST_F(PaintedBodies, PlainBodiesHaveTheCellsHalfSizes) {
    for (int sc = 0; sc < kSizeClasses; ++sc) {
        const int s = cellSide(sc), h = halfSide(sc);
        for (int p = 0; p < kPositions; ++p) {
            const ArtImage& body = (*images_)[size_t(kBodyBase[sc] + p)];
            EXPECT_EQ(body.type, DrawType::Palette);
            // Even positions lie along a horizontal edge of the cell and odd ones along a vertical
            // edge, so a side of 50 gives 50 by 25 and 25 by 50 in turn.
            EXPECT_EQ(body.width, p % 2 ? h : s);
            EXPECT_EQ(body.height, p % 2 ? s : h);
            // These pictures start right after the last size class's bodies, 416 + 72 = 488, with
            // four to a class. Size class 1, position 2 is image 494.
            const ArtImage& under = (*images_)[size_t(488 + 4 * sc + p)];
            EXPECT_EQ(under.width, body.width);
            EXPECT_EQ(under.height, body.height);
        }
    }
}

TEST_F(PaintedBodies, EveryBodyIndexFitsAColourRamp) {
    for (int sc = 0; sc < kSizeClasses; ++sc)
        for (int i = 0; i < 72; ++i)
            for (uint8_t index : (*images_)[size_t(kBodyBase[sc] + i)].pixels) ASSERT_LE(index, 254);
}

TEST_F(PaintedBodies, LastFrameIsThePlainBodyOfTheNextPosition) {
    for (int sc = 0; sc < kSizeClasses; ++sc) {
        for (int p = 0; p < kPositions; ++p) {
            SCOPED_TRACE(::testing::Message() << "size class " << sc << " position " << p);
            const TriangleFrame frame = turningFrame(sc, p, kTurnFrames);
            const ArtImage& last = (*images_)[size_t(kBodyBase[sc] + p + 4 * kTurnFrames)];
            // The remainder wraps round, so position 3 turns into position 0.
            const ArtImage& next = (*images_)[size_t(kBodyBase[sc] + (p + 1) % kPositions)];
            const PointF nextAnchor = positionAnchor(sc, (p + 1) % kPositions);
            // The triangle inside the last frame starts at (tx, ty); the plain body's at (0, 0).
            const int tx = int(nextAnchor.x) - frame.cornerX + frame.shiftX;
            const int ty = int(nextAnchor.y) - frame.cornerY + frame.shiftY;
            // These four checks keep the indexing below inside the larger picture; a negative
            // offset would otherwise read from the wrong place.
            ASSERT_GE(tx, 0);
            ASSERT_GE(ty, 0);
            ASSERT_GE(last.width, tx + next.width);
            ASSERT_GE(last.height, ty + next.height);
            int worst = 0;
            for (int y = 0; y < next.height; ++y) {
                for (int x = 0; x < next.width; ++x) {
                    // The same point of the triangle in both pictures, each indexed by its own
                    // width.
                    const size_t a = size_t(y + ty) * last.width + x + tx;
                    const size_t b = size_t(y) * next.width + x;
                    worst = std::max(worst, std::abs(int(last.mask[a]) - int(next.mask[b])));
                    // Colour is compared only where the plain body is more than half opaque, as
                    // the index of a barely covered edge pixel hardly shows. The mask is compared
                    // everywhere.
                    if (next.mask[b] < 128) worst = std::max(worst, std::abs(int(last.pixels[a]) - int(next.pixels[b])));
                }
            }
            EXPECT_LE(worst, 2) << "same picture as the next plain body";
            // On screen the two coincide, except where the triangle had to be moved in
            // because its true place lies above or left of the frame's corner.
            EXPECT_LE(std::abs(frame.shiftX), p == 1 ? 5 : 1);
            EXPECT_LE(std::abs(frame.shiftY), p == 2 ? 5 : 1);
        }
    }
}

}  // namespace
