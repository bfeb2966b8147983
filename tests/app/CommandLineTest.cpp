/*
 * Feeds argument lists to parseCommandLine and checks either the options it filled in or its
 * refusal. A refusal must return false and also leave a text in error. Several options are valid
 * only together with others, so the rejected lists cover combinations as well as bad values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {

// Takes the list by value so that the program name can be put in front, where argv has it, without
// changing the caller's list.
bool parse(std::vector<const char*> args, CommandLine& options, std::string& error) {
    args.insert(args.begin(), "pivolta");
    return parseCommandLine(int(args.size()), args.data(), options, error);
}

TEST(CommandLine, GameOptions) {
    CommandLine options;
    std::string error;
    ASSERT_TRUE(parse({"--data", "/d", "--save-dir", "s", "--windowed"}, options, error)) << error;
    EXPECT_EQ(options.data, "/d");
    EXPECT_EQ(options.saveDir, "s");
    EXPECT_TRUE(options.windowed);
    EXPECT_FALSE(options.headless);
}

TEST(CommandLine, HeadlessRun) {
    CommandLine options;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--script", "a.script", "--shots", "out"}, options, error)) << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.script, "a.script");
    EXPECT_EQ(options.shots, "out");
    EXPECT_EQ(options.frameLimitMs, 0) << "no watchdog unless asked for";
    ASSERT_TRUE(parse({"--headless", "--script", "a", "--frame-limit", "1000"}, options, error)) << error;
    EXPECT_EQ(options.frameLimitMs, 1000);
}

TEST(CommandLine, SeedAndRecord) {
    CommandLine options;
    std::string error;
    ASSERT_TRUE(parse({"--seed", "0", "--record", "game.script"}, options, error)) << error;
    EXPECT_TRUE(options.seedGiven) << "seed 0 is a seed too";
    EXPECT_EQ(options.seed, 0u);
    EXPECT_EQ(options.record, "game.script");
    CommandLine headless;
    ASSERT_TRUE(parse({"--headless", "--script", "a", "--seed", "2147483647"}, headless, error)) << error;
    // The largest seed accepted; one more, 2147483648, is among the rejected lists.
    EXPECT_EQ(headless.seed, 2147483647u);
    EXPECT_FALSE(CommandLine{}.seedGiven);
}

TEST(CommandLine, WindowScale) {
    struct Case {
        std::vector<const char*> args;
        int scale;
    };
    // The default of -1 keeps "not given" apart from an explicit 0, which is a valid choice with
    // its own meaning. The accepted range ends at 8.
    const Case cases[] = {
        {{}, -1},                     // not given: the remembered choice or the desktop decides
        {{"--scale", "2"}, 2},
        {{"--scale", "0"}, 0},        // forget the choice
        {{"--scale", "8"}, 8},
        {{"--windowed", "--scale", "3"}, 3},
    };
    for (const Case& c : cases) {
        CommandLine options;
        std::string error;
        ASSERT_TRUE(parse(c.args, options, error)) << error;
        EXPECT_EQ(options.scale, c.scale) << (c.args.empty() ? "" : c.args.back());
    }
}

TEST(CommandLine, RejectsWhatCannotWork) {
    // Besides unknown options and missing values, the list holds options without their partner:
    // --headless needs --script, while --script, --shots and --frame-limit are refused without
    // --headless. --smoke-test and --scale are refused with it. "2x" and "1.5" start with a valid
    // digit, so they show that the whole text must be a number. A frame limit of 0 cannot be asked
    // for, although 0 is what the field holds when the option is absent.
    const std::vector<std::vector<const char*>> bad = {
        {"--fast"},          {"--data"},           {"--headless"},         {"--script", "a"},
        {"--smoke-test", "0"}, {"--smoke-test", "x"}, {"--headless", "--script", "a", "--smoke-test", "5"},
        {"--shots", "d"},    {"--data", ""},
        {"--seed", "-1"},    {"--seed", "x"},      {"--seed", "2147483648"}, {"--seed"},
        {"--record"},
        {"--scale"},         {"--scale", "9"},     {"--scale", "-1"},      {"--scale", "2x"},
        {"--scale", "1.5"},  {"--headless", "--script", "a", "--scale", "2"},
        {"--frame-limit", "1000"}, {"--headless", "--script", "a", "--frame-limit", "0"},
    };
    for (const auto& args : bad) {
        // Fresh for each list, so that an error text left by an earlier one cannot satisfy the
        // check below.
        CommandLine options;
        std::string error;
        EXPECT_FALSE(parse(args, options, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
