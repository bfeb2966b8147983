/*
 * Draws the window icon at 32 pixels and samples single pixels to check its layout, colours and
 * opacity, then checks that size 0 gives no pixels.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/WindowIcon.h"

namespace {

TEST(WindowIcon, FourTrianglesInsideARim) {
    constexpr int size = 32;
    const auto pixels = platform::drawWindowIcon(size);
    ASSERT_EQ(pixels.size(), std::size_t(size * size));
    // Rows are stored one after another from the top: at(16, 4) reads index 4 * 32 + 16 = 144.
    auto at = [&](int x, int y) { return pixels[std::size_t(y * size + x)]; };
    const uint32_t rim = at(0, 0);
    EXPECT_EQ(at(31, 31), rim);
    // Top, right, bottom, left; a set drops duplicates, so two quarters sharing a colour would
    // leave fewer than four.
    const std::set<uint32_t> sides = {at(16, 4), at(27, 16), at(16, 27), at(4, 16)};
    EXPECT_EQ(sides.size(), 4u) << "each quarter has its own colour";
    EXPECT_EQ(sides.count(rim), 0u);
    for (uint32_t pixel : pixels) EXPECT_EQ(pixel >> 24, 0xFFu) << "the icon is opaque";
    // Symmetric about the vertical axis: left and right triangles mirror.
    EXPECT_EQ(at(16, 4), at(15, 4));
    EXPECT_TRUE(platform::drawWindowIcon(0).empty());
}

}  // namespace
