/*
 * Pins keyAction()'s table from key codes to action numbers, where several keys may share an
 * action and 0 means none. Listed keys are checked one by one, then codes that must give 0, then a
 * whole range for a number that must not appear.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/KeyAction.h"

namespace {

struct KeyCase {
    int key;
    int action;
};

TEST(KeyAction, MapsEveryListedKey) {
    const KeyCase cases[] = {
        {103, 1}, {38, 2},  {104, 2}, {33, 3},  {105, 3},  {37, 4},  {100, 4},  {39, 5},   {102, 5},
        {97, 6},  {40, 7},  {98, 7},  {34, 8},  {99, 8},   {12, 9},  {13, 9},   {32, 9},   {101, 9},
        {27, 11}, {8, 12},  {46, 13}, {87, 14}, {65, 15},  {68, 16}, {83, 17},  {88, 18},  {67, 19},
        {66, 20}, {79, 21}, {80, 22}, {17, 23}, {36, 24},  {35, 25}, {KEY_COPY, 26}, {KEY_PASTE, 27},
        {KEY_CUT, 28},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(keyAction(c.key), c.action) << "key " << c.key;
}

TEST(KeyAction, OtherLettersAndKeysHaveNoAction) {
    for (int letter = 'A'; letter <= 'Z'; ++letter) {
        // These nine letters have actions in the table above.
        if (std::string_view("ABCDOPSWX").find(char(letter)) != std::string_view::npos) continue;
        EXPECT_EQ(keyAction(letter), 0) << char(letter);
    }
    for (int key : {0, 9, 16, 18, 45, 96, 106, 112, 0x7FFF, 0x8003, -1}) EXPECT_EQ(keyAction(key), 0) << key;
}

TEST(KeyAction, NoKeyYieldsTen) {
    // ASSERT ends the sweep of 32785 codes at the first failure.
    for (int key = 0; key <= 0x8010; ++key) ASSERT_NE(keyAction(key), 10) << key;
}

}  // namespace
