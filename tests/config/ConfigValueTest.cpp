/*
 * Checks how the typed getters of ConfigFile read a stored value text. withValue parses a one-line
 * configuration with the key k, and tables then compare what getInt, getIntList and getString make
 * of it. A missing key yields the caller's default or an empty result.
 */
#include "config/ConfigFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each case stores one value text under "k" by parsing "k = VALUE".
ConfigFile withValue(const std::string& valueText) {
    ConfigFile config;
    config.parse("k = " + valueText + "\n");
    return config;
}

struct IntCase {
    std::string valueText;
    int32_t expected;
};

TEST(ConfigGetInt, ReadsHexOnlyAfterLowerCaseZeroX) {
    // The default passed below is 99, so an expected 0 means the key was found but its text gave
    // no number. Hex digits fill 32 bits, which makes 0xffffffff read as -1, and 0x123456789 stops
    // at that same limit instead of keeping its low bits. Decimal numbers are held to the int32_t
    // range.
    const IntCase cases[] = {
        {"0x1F", 31},         {"0X1F", 0},          {"12abc", 12},    {"-7", -7},
        {"+5", 5},            {"\"12\"", 0},        {"[3 4]", 0},     {"abc", 0},
        {"0xffffffff", -1},   {"0x7FFFFFFF", 2147483647},             {"0x", 0},
        {"0xg", 0},           {"0x123456789", -1},  {"-2147483648", -2147483647 - 1},
        {"99999999999", 2147483647},                {"007", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(withValue(c.valueText).getInt("k", 99), c.expected) << c.valueText;
}

TEST(ConfigGetInt, MissingKeyGivesTheDefault) {
    ConfigFile empty;
    EXPECT_EQ(empty.getInt("k", -5), -5);
    EXPECT_EQ(withValue("1").getInt("K", 42), 42);  // keys are case-sensitive
}

struct ListCase {
    std::string valueText;
    std::vector<int32_t> expected;
};

TEST(ConfigGetIntList, SplitsAtRunsOfTheSeparator) {
    // The first and last characters are dropped as delimiters. A piece that is no number still
    // takes its place as 0, so "[x 2]" gives 0 and 2.
    const ListCase cases[] = {
        {"[1 2  3]", {1, 2, 3}},
        {"[ -1 0 +3 ]", {-1, 0, 3}},
        {"[\n    1 2 3\n    4 5 6\n]", {1, 2, 3, 4, 5, 6}},
        {"[]", {}},
        {"7", {}},  // one character: nothing between the delimiters
        {"[x 2]", {0, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(withValue(c.valueText).getIntList("k", ' '), c.expected) << c.valueText;
}

TEST(ConfigGetIntList, HonoursOtherSeparators) {
    // The doubled comma adds no element: an empty piece is skipped, not read as 0.
    EXPECT_EQ(withValue("[1,2,,3]").getIntList("k", ','), (std::vector<int32_t>{1, 2, 3}));
}

TEST(ConfigGetIntList, MissingKeyGivesNothing) {
    EXPECT_TRUE(ConfigFile().getIntList("k").empty());
}

struct StringCase {
    std::string valueText;
    std::string expected;
};

TEST(ConfigGetString, ResolvesEscapes) {
    // An unknown escape keeps its backslash, and an escaped zero ends the text.
    const StringCase cases[] = {
        {R"("one\ntwo")", "one\ntwo"},
        {R"("a\tb")", "a\tb"},
        {R"("say \"hi\"")", "say \"hi\""},
        {R"("cut\0here")", "cut"},
        {R"("keep\q")", "keep\\q"},
        {R"("end\")" "\"", "end\""},
        {R"("a\\b")", "a\\ b"},  // the reader has already blanked the second backslash
        {"x", ""},
        {"\"\"", ""},
        {"plain", "lai"},        // the first and last characters are always the delimiters
    };
    for (const auto& c : cases) EXPECT_EQ(withValue(c.valueText).getString("k"), c.expected) << c.valueText;
}

TEST(ConfigGetString, MissingKeyGivesDefaultOrEmptyText) {
    ConfigFile config;
    EXPECT_EQ(config.getString("k", "fallback"), "fallback");
    // A null default is allowed and gives an empty text.
    EXPECT_EQ(config.getString("k", nullptr), "");
}

}  // namespace
