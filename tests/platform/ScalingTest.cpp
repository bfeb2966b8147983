#include <gtest/gtest.h>

#include "platform/Scaling.h"

namespace {

using platform::Extent;
using platform::PictureArea;

constexpr Extent picture{800, 600};

TEST(Scaling, WindowScaleForCommonDesktops) {
    struct Case {
        Extent display;
        Extent usable;
        int scale;
    };
    const Case cases[] = {
        {{1366, 768}, {1366, 768}, 1},      // 2x would not fit at all
        {{1920, 1080}, {1920, 1080}, 1},    // 1200 rows are more than 85 % of 1080
        {{2560, 1440}, {2560, 1440}, 2},    // 1600 x 1200 inside 2176 x 1224
        {{2560, 1440}, {2560, 1400}, 2},    // a panel does not drop it to 1x
        {{3840, 2160}, {3840, 2160}, 3},    // 2400 x 1800 inside 3264 x 1836
        {{3840, 2160}, {3840, 1790}, 2},    // 1800 rows no longer fit beside a tall panel
        {{1600, 1200}, {1600, 1200}, 1},    // exactly 2x is more than 85 %
        {{800, 600}, {800, 600}, 1},
        {{640, 480}, {640, 480}, 1},        // at least 1x, even on a small screen
        {{0, 0}, {0, 0}, 1},                // a display that reports nothing
        {{7680, 4320}, {7680, 4320}, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::windowScaleForDesktop(c.display, c.usable, picture), c.scale)
            << c.display.width << "x" << c.display.height << " usable " << c.usable.width << "x" << c.usable.height;
    }
}

TEST(Scaling, RequestedScaleIsKeptWithinTheUsableDesktop) {
    EXPECT_EQ(platform::limitScaleToDesktop(2, {1920, 1080}, picture), 1);
    EXPECT_EQ(platform::limitScaleToDesktop(2, {2560, 1440}, picture), 2);
    EXPECT_EQ(platform::limitScaleToDesktop(4, {3840, 2160}, picture), 3);
    EXPECT_EQ(platform::limitScaleToDesktop(1, {3840, 2160}, picture), 1);
    EXPECT_EQ(platform::limitScaleToDesktop(0, {3840, 2160}, picture), 1);
    EXPECT_EQ(platform::limitScaleToDesktop(3, {0, 0}, picture), 1);
}

TEST(Scaling, LetterboxKeepsTheAspectAndCentres) {
    struct Case {
        int windowWidth, windowHeight;
        PictureArea area;
    };
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}},        // the window the desktop left unchanged
        {1600, 1200, {0, 0, 1600, 1200}},    // a whole multiple: no bars
        {2400, 1800, {0, 0, 2400, 1800}},
        {1920, 1080, {240, 0, 1440, 1080}},  // full screen on a wide display: bars left and right
        {1366, 768, {171, 0, 1024, 768}},
        {3840, 2160, {480, 0, 2880, 2160}},
        {800, 1000, {0, 200, 800, 600}},     // a tall window: bars above and below
        {801, 601, {0, 0, 801, 600}},        // odd sizes never spill out of the window
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PictureArea area = platform::letterbox(c.windowWidth, c.windowHeight, 800, 600);
        EXPECT_EQ(area.x, c.area.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(area.y, c.area.y) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(area.width, c.area.width) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(area.height, c.area.height) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_LE(area.x + area.width, c.windowWidth);
        EXPECT_LE(area.y + area.height, c.windowHeight);
    }
}

// At every whole scale each window pixel of a picture pixel's block maps back
// to that picture pixel, and the first pixel past the picture maps nowhere.
TEST(Scaling, EveryBlockOfAWholeScaleMapsToItsPicturePixel) {
    for (int scale = 1; scale <= 6; ++scale) {
        const PictureArea area = platform::letterbox(800 * scale, 600 * scale, 800, 600);
        const int probes[][2] = {{0, 0}, {1, 1}, {399, 299}, {798, 598}, {799, 599}, {799, 0}, {0, 599}};
        for (const auto& p : probes) {
            for (int dx : {0, scale - 1}) {
                int x = -1, y = -1;
                ASSERT_TRUE(platform::windowToPicture(p[0] * scale + dx, p[1] * scale + dx, area, 800, 600, x, y))
                    << "scale " << scale;
                EXPECT_EQ(x, p[0]) << "scale " << scale << " dx " << dx;
                EXPECT_EQ(y, p[1]) << "scale " << scale << " dx " << dx;
            }
        }
        int x = 0, y = 0;
        EXPECT_FALSE(platform::windowToPicture(800 * scale, 0, area, 800, 600, x, y)) << "scale " << scale;
        EXPECT_FALSE(platform::windowToPicture(0, 600 * scale, area, 800, 600, x, y)) << "scale " << scale;
        EXPECT_FALSE(platform::windowToPicture(-1, 0, area, 800, 600, x, y)) << "scale " << scale;
    }
}

// Full screen on 1920 x 1080: the picture is 1440 x 1080 from x = 240. The
// bars take no clicks; the picture's edges map to its edge pixels.
TEST(Scaling, LetterboxEdgesAndBars) {
    const PictureArea area = platform::letterbox(1920, 1080, 800, 600);
    struct Case {
        int windowX, windowY;
        bool inside;
        int x, y;
    };
    const Case cases[] = {
        {239, 540, false, 0, 0},    // last column of the left bar
        {240, 0, true, 0, 0},       // first column of the picture
        {241, 1, true, 0, 0},       // still inside the first 1.8-wide pixel
        {242, 2, true, 1, 1},
        {1679, 1079, true, 799, 599},  // last column and row of the picture
        {1680, 540, false, 0, 0},   // first column of the right bar
        {1919, 1079, false, 0, 0},
        {0, 0, false, 0, 0},
        {960, 540, true, 400, 300},  // the centre
    };
    int x = -1, y = -1;
    for (const Case& c : cases) {
        EXPECT_EQ(platform::windowToPicture(c.windowX, c.windowY, area, 800, 600, x, y), c.inside)
            << c.windowX << "," << c.windowY;
        if (c.inside) {
            EXPECT_EQ(x, c.x) << c.windowX << "," << c.windowY;
            EXPECT_EQ(y, c.y) << c.windowX << "," << c.windowY;
        }
    }
    // A position in a bar still says where it lies beyond the picture, for a
    // drag that leaves it.
    EXPECT_FALSE(platform::windowToPicture(239, 540, area, 800, 600, x, y));
    EXPECT_EQ(x, -1);
    EXPECT_FALSE(platform::windowToPicture(1680, 540, area, 800, 600, x, y));
    EXPECT_EQ(x, 800);
    // A tall window: bars above and below.
    const PictureArea tall = platform::letterbox(800, 1000, 800, 600);
    EXPECT_FALSE(platform::windowToPicture(400, 199, tall, 800, 600, x, y));
    EXPECT_TRUE(platform::windowToPicture(400, 200, tall, 800, 600, x, y));
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(platform::windowToPicture(400, 799, tall, 800, 600, x, y));
    EXPECT_EQ(y, 599);
    EXPECT_FALSE(platform::windowToPicture(400, 800, tall, 800, 600, x, y));
}

}  // namespace
