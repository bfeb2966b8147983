// Checks the configuration the asset generator wrote into the data folder: it
// must read back exactly as its hand-edited source, and every level must be
// one the game can build.
#include "config/ConfigFile.h"
#include "config/FileBytes.h"
#include "config/GameParameters.h"
#include "config/SettingsRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Both macros come from the build: one names the folder with the generated data, the other the
// source tree with the readable text.
const std::filesystem::path kGenerated = std::filesystem::path(PIVOLTA_TEST_DATA) / "pivolta.cfg";
const std::filesystem::path kSource = std::filesystem::path(PIVOLTA_SOURCE_DIR) / "data" / "pivolta.cfg.txt";

// Holds the generated configuration, unscrambled and parsed, for each test. When SetUp fails an
// ASSERT, GoogleTest skips the test body, so the tests may rely on a complete parse.
class GeneratedConfig : public testing::Test {
protected:
    void SetUp() override {
        std::vector<uint8_t> scrambled;
        ASSERT_TRUE(readFileBytes(kGenerated, scrambled)) << kGenerated << " is missing: build the assets";
        // XOR with the same key undoes itself, so the routine that scrambles the file also makes
        // it readable.
        const std::vector<uint8_t> plain = scrambleConfigBytes(scrambled);
        // The bytes carry no closing zero, so the view needs the explicit length.
        ASSERT_EQ(config.parse(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size())),
                  ConfigFile::ParseComplete);
    }

    int32_t levelInt(int level, const std::string& field) const {
        // The default -9999 marks a missing field and fails the checks that ask for zero or more.
        // Dots in the field name reach into nested sections, as in mode0.Level3.Indicator.Pos.
        return config.getInt("mode0.Level" + std::to_string(level) + "." + field, -9999);
    }

    ConfigFile config;
};

TEST_F(GeneratedConfig, ReadsBackAsItsSource) {
    std::vector<uint8_t> text;
    ASSERT_TRUE(readFileBytes(kSource, text));
    ConfigFile source;
    ASSERT_EQ(source.parse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size())),
              ConfigFile::ParseComplete);
    // This compares the stored texts, not the numbers: 0x40 in one file and 64 in the other would
    // count as a difference.
    EXPECT_EQ(config.entries(), source.entries());
}

TEST_F(GeneratedConfig, GameParametersAreTheIntendedOnes) {
    GameParameters parameters;
    SettingsRecord settings;
    settings.setDefaults();
    loadGameParameters(config, parameters, settings);
    EXPECT_EQ(settings.physics, 1);
    EXPECT_EQ(parameters.indicatorBase, 10);
    EXPECT_EQ(parameters.indicatorBonus, 1000);
    EXPECT_EQ(parameters.catchlightTime, 6000);
    EXPECT_EQ(parameters.catchlightDelay, 3);
    for (int mode = 0; mode < kModeCount; ++mode) {
        EXPECT_EQ(parameters.numPhotos[mode], 50);
        EXPECT_GE(parameters.numLevels[mode], 40);
        EXPECT_EQ(parameters.startingLevel[mode], 0);
        EXPECT_EQ(parameters.continueLevel[mode], -1);  // the last level completes the game
    }
    // The assertion guards the loop below, which indexes the tip lists up to tipCount.
    ASSERT_GE(parameters.tipCount, 8);
    for (int i = 0; i < parameters.tipCount; ++i) {
        EXPECT_GT(parameters.tipTime[i], 0) << i;
        EXPECT_GT(parameters.tipNumClicks[i], 0) << i;
        EXPECT_GT(parameters.tipLifeTime[i], 0) << i;
        EXPECT_FALSE(parameters.tipMsg[i].empty()) << i;
        // Known escapes are resolved on reading, while an unknown one keeps its backslash and is
        // caught here.
        EXPECT_EQ(parameters.tipMsg[i].find('\\'), std::string::npos) << "unresolved escape in tip " << i;
    }
}

TEST_F(GeneratedConfig, EveryLevelCanBeBuilt) {
    const int levels = config.getInt("mode0.NumLevels", 0);
    ASSERT_GE(levels, 40);
    // Starts at the smallest allowed size, so the first level passes the growth check with any
    // valid size.
    int previousSize = 6;
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        const int size = levelInt(level, "Size");
        // Asserted, not just expected, because the cell count below depends on it.
        ASSERT_TRUE(size == 6 || size == 9 || size == 12);
        EXPECT_GE(size, previousSize) << "boards grow from 6 to 9 to 12";
        previousSize = size;
        const int colours = levelInt(level, "NumColors");
        EXPECT_TRUE(colours >= 2 && colours <= 4);

        const auto cells = config.getIntList("mode0.Level" + std::to_string(level) + ".Field", ' ');
        // One value per cell of a square board: 36 for size 6, 81 for size 9 and 144 for size 12.
        ASSERT_EQ(cells.size(), size_t(size * size));
        int active = 0, total = 0;
        for (int32_t value : cells) {
            ASSERT_TRUE(value >= 0 && value <= 3);
            active += value > 0;
            // A cell of 2 adds 4 and a cell of 3 adds 8. A cell of 1 is active but adds nothing,
            // and without the condition an empty cell would take 4 away.
            if (value > 1) total += 4 * value - 4;
        }
        EXPECT_GT(total, 0) << "a level without layers would end at once";
        // Strictly fewer, so at least one active cell is left over.
        EXPECT_LT(levelInt(level, "NumBows"), active);

        for (const char* field : {"Indicator.Pos", "StrategyIndicator.Pos"}) {
            const int pos = levelInt(level, field);
            EXPECT_TRUE(pos > 0 && pos <= 1000) << field;
        }
        for (const char* field : {"Indicator.Inc", "Indicator.Dec", "Indicator.Time", "StrategyIndicator.Inc",
                                  "StrategyIndicator.Dec", "StrategyIndicator.Click"})
            EXPECT_GT(levelInt(level, field), 0) << field;
        // Unlike the fields above, a multiplier may be 0.
        EXPECT_GE(levelInt(level, "Indicator.Mult"), 0);
        EXPECT_GE(levelInt(level, "StrategyIndicator.Mult"), 0);
    }
}

TEST_F(GeneratedConfig, EarlyLevelsAreGentlerThanLateOnes) {
    const int last = config.getInt("mode0.NumLevels", 0) - 1;
    // With a single level the comparisons below would set level 0 against itself.
    ASSERT_GT(last, 0);
    EXPECT_EQ(levelInt(0, "NumColors"), 2);
    EXPECT_EQ(levelInt(last, "NumColors"), 4);
    EXPECT_GT(levelInt(0, "Indicator.Pos"), levelInt(last, "Indicator.Pos"));
    EXPECT_LT(levelInt(0, "Indicator.Dec"), levelInt(last, "Indicator.Dec"));
    EXPECT_GT(levelInt(0, "StrategyIndicator.Pos"), levelInt(last, "StrategyIndicator.Pos"));
    EXPECT_LT(levelInt(0, "StrategyIndicator.Dec"), levelInt(last, "StrategyIndicator.Dec"));
}

}  // namespace
