/*
 * Checks the 255-entry brightness ramp that buildColourRamp derives from one base colour. Entry 0
 * is black, the entry at the mean of the colour's channels is the colour itself, and later entries
 * climb towards white with each channel capped at 255.
 */
#include <gtest/gtest.h>

#include "gfx/ColourRamp.h"

namespace {

uint32_t grey(int v) { return static_cast<uint32_t>(v) * 0x010101u; }

TEST(ColourRamp, MidGreyRunsFromBlackThroughItselfToNearWhite) {
    ColourRamp ramp{};
    buildColourRamp(0x808080, ramp);
    EXPECT_EQ(ramp[0], 0u);
    EXPECT_EQ(ramp[127], grey(127));
    EXPECT_EQ(ramp[128], grey(128));
    EXPECT_EQ(ramp[254], grey(254));
}

TEST(ColourRamp, TintedColourPassesThroughItselfAtItsMeanBrightness) {
    ColourRamp ramp{};
    // Below the mean a channel grows in proportion to the index: at 56 red is 192 * 56 / 112 = 96
    // = 0x60.
    buildColourRamp(0xC06030, ramp);  // red 192, green 96, blue 48: mean 112
    EXPECT_EQ(ramp[0], 0u);
    EXPECT_EQ(ramp[112], 0xC06030u);
    // Halfway up: each component about half of the base colour.
    EXPECT_EQ(ramp[56], 0x603018u);
    // Channels never run past white, and brightness never falls.
    int previous = -1;
    for (std::size_t k = 0; k < ramp.size(); ++k) {
        const uint32_t c = ramp[k];
        EXPECT_EQ(c >> 24, 0u) << k;
        const int sum = static_cast<int>((c >> 16) + ((c >> 8) & 0xFF) + (c & 0xFF));
        EXPECT_GE(sum, previous) << k;
        previous = sum;
    }
    EXPECT_GE(ramp[254] >> 16, 250u);
    EXPECT_GE(ramp[254] & 0xFF, 250u);
}

TEST(ColourRamp, SaturatedRedIsLimitedToTheChannelMaximum) {
    ColourRamp ramp{};
    buildColourRamp(0xFF0000, ramp);  // mean 85
    EXPECT_EQ(ramp[85], 0xFF0000u);
    for (std::size_t k = 85; k < ramp.size(); ++k) EXPECT_EQ(ramp[k] >> 16, 0xFFu) << k;
}

TEST(ColourRamp, BlackAndWhiteGiveThePlainGreyRampInsteadOfDividingByZero) {
    // Black has mean 0 and white mean 255, which leaves no span below or above the base colour to
    // scale over.
    for (uint32_t colour : {0x000000u, 0xFFFFFFu}) {
        ColourRamp ramp{};
        buildColourRamp(colour, ramp);
        for (std::size_t k = 0; k < ramp.size(); ++k) ASSERT_EQ(ramp[k], grey(static_cast<int>(k))) << colour << " " << k;
    }
}

}  // namespace
