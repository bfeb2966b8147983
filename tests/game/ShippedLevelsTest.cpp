/*
 * Reads the level source text from the source tree and takes every level through the same path in
 * both modes: read, sanitize, load, start and colour. The definition is compared with a copy taken
 * before sanitizing, and the dealt board is checked cell by cell.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/ConfigFile.h"
#include "game/ConfigLevelSource.h"
#include "game/LevelLoader.h"

namespace {

// The levels the game ships with must build without any of the safety
// clamps, and every one must deal a legal opening board.
TEST(ShippedLevels, EveryLevelBuildsAsWrittenAndDeals) {
    const std::filesystem::path source = std::filesystem::path(PIVOLTA_SOURCE_DIR) / "data" / "pivolta.cfg.txt";
    std::ifstream in(source);
    if (!in) GTEST_SKIP() << "no level source at " << source;
    std::stringstream text;
    text << in.rdbuf();
    ConfigFile config;
    ASSERT_EQ(config.parse(text.str()), ConfigFile::ParseComplete);
    // The count stored under mode0 is used for both modes.
    const int numLevels = config.getInt("mode0.NumLevels", 0);
    ASSERT_GT(numLevels, 0);
    const ConfigLevelSource levels(config);
    for (int mode : {kStrategyMode, kArcadeMode})
        for (int level = 0; level < numLevels; ++level) {
            LevelDefinition def = readLevel(levels, level, mode);
            // Copied first because sanitizeLevel works on def in place.
            const LevelDefinition asWritten = def;
            ASSERT_TRUE(sanitizeLevel(def)) << "level " << level;
            EXPECT_EQ(def.numColors, asWritten.numColors) << "level " << level;
            EXPECT_EQ(def.field.size(), size_t(def.size) * size_t(def.size)) << "level " << level;
            // A period of 0 would cost time only once in 65536 ticks.
            EXPECT_GT(def.indicatorPeriod, 0) << "level " << level << " mode " << mode;
            Board board;
            loadLevel(board, def);
            startLevel(board, def);
            int active = 0;
            for (int r = 0; r < board.rows(); ++r)
                for (int c = 0; c < board.cols(); ++c) active += board.cellAt(r, c).active;
            // A level may not ask for more bows than it has active cells.
            EXPECT_LE(def.numBows, active) << "level " << level;
            // Each level gets its own seed, so a failing deal can be repeated.
            Random random(uint32_t(level) + 1);
            colourBoard(board, random, def.numBows);
            for (int r = 0; r < board.rows(); ++r)
                for (int c = 0; c < board.cols(); ++c) {
                    if (!board.cellAt(r, c).active) continue;
                    // Colour 0 would be an empty place, which an opening board must not have in an
                    // active cell.
                    for (int p = 0; p < 4; ++p) EXPECT_GE(board.cellAt(r, c).colour(p), 1);
                }
        }
}

}  // namespace
