/*
 * Checks how configuration keys become the parameters and settings the game runs on. The fixture
 * parses a text, resets the settings and calls loadGameParameters, and the tests then look at
 * defaults, lower limits, narrowing and the clamping of level progress. A second group goes
 * through loadGameConfiguration, which first has to find and unscramble the file in a data folder.
 */
#include "config/ConfigFile.h"
#include "config/GameParameters.h"
#include "config/SettingsRecord.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class GameParametersLoad : public testing::Test {
protected:
    void load(const std::string& text) {
        config.parse(text);
        settings.setDefaults();
        // A value that none of the texts sets, so a test that reads physics also shows that the
        // load overwrote it, even when the key is absent.
        settings.physics = 0x77;  // whatever an old save held
        loadGameParameters(config, parameters, settings);
    }
    ConfigFile config;
    GameParameters parameters;
    SettingsRecord settings;
};

TEST_F(GameParametersLoad, ReadsEveryKeyIntoBothModes) {
    // In this raw string the \n in the tip messages is a backslash and an n. It becomes a line
    // break when the message is read, which is why the expected text further down has a real one.
    load(R"(physics = 1
IndicatorBase = 10
IndicatorBonus = 0x3E8
CatchlightTime = 4500
CatchlightDelay = 3
mode0 = { NumPhotos = 50 NumLevels = 30 StartingLevel = 2 ContinueLevel = -1 }
Tips = {
  Count = 2
  Tip0 = { Time = 9000 NumClicks = 3 LifeTime = 6000 Msg = "Turn a cell.\nMatch four." }
  Tip1 = { Time = 12000 NumClicks = 8 LifeTime = 7000 Msg = "Peel the rings." }
}
)");
    EXPECT_EQ(settings.physics, 1);
    // The file has a mode0 section and no other, yet its numbers must arrive in each mode.
    for (int mode = 0; mode < kModeCount; ++mode) {
        EXPECT_EQ(parameters.numPhotos[mode], 50);
        EXPECT_EQ(parameters.numLevels[mode], 30);
        EXPECT_EQ(parameters.startingLevel[mode], 2);
        EXPECT_EQ(parameters.continueLevel[mode], -1);
    }
    EXPECT_EQ(parameters.indicatorBase, 10);
    EXPECT_EQ(parameters.indicatorBonus, 1000);
    EXPECT_EQ(parameters.catchlightTime, 4500);
    // The interval has no key in this text; it starts out equal to the catchlight time.
    EXPECT_EQ(parameters.catchlightInterval, 4500);
    EXPECT_EQ(parameters.catchlightDelay, 3);
    ASSERT_EQ(parameters.tipCount, 2);
    EXPECT_EQ(parameters.tipTime, (std::vector<int32_t>{9000, 12000}));
    EXPECT_EQ(parameters.tipNumClicks, (std::vector<int16_t>{3, 8}));
    EXPECT_EQ(parameters.tipLifeTime, (std::vector<int32_t>{6000, 7000}));
    EXPECT_EQ(parameters.tipMsg, (std::vector<std::string>{"Turn a cell.\nMatch four.", "Peel the rings."}));
}

TEST_F(GameParametersLoad, EmptyFileGivesZerosAndSafeDivisors) {
    // Absent keys read as 0, and lower limits are applied afterwards: 1000 for the catchlight
    // time, 1 for the two numbers used as divisors.
    load("");
    EXPECT_EQ(settings.physics, 0);
    EXPECT_EQ(parameters.numLevels[0], 0);
    EXPECT_EQ(parameters.continueLevel[1], 0);
    EXPECT_EQ(parameters.indicatorBonus, 0);
    EXPECT_EQ(parameters.catchlightTime, 1000);
    EXPECT_EQ(parameters.catchlightInterval, 1000);
    EXPECT_EQ(parameters.indicatorBase, 1);  // the indicator divides by it
    EXPECT_EQ(parameters.numPhotos[0], 1);   // the photo number is a remainder by it
    EXPECT_EQ(parameters.tipCount, 0);
    EXPECT_TRUE(parameters.tipMsg.empty());
}

TEST_F(GameParametersLoad, CatchlightTimeBelowOneSecondIsRaised) {
    load("CatchlightTime = 999\n");
    EXPECT_EQ(parameters.catchlightTime, 1000);
    EXPECT_EQ(parameters.catchlightInterval, 1000);
}

TEST_F(GameParametersLoad, NarrowFieldsKeepTheLowBits) {
    // The values are read as 32-bit numbers and then cut to the width of their field: 257 - 256 =
    // 1 in eight bits, 65566 - 65536 = 30 and 65537 - 65536 = 1 in sixteen.
    load("physics = 257\nmode0 = { NumLevels = 65566 }\nTips = { Count = 1 Tip0 = { NumClicks = 65537 } }\n");
    EXPECT_EQ(settings.physics, 1);
    EXPECT_EQ(parameters.numLevels[1], 30);
    EXPECT_EQ(parameters.tipNumClicks[0], 1);
}

