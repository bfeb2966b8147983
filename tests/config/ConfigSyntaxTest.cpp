/*
 * Pins down the grammar of the configuration text through a table of small inputs. Each row gives
 * a text, the expected parse result and the full set of resulting keys, and one parameterised test
 * runs them all. Values are compared as raw text, with quotes, brackets and escapes still in
 * place, since the typed getters interpret them later. Two separate tests cover the zero byte and
 * the reuse of one ConfigFile.
 */
#include "config/ConfigFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Entries = std::map<std::string, std::string>;

struct SyntaxCase {
    // Becomes part of the GoogleTest test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::string text;
    ConfigFile::ParseResult result;
    Entries entries;  // every key the reading must yield, and nothing else
};

// Copying into an ordered map lets one comparison find missing, surplus and wrong entries alike.
Entries entriesOf(const ConfigFile& config) {
    return Entries(config.entries().begin(), config.entries().end());
}

class ConfigSyntax : public testing::TestWithParam<SyntaxCase> {};

TEST_P(ConfigSyntax, YieldsExactlyTheseKeys) {
    const SyntaxCase& c = GetParam();
    ConfigFile config;
    EXPECT_EQ(config.parse(c.text), c.result);
    EXPECT_EQ(entriesOf(config), c.entries);
}

// A stopped parse keeps the entries read before the stop, as in "a = 1\n}\nb = 2", which leaves
// just a. Nested sections join their names with dots, so x inside B inside A becomes A.B.x. A
// block that starts with a bracket is a list and is stored without its comments and stray words.
// In a quoted text the second of two backslashes is stored as a blank, so it cannot escape the
// closing quote.
const SyntaxCase kSyntaxCases[] = {
    {"ExampleFile",
     "// game parameters\nphysics = 1\nIndicatorBase = 0x40\nTips = {\nCount = 1\n"
     "Tip0 = { Time = 30 NumClicks = 5 LifeTime = 8000 Msg = \"one\\ntwo\" }\n}\n"
     "mode0 = { Level0 = { Field = [1 2 3 4] } }\n",
     ConfigFile::ParseComplete,
     {{"physics", "1"},
      {"IndicatorBase", "0x40"},
      {"Tips.Count", "1"},
      {"Tips.Tip0.Time", "30"},
      {"Tips.Tip0.NumClicks", "5"},
      {"Tips.Tip0.LifeTime", "8000"},
      {"Tips.Tip0.Msg", "\"one\\ntwo\""},
      {"mode0.Level0.Field", "[1 2 3 4]"}}},
    {"LaterValueWins", "a = 1\na = 2\n", ConfigFile::ParseComplete, {{"a", "2"}}},
    {"SectionAndDottedNameGiveOneKey", "S = { X = 5 }\nS.X = 6\n", ConfigFile::ParseComplete, {{"S.X", "6"}}},
    {"NestedSectionsCloseOneAtATime", "A = { B = { x = 1 } y = 2 } z = 3", ConfigFile::ParseComplete,
     {{"A.B.x", "1"}, {"A.y", "2"}, {"z", "3"}}},
    {"CloseBraceAtTopLevelStops", "a = 1\n}\nb = 2\n", ConfigFile::ParseStopped, {{"a", "1"}}},
    {"NameWithoutEqualsStops", "a = 1\nb : 2\nc = 3\n", ConfigFile::ParseStopped, {{"a", "1"}}},
    {"LoneNameAtEndStops", "a = 1\nlonely", ConfigFile::ParseStopped, {{"a", "1"}}},
    {"OpenSectionAtEndIsAccepted", "S = {\n x = 1\n", ConfigFile::ParseComplete, {{"S.x", "1"}}},
    {"UnterminatedQuoteIsDropped", "a = 1\nb = \"no end\n", ConfigFile::ParseStopped, {{"a", "1"}}},
    {"UnterminatedBracketIsDropped", "a = 1\nb = [1 2\n", ConfigFile::ParseStopped, {{"a", "1"}}},
    {"BraceAfterValueClosesSection", "S = { Count = 3}\nT = 4\n", ConfigFile::ParseComplete,
     {{"S.Count", "3"}, {"T", "4"}}},
    {"BraceInsideNameBelongsToIt", "a} = 1\n", ConfigFile::ParseComplete, {{"a}", "1"}}},
    {"CommentsAndCarriageReturns", "// head\r\na = 1 // tail\r\n  // b = 2\r\nc = 3\r\n",
     ConfigFile::ParseComplete, {{"a", "1"}, {"c", "3"}}},
    {"UnquotedValueEndsOnlyAtWhitespace", "a = 1//x\n", ConfigFile::ParseComplete, {{"a", "1//x"}}},
    {"BracketKeepsEverythingInside", "F = [1 2\n \"3\" // x]\n", ConfigFile::ParseComplete,
     {{"F", "[1 2\n \"3\" // x]"}}},
    {"ListBlockKeepsOnlyBrackets", "L = { [1 2] // note ]\n junk [3 4] }\nn = 1\n", ConfigFile::ParseComplete,
     {{"L", "{[1 2][3 4]}"}, {"n", "1"}}},
    {"EscapedQuoteDoesNotClose", "m = \"a\\\"b\" n = 1\n", ConfigFile::ParseComplete,
     {{"m", "\"a\\\"b\""}, {"n", "1"}}},
    {"DoubledBackslashCannotEscapeTheQuote", "m = \"a\\\\\" n = 1\n", ConfigFile::ParseComplete,
     {{"m", "\"a\\ \""}, {"n", "1"}}},
    {"EmptyValueBeforeBrace", "S = { a = }\nb = 2\n", ConfigFile::ParseComplete, {{"S.a", ""}, {"b", "2"}}},
    {"OnlyBlanksAndComments", "  \n// nothing\n\t\n", ConfigFile::ParseComplete, {}},
    {"EmptyText", "", ConfigFile::ParseComplete, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConfigSyntax, testing::ValuesIn(kSyntaxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigParse, ZeroByteEndsTheText) {
    ConfigFile config;
    std::string text("a = 1\n", 6);
    // The zero byte is appended with a count, because a literal holding it would be cut there on
    // conversion to a string.
    text += std::string(1, '\0') + "b = 2\n";
    config.parse(text);
    EXPECT_EQ(config.getInt("a", -1), 1);
    EXPECT_FALSE(config.has("b"));
}

TEST(ConfigParse, ParseReplacesEarlierEntries) {
    ConfigFile config;
    config.parse("a = 1\n");
    config.parse("b = 2\n");
    EXPECT_FALSE(config.has("a"));
    EXPECT_EQ(config.getInt("b", 0), 2);
    config.clear();
    // After clear() the key is gone, so the default 9 comes back instead of the stored 2.
    EXPECT_EQ(config.getInt("b", 9), 9);
}

}  // namespace
