// The map of layers lost runs left behind: which cells a tuner should look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/GameScreen.h"
#include "game/LevelDefinition.h"
#include "gfx/SpriteList.h"
#include "level_check_bot.h"
#include "level_check_leftovers.h"

namespace {

using levelcheck::EndBoard;
using levelcheck::Ending;
using levelcheck::LevelCheckResult;
using levelcheck::PlayerKind;

LevelCheckResult run(int level, PlayerKind player, bool won) {
    LevelCheckResult r;
    r.level = level;
    r.player = player;
    r.won = won;
    r.ending = won ? Ending::None : Ending::TurnCap;
    return r;
}

// A 2x2 board (row by row): a hole, a plain cell, a frame and a ring.
EndBoard board(bool frameLeft, bool ringLeft) {
    return EndBoard{2, {0, 1, 2, 3}, {0, 0, frameLeft, ringLeft}};
}

TEST(LevelCheckLeftoversTest, CountsOnlyLostRunsPerLevelModeAndPlayer) {
    const std::vector<LevelCheckResult> results = {
        run(4, PlayerKind::Solver, true),    // a won run's board says nothing about jams
        run(4, PlayerKind::Solver, false),
        run(4, PlayerKind::Solver, false),
        run(4, PlayerKind::Casual, false),
        run(7, PlayerKind::Solver, true),    // nothing lost: no map
    };
    const std::vector<EndBoard> boards = {board(true, true), board(false, true), board(true, true),
                                          board(false, false), board(true, true)};
    const auto maps = levelcheck::leftoverMaps(results, boards);
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].player, PlayerKind::Solver);
    EXPECT_EQ(maps[0].lostRuns, 2);
    EXPECT_EQ(maps[0].stillLayered, (std::vector<int>{0, 0, 1, 2}));
    EXPECT_EQ(levelcheck::formatLeftovers(maps[0]),
              "5 strategy solver: layers left after 2 lost runs (% of them)\n"
              "     .   o\n"
              "    50 100\n");
    EXPECT_EQ(maps[1].player, PlayerKind::Casual);
    EXPECT_EQ(maps[1].lostRuns, 1);
    EXPECT_EQ(maps[1].stillLayered, (std::vector<int>{0, 0, 0, 0}));
}

TEST(LevelCheckLeftoversTest, ABoardThatDoesNotMatchTheLevelIsLeftOut) {
    const std::vector<LevelCheckResult> results = {run(0, PlayerKind::Solver, false), run(0, PlayerKind::Solver, false),
                                                   run(0, PlayerKind::Solver, false)};
    EndBoard odd{1, {2}, {1}};
    EndBoard damaged{2, {0, 1, 2, 3}, {1}};
    const auto maps = levelcheck::leftoverMaps(results, {board(true, false), odd, damaged});
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].lostRuns, 1);
    EXPECT_EQ(maps[0].stillLayered, (std::vector<int>{0, 0, 1, 0}));
}

// A 6x6 level with a hole, a frame in the top right corner and a ring near
// the bottom left; a run stopped before its first turn leaves both layered
// and nothing else, in the cells the level's field puts them.
TEST(LevelCheckLeftoversTest, AnUnplayedRunLeavesEveryLayeredCellWhereTheFieldHasIt) {
    const std::filesystem::path data = PIVOLTA_TEST_DATA;
    if (!std::filesystem::exists(data / "pivolta.cfg")) GTEST_SKIP() << "no generated data folder";
    SettingsRecord settings{};
    settings.setDefaults();
    GameScreenLinks links;
    links.settings = &settings;
    SpriteList sprites{4000};
    GameScreen screen(links, 7);
    ASSERT_TRUE(screen.loadGameParameters(data));
    ASSERT_TRUE(screen.registerSprites(sprites));
    std::vector<int> field(36, 1);
    field[5] = 2;        // row 0, column 5
    field[4 * 6 + 1] = 3;  // row 4, column 1
    field[35] = 0;       // row 5, column 5
    std::string text = "[";
    for (int v : field) text += std::to_string(v) + " ";
    screen.config().parse("mode0 = {\n Level0 = { NumColors = 3 Size = 6 NumBows = 0 Field = " + text +
                          "] Indicator = { Pos = 800 Inc = 80 Dec = 4 Mult = 20 Time = 10 }"
                          " StrategyIndicator = { Pos = 900 Inc = 60 Dec = 12 Mult = 15 Click = 1 } }\n}\n");
    screen.parameters().numLevels[kStrategyMode] = 1;
    screen.parameters().continueLevel[kStrategyMode] = -1;
    levelcheck::LevelCheckOptions options;
    options.turnCap = 0;
    const LevelCheckResult r = levelcheck::playLevel(screen, kStrategyMode, 0, options);
    ASSERT_FALSE(r.won);
    const EndBoard end = levelcheck::endBoardOf(screen, kStrategyMode, 0);
    EXPECT_EQ(end.size, 6);
    EXPECT_EQ(end.field, field);
    std::vector<unsigned char> layered(36, 0);
    layered[5] = layered[25] = 1;
    EXPECT_EQ(end.layered, layered);
    const auto maps = levelcheck::leftoverMaps({r}, {end});
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(levelcheck::formatLeftovers(maps[0]),
              "1 strategy solver: layers left after 1 lost runs (% of them)\n"
              "     o   o   o   o   o 100\n"
              "     o   o   o   o   o   o\n"
              "     o   o   o   o   o   o\n"
              "     o   o   o   o   o   o\n"
              "     o 100   o   o   o   o\n"
              "     o   o   o   o   o   .\n");
}

}  // namespace