TEST_F(GameParametersLoad, TipCountDecidesHowManyTips) {
    // Tip0 and Tip2 are absent but lie below Count, so they take up places with zeros and empty
    // messages. This keeps the tip lists equally long, and one index fits them all.
    load("Tips = { Count = 3 Tip1 = { Time = 5 Msg = \"only this one\" } }\n");
    ASSERT_EQ(parameters.tipCount, 3);
    EXPECT_EQ(parameters.tipTime, (std::vector<int32_t>{0, 5, 0}));
    EXPECT_EQ(parameters.tipMsg, (std::vector<std::string>{"", "only this one", ""}));

    // The second load reuses the same parameters, so the three tips from before must be gone. A
    // negative count is treated as 0.
    load("Tips = { Count = -4 Tip0 = { Time = 5 } }\n");
    EXPECT_EQ(parameters.tipCount, 0);
    EXPECT_TRUE(parameters.tipTime.empty());
    EXPECT_TRUE(parameters.tipNumClicks.empty());
}

// The settings record does not know how many levels there are; the
// configuration does. Progress beyond the last level (a damaged save, or a
// file from a longer level set) would show "Level 30001/48" and deal an empty
// board, so it is clamped to the levels that exist, with -1 still "none".
TEST_F(GameParametersLoad, LevelProgressIsClampedToTheLevelsThatExist) {
    struct Case {
        int16_t stored;
        int16_t levels;  // NumLevels in the file; 0 when the file has none
        int16_t expected;
    };
    // Levels count from 0, so with 48 levels the last index is 47 and a stored 48 becomes 47.
    // Values below -1 rise to -1.
    const Case cases[] = {
        {30000, 48, 47}, {48, 48, 47}, {47, 48, 47}, {5, 48, 5},   {0, 48, 0},
        {-1, 48, -1},    {-300, 48, -1}, {-32768, 48, -1}, {9, 3, 2},
        // Without a level count there is nothing to clamp to: the player's progress stays.
        {30000, 0, 30000}, {-5, 0, -5},
    };
    for (const Case& c : cases) {
        // An empty text leaves NumLevels at 0, which turns the clamping off.
        config.parse(c.levels > 0 ? "mode0 = { NumLevels = " + std::to_string(c.levels) + " }\n" : "");
        settings.setDefaults();
        for (int mode = 0; mode < kModeCount; ++mode) settings.maxLevel[mode] = settings.currentLevel[mode] = c.stored;
        // The name is a bystander: clamping the progress must not disturb the rest of the record.
        std::strcpy(settings.playerName, "Grace");
        loadGameParameters(config, parameters, settings);
        for (int mode = 0; mode < kModeCount; ++mode) {
            EXPECT_EQ(settings.maxLevel[mode], c.expected) << c.stored << " of " << c.levels << ", mode " << mode;
            EXPECT_EQ(settings.currentLevel[mode], c.expected) << c.stored << " of " << c.levels << ", mode " << mode;
        }
        EXPECT_STREQ(settings.playerName, "Grace");
    }
}

}  // namespace


namespace {

TEST(GameConfigurationLoad, ReadsTheScrambledFileFromTheDataFolder) {
    TempFolder data;
    const std::string text = "IndicatorBase = 12\nmode0 = { NumLevels = 3 }\n";
    // Scrambled with the default start value, the one loadGameConfiguration expects.
    data.writeBytes("pivolta.cfg", scrambleConfigBytes(std::vector<uint8_t>(text.begin(), text.end())));
    ConfigFile config;
    GameParameters parameters;
    SettingsRecord settings;
    settings.setDefaults();
    ASSERT_TRUE(loadGameConfiguration(data.path(), config, parameters, settings));
    EXPECT_EQ(parameters.indicatorBase, 12);
    EXPECT_EQ(parameters.numLevels[1], 3);
    EXPECT_EQ(config.getInt("mode0.NumLevels", 0), 3);  // kept for the level keys
}

TEST(GameConfigurationLoad, MissingOrEmptyFileFailsWithoutTouchingTheParameters) {
    TempFolder data;
    ConfigFile config;
    GameParameters parameters;
    // Marker values: 77 here and physics 1 below would change if a failed load still applied
    // defaults or zeros.
    parameters.indicatorBase = 77;
    SettingsRecord settings;
    settings.setDefaults();
    settings.physics = 1;
    EXPECT_FALSE(loadGameConfiguration(data.path(), config, parameters, settings));
    // The first call met no file at all; this one meets a file without bytes, and both must fail
    // alike.
    data.writeBytes("pivolta.cfg", {});
    EXPECT_FALSE(loadGameConfiguration(data.path(), config, parameters, settings));
    EXPECT_EQ(parameters.indicatorBase, 77);
    EXPECT_EQ(settings.physics, 1);
}

}  // namespace
