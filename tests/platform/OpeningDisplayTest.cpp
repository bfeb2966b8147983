// The window opens, and takes its size from, the display the player is at:
// the one under the pointer. On a laptop with a 4K monitor beside it, the
// first display alone would give the wrong size on the other one.
#include <gtest/gtest.h>

#include <vector>

#include "platform/OpeningDisplay.h"

namespace {

using platform::DisplayBounds;

TEST(OpeningDisplay, TheDisplayUnderThePointer) {
    // A 1366 x 768 laptop with a 4K monitor to its right and an old
    // 1280 x 1024 one to its left, at negative coordinates.
    const std::vector<DisplayBounds> desk = {{0, 0, 1366, 768}, {1366, 0, 3840, 2160}, {-1280, 0, 1280, 1024}};
    struct Case {
        int x, y;
        int display;
        const char* what;
    };
    const Case cases[] = {
        {10, 10, 0, "on the first"},
        {1365, 767, 0, "its last pixel"},
        {1366, 0, 1, "the first pixel of the second"},
        {3000, 2000, 1, "below the first display's height"},
        {-1, 500, 2, "left of the first, at negative x"},
        {-1280, 1023, 2, "the third's corner"},
        {500, 1500, 0, "under no display: the first"},
        {5206, 0, 0, "past the right edge: the first"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::displayUnderPoint(desk, c.x, c.y), c.display) << c.what;
    }
}

TEST(OpeningDisplay, WithoutDisplaysTheFirst) {
    EXPECT_EQ(platform::displayUnderPoint({}, 100, 100), 0);
    const std::vector<DisplayBounds> empty = {{0, 0, 0, 0}, {0, 0, 1920, 1080}};
    EXPECT_EQ(platform::displayUnderPoint(empty, 0, 0), 1) << "a display of no size holds no point";
}

}  // namespace
