/*
 * Checks that pad buttons give the key codes of keyboard play, that button names convert both
 * ways, and that a stick axis turns raw positions into a direction of -1, 0 or 1.
 */
#include <gtest/gtest.h>

#include "platform/PadInput.h"
#include "platform/VirtualKeys.h"

namespace {

using platform::PadButton;
using platform::StickAxis;

TEST(PadInput, ButtonsPlayTheKeysOfKeyboardPlay) {
    struct Case {
        PadButton button;
        int key;
    };
    // Y, Back and the end marker Count play no key, which is reported as 0.
    const Case cases[] = {{PadButton::A, vk::Return},      {PadButton::B, vk::Back},   {PadButton::X, 'H'},
                          {PadButton::Start, vk::Escape},  {PadButton::Up, vk::Up},    {PadButton::Down, vk::Down},
                          {PadButton::Left, vk::Left},     {PadButton::Right, vk::Right}, {PadButton::Y, 0},
                          {PadButton::Back, 0},            {PadButton::Count, 0}};
    for (const Case& c : cases) EXPECT_EQ(platform::padButtonKey(c.button), c.key) << int(c.button);
}

TEST(PadInput, NamesRoundTrip) {
    for (int i = 0; i < int(PadButton::Count); ++i) {
        // Count lies outside the loop's range, so a lookup that succeeds without setting back
        // fails the comparison.
        PadButton back = PadButton::Count;
        ASSERT_TRUE(platform::padButtonFromName(platform::padButtonName(PadButton(i)), back)) << i;
        EXPECT_EQ(back, PadButton(i));
    }
    PadButton button = PadButton::A;
    EXPECT_TRUE(platform::padButtonFromName("start", button)) << "names ignore case";
    EXPECT_EQ(button, PadButton::Start);
    EXPECT_FALSE(platform::padButtonFromName("TRIGGER", button));
    EXPECT_FALSE(platform::padButtonFromName("", button));
}

// A stick wobbling around the threshold must not press and release a
// direction on every wobble; flicking across presses the other side.
TEST(PadInput, StickHasDeadZoneAndHysteresis) {
    struct Step {
        int value;
        bool changed;
        int direction;
    };
    // The steps build on each other: 15999 is too little to press but 16000 presses; then 9000
    // still holds and 7999 releases. From -32768, a jump to 32767 goes straight from -1 to 1 in
    // one move.
    const Step steps[] = {
        {3000, false, 0},   {15999, false, 0},  {16000, true, 1},   {9000, false, 1},  {16500, false, 1},
        {7999, true, 0},    {-12000, false, 0}, {-20000, true, -1}, {-32768, false, -1},
        {32767, true, 1},   {0, true, 0},
    };
    StickAxis axis;
    for (const Step& step : steps) {
        // 9 is no direction, so move must fill in both values even when it reports no change.
        int before = 9, after = 9;
        const int was = axis.direction();
        EXPECT_EQ(axis.move(step.value, before, after), step.changed) << step.value;
        EXPECT_EQ(before, was) << step.value;
        EXPECT_EQ(after, step.direction) << step.value;
        EXPECT_EQ(axis.direction(), step.direction) << step.value;
    }
}

}  // namespace
