/*
 * Checks which points drag the window: without areas rows 0 to 5 do, and once rectangles are
 * passed only points inside one of them count, edges included.
 */
#include <gtest/gtest.h>

#include "platform/DragAreas.h"

namespace {

TEST(DragAreas, WithoutAreasTheTopSixRowsDrag) {
    EXPECT_TRUE(platform::isDragPoint(400, 0, nullptr, 0));
    EXPECT_TRUE(platform::isDragPoint(400, 5, nullptr, 0));
    EXPECT_FALSE(platform::isDragPoint(400, 6, nullptr, 0));
}

TEST(DragAreas, RegisteredTitleBarIsInclusiveAndReplacesTheTopRows) {
    const Rect titleBar{132, 0, 734, 19};
    struct Case {
        int x, y;
        bool drags;
    };
    // Two opposite corners, then three misses by one pixel; (20, 2) would drag if no area were
    // given.
    const Case cases[] = {{132, 0, true},   {734, 19, true}, {131, 0, false},
                          {735, 19, false}, {400, 20, false}, {20, 2, false}};
    for (const Case& c : cases) EXPECT_EQ(platform::isDragPoint(c.x, c.y, &titleBar, 1), c.drags) << c.x << "," << c.y;
}

TEST(DragAreas, AnyOfSeveralAreas) {
    const Rect areas[] = {{0, 0, 9, 9}, {100, 100, 109, 109}};
    EXPECT_TRUE(platform::isDragPoint(105, 105, areas, 2));
    EXPECT_FALSE(platform::isDragPoint(50, 50, areas, 2));
}

}  // namespace
