#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/ScaledCopy.h"
#include "platform/Scaling.h"

namespace {

using platform::PictureArea;
using platform::ScaledCopy;
using platform::WindowRect;

constexpr uint32_t untouched = 0xDEADBEEF;

struct Picture {
    int width, height, pitch;
    std::vector<uint8_t> bits;
    Picture(int w, int h) : width(w), height(h), pitch((w * 3 + 3) & ~3), bits(std::size_t(pitch) * h) {
        uint32_t noise = 99;
        for (auto& b : bits) b = uint8_t((noise = noise * 1103515245u + 12345u) >> 16);
    }
    uint32_t colour(int x, int y) const {
        const uint8_t* p = &bits[std::size_t(y) * pitch + std::size_t(x) * 3];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    }
};

// The window as the plain per-pixel rule gives it: every window pixel whose
// picture pixel (by the pointer's own mapping) lies in rect shows it; every
// other pixel stays as it was.
std::vector<uint32_t> expected(const Picture& picture, int windowWidth, int windowHeight, const Rect& rect) {
    const PictureArea area = platform::letterbox(windowWidth, windowHeight, picture.width, picture.height);
    std::vector<uint32_t> window(std::size_t(windowWidth) * windowHeight, untouched);
    for (int y = 0; y < windowHeight; ++y)
        for (int x = 0; x < windowWidth; ++x) {
            int px = 0, py = 0;
            if (!platform::windowToPicture(x, y, area, picture.width, picture.height, px, py)) continue;
            if (px < rect.left || px > rect.right || py < rect.top || py > rect.bottom) continue;
            window[std::size_t(y) * windowWidth + x] = picture.colour(px, py);
        }
    return window;
}

std::vector<uint32_t> scaled(const Picture& picture, int windowWidth, int windowHeight, const Rect& rect) {
    std::vector<uint32_t> window(std::size_t(windowWidth) * windowHeight, untouched);
    ScaledCopy copy;
    copy.layout(platform::letterbox(windowWidth, windowHeight, picture.width, picture.height), picture.width,
                picture.height);
    WindowRect r;
    if (platform::windowRectFor(rect, copy.area(), picture.width, picture.height, r))
        copy.copy(picture.bits.data(), picture.pitch, r, window.data(), windowWidth);
    return window;
}

// Whole multiples, desktop shapes with bars on either side, odd sizes and
// windows smaller than the picture, each with rectangles at the corners and
// edges, single pixels, single rows and columns, and random ones.
TEST(ScaledCopy, MatchesThePlainPerPixelRuleForEveryWindowAndRectangle) {
    const Picture picture(40, 30);
    const struct {
        int width, height;
    } windows[] = {{40, 30}, {80, 60}, {120, 90}, {96, 54}, {54, 96}, {71, 53}, {41, 31}, {17, 13}, {39, 30}, {1, 1}};
    std::vector<Rect> rects = {{0, 0, 39, 29}, {0, 0, 0, 0},     {39, 29, 39, 29}, {39, 0, 39, 29},
                               {0, 29, 39, 29}, {10, 10, 10, 10}, {5, 0, 5, 29},   {0, 7, 39, 7}};
    uint32_t noise = 5;
    const auto below = [&noise](int n) { return int(((noise = noise * 1103515245u + 12345u) >> 16) % uint32_t(n)); };
    for (int i = 0; i < 40; ++i) {
        const int left = below(40), top = below(30);
        rects.push_back(Rect{int16_t(left), int16_t(top), int16_t(left + below(40 - left)),
                             int16_t(top + below(30 - top))});
    }
    for (const auto& w : windows)
        for (const Rect& rect : rects) {
            ASSERT_EQ(scaled(picture, w.width, w.height, rect), expected(picture, w.width, w.height, rect))
                << "window " << w.width << " x " << w.height << ", rect " << rect.left << "," << rect.top << " - "
                << rect.right << "," << rect.bottom;
        }
}

// The copy also takes window rects that cut through a picture pixel's block
// (a part of the window shown again); each window pixel in it still shows its
// own picture pixel, at whole scales as at others.
TEST(ScaledCopy, WindowRectsThatCutThroughBlocks) {
    const Picture picture(40, 30);
    const struct {
        int width, height;
        WindowRect r;
    } cases[] = {{80, 60, {1, 1, 5, 3}}, {80, 60, {0, 0, 79, 59}}, {80, 60, {79, 59, 1, 1}},
                 {120, 90, {2, 4, 7, 8}}, {120, 90, {3, 3, 6, 6}}, {71, 53, {5, 2, 9, 11}}};
    for (const auto& c : cases) {
        std::vector<uint32_t> window(std::size_t(c.width) * c.height, untouched);
        ScaledCopy copy;
        const PictureArea area = platform::letterbox(c.width, c.height, picture.width, picture.height);
        copy.layout(area, picture.width, picture.height);
        copy.copy(picture.bits.data(), picture.pitch, c.r, window.data(), c.width);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const bool inside = x >= c.r.x && x < c.r.x + c.r.width && y >= c.r.y && y < c.r.y + c.r.height;
                int px = 0, py = 0;
                platform::windowToPicture(x, y, area, picture.width, picture.height, px, py);
                ASSERT_EQ(window[std::size_t(y) * c.width + x], inside ? picture.colour(px, py) : untouched)
                    << "window " << c.width << " x " << c.height << ", pixel " << x << "," << y;
            }
    }
}

TEST(ScaledCopy, TheGamesPictureOnAFullHdDesktop) {
    const Picture picture(800, 600);
    for (const Rect& rect : {Rect{0, 0, 799, 599}, Rect{333, 217, 401, 298}, Rect{799, 599, 799, 599}})
        EXPECT_EQ(scaled(picture, 1920, 1080, rect), expected(picture, 1920, 1080, rect))
            << rect.left << "," << rect.top;
}

TEST(ScaledCopy, WindowRectCoversExactlyTheScaledPixels) {
    const PictureArea twice{0, 0, 1600, 1200};
    WindowRect r;
    ASSERT_TRUE(platform::windowRectFor(Rect{10, 20, 10, 20}, twice, 800, 600, r));
    EXPECT_EQ(r.x, 20);
    EXPECT_EQ(r.y, 40);
    EXPECT_EQ(r.width, 2);
    EXPECT_EQ(r.height, 2);
    // Full HD: 1440 x 1080 between bars of 240; picture column 5 is window
    // columns 249 (= 240 + ceil(5 * 1.8)) to 250.
    const PictureArea fullHd = platform::letterbox(1920, 1080, 800, 600);
    ASSERT_TRUE(platform::windowRectFor(Rect{5, 0, 5, 599}, fullHd, 800, 600, r));
    EXPECT_EQ(r.x, 249);
    EXPECT_EQ(r.width, 2);
    EXPECT_EQ(r.height, 1080);
    // A window smaller than the picture shows some columns not at all.
    EXPECT_FALSE(platform::windowRectFor(Rect{1, 0, 1, 0}, PictureArea{0, 0, 400, 300}, 800, 600, r));
}

}  // namespace
