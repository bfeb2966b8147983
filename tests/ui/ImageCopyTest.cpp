/*
 * Checks how pictures are copied and blended into another image or a surface. A source whose
 * pixels all differ is drawn at chosen positions; single pixels then tell which source pixel
 * arrived where, and the count of pixels that are no longer grey tells that nothing else was
 * touched. copyImage is tried against negative positions, clips and edges, blendImage against mask
 * values.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "gfx/Rect.h"
#include "ui/ImageCopy.h"

using namespace uitest;

namespace {
constexpr uint32_t grey = 0x808080;

// 4 x 3 picture whose pixel (x, y) has colour 0x10 * (y + 1) << 16 | x.
std::unique_ptr<Image> numberedImage(uint8_t type = DrawMode::Opaque) {
    // Row 0 already has 0x10 in its red byte and no pixel equals the grey background, so countNot
    // counts exactly the pixels written.
    auto image = newImage(4, 3, 0, type);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            setPixel(*image, x, y, uint32_t(0x10 * (y + 1)) << 16 | uint32_t(x));
            // Mask 0 means full ink, so blending this picture gives the same colours as copying
            // it.
            if (image->mask) setMask(*image, x, y, 0);
        }
    return image;
}

uint32_t numbered(int x, int y) { return uint32_t(0x10 * (y + 1)) << 16 | uint32_t(x); }
}  // namespace

TEST(CopyImage, CopiesOnlyTheVisiblePartOfAPictureAtANegativePosition) {
    auto target = solidImage(10, 10, grey);
    auto picture = numberedImage();
    // At x = -2 the columns 2 and 3 remain, over three rows: 6 pixels. Target column 0 must show
    // source column 2, not column 0.
    copyImage(*target, *picture, -2, 1);
    EXPECT_EQ(pixelAt(*target, 0, 1), numbered(2, 0));
    EXPECT_EQ(pixelAt(*target, 1, 3), numbered(3, 2));
    EXPECT_EQ(pixelAt(*target, 2, 1), grey);
    EXPECT_EQ(countNot(*target, grey), 6);
}

TEST(CopyImage, ClipsToTheRectangleAndTheDestination) {
    auto target = solidImage(10, 10, grey);
    auto picture = numberedImage();
    // The right and bottom edges of a clip belong to it, so this one is 2 x 1 pixels. Target (6,
    // 4) minus the position (5, 3) gives source (1, 1).
    const Rect clip{6, 4, 7, 4};
    copyImage(*target, *picture, 5, 3, &clip);
    EXPECT_EQ(pixelAt(*target, 6, 4), numbered(1, 1));
    EXPECT_EQ(pixelAt(*target, 7, 4), numbered(2, 1));
    EXPECT_EQ(countNot(*target, grey), 2);

    auto corner = solidImage(10, 10, grey);
    copyImage(*corner, *picture, 8, 9);
    EXPECT_EQ(countNot(*corner, grey), 2);
    EXPECT_EQ(pixelAt(*corner, 9, 9), numbered(1, 0));

    auto outside = solidImage(10, 10, grey);
    // Each position is the first one at which nothing is visible: just past the right edge, just
    // below the bottom, and a full picture width to the left.
    copyImage(*outside, *picture, 10, 0);
    copyImage(*outside, *picture, 0, 10);
    copyImage(*outside, *picture, -4, 0);
    EXPECT_EQ(countNot(*outside, grey), 0);
}

TEST(CopyImage, AClipReachingBeyondThePictureDoesNotReadOutsideIt) {
    auto target = solidImage(10, 10, grey);
    auto picture = numberedImage();
    // The clip spans 10 x 10 pixels, but only the 4 x 3 of the picture may be written.
    const Rect clip{0, 0, 9, 9};
    copyImage(*target, *picture, 2, 2, &clip);
    EXPECT_EQ(countNot(*target, grey), 12);
    EXPECT_EQ(pixelAt(*target, 2, 2), numbered(0, 0));
    EXPECT_EQ(pixelAt(*target, 1, 2), grey);
}

TEST(BlendImage, FollowsTheMaskAndLeavesTheDestinationMask) {
    auto target = solidImage(6, 2, 0x000000, DrawMode::Masked, 9);
    auto picture = solidImage(3, 1, 0xFFFFFF, DrawMode::Masked, 0);
    // Mask 255 leaves the destination as it was: -255 * 255 >> 8 rounds down to -255, and 255 -
    // 255 is exactly 0.
    setMask(*picture, 1, 0, 255);
    setMask(*picture, 2, 0, 64);
    blendImage(*target, *picture, 1, 0);
    EXPECT_EQ(pixelAt(*target, 0, 0), 0u);
    EXPECT_EQ(pixelAt(*target, 1, 0), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(*target, 2, 0), 0u);
    // 255 + (((0 - 255) * 64) >> 8) = 255 - 64 = 191
    EXPECT_EQ(pixelAt(*target, 3, 0), 0xBFBFBFu);
    // The destination's own mask keeps its 9 even under full ink; blending changes colours only.
    EXPECT_EQ(maskAt(*target, 1, 0), 9);
}

TEST(BlendImage, APictureWithoutMaskIsCopiedWhole) {
    auto target = solidImage(6, 4, grey);
    auto picture = numberedImage();
    blendImage(*target, *picture, 0, 0);
    EXPECT_EQ(pixelAt(*target, 3, 2), numbered(3, 2));
}

TEST(CopyImage, DrawsIntoTheLockedBackBuffer) {
    auto surface = Surface::create(8, 8);
    auto picture = numberedImage(DrawMode::Masked);
    // Filling and drawing are done between lock and unlock. The copy at (4, 5) ends exactly in the
    // last column and row of the 8 x 8 surface.
    surface->lock();
    surface->fill(grey);
    copyImage(*surface, *picture, 4, 5);
    blendImage(*surface, *picture, 0, 0);
    surface->unlock();
    EXPECT_EQ(pixelAt(*surface, 7, 7), numbered(3, 2));
    EXPECT_EQ(pixelAt(*surface, 0, 0), numbered(0, 0));
    EXPECT_EQ(pixelAt(*surface, 4, 0), grey);
}
