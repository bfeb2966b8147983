/*
 * Plays whole levels with the level-check robot on a real GameScreen and checks the result it
 * reports. The fixture loads the generated data folder, then parses small hand-written levels over
 * it, so the tests choose the board while the other game data stays as loaded. Each play goes
 * through playLevel, and expectConsistent compares the returned result with the screen the play
 * ran on. Tests that need other levels reload the data or parse their own text before playing. The
 * last test works without a GameScreen and asks runPlan to handle an empty folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/GameScreen.h"
#include "game/LevelDefinition.h"
#include "gfx/SpriteList.h"
#include "level_check_bot.h"
#include "level_check_run.h"

namespace {

using levelcheck::LevelCheckOptions;
using levelcheck::LevelCheckResult;

// Level 0: a plain 6x6 board with three colours; level 1: four colours and a
// hole in a corner.
std::string smallLevels() {
    auto field = [](int first) {
        std::string text = "[";
        // Only the first of the 36 cells differs: field(1) gives a plain board, field(0) a hole at
        // row 0, column 0. The space after each number keeps the values apart.
        for (int i = 0; i < 36; ++i) text += std::to_string(i == 0 ? first : 1) + " ";
        return text + "]";
    };
    // Both bars are written into each level because the tests play the same levels in strategy and
    // in arcade mode.
    const std::string indicators =
        " Indicator = { Pos = 800 Inc = 80 Dec = 4 Mult = 20 Time = 1 }"
        " StrategyIndicator = { Pos = 900 Inc = 60 Dec = 12 Mult = 15 Click = 1 }";
    return "mode0 = {\n Level0 = { NumColors = 3 Size = 6 NumBows = 0 Field = " + field(1) + indicators +
           " }\n Level1 = { NumColors = 4 Size = 6 NumBows = 0 Field = " + field(0) + indicators + " }\n}\n";
}

class LevelCheckBotTest : public ::testing::Test {
protected:
    std::filesystem::path data = PIVOLTA_TEST_DATA;
    SettingsRecord settings{};
    SpriteList sprites{4000};
    // Declared after settings and sprites, so it is destroyed before the objects it was handed.
    std::unique_ptr<GameScreen> screen;

    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test meets a null screen.
        if (!std::filesystem::exists(data / "pivolta.cfg")) GTEST_SKIP() << "no generated data folder";
        settings.setDefaults();
        GameScreenLinks links;
        links.settings = &settings;
        screen = std::make_unique<GameScreen>(links, 99);
        ASSERT_TRUE(screen->loadGameParameters(data));
        ASSERT_TRUE(screen->registerSprites(sprites));
        // Must follow loadGameParameters: loading again brings the shipped levels back, as the
        // turn cap test relies on.
        screen->config().parse(smallLevels());
        for (int mode = 0; mode < 2; ++mode) {
            // The parsed text carries no level count, so it is set by hand to match Level0 and
            // Level1.
            screen->parameters().numLevels[mode] = 2;
            screen->parameters().startingLevel[mode] = 0;
            screen->parameters().continueLevel[mode] = -1;
        }
    }
};

using levelcheck::Ending;
using levelcheck::PlayerKind;

LevelCheckOptions optionsFor(int turnCap, int pace, PlayerKind player = PlayerKind::Solver) {
    LevelCheckOptions options;
    options.turnCap = turnCap;
    options.pace = pace;
    options.player = player;
    return options;
}

// Compares the score with the screen's current one, so call it before the same screen plays
// anything else.
void expectConsistent(const LevelCheckResult& r, const GameScreen& screen, int mode, int level, int cap) {
    EXPECT_EQ(r.mode, mode);
    EXPECT_EQ(r.level, level);
    EXPECT_GE(r.turns, 0);
    EXPECT_LE(r.turns, cap);
    // Holds in both directions: a win has no ending reason, and every loss must name one.
    EXPECT_EQ(r.won, r.ending == Ending::None);
    if (r.ending == Ending::TurnCap) {
        EXPECT_EQ(r.turns, cap);
    }
    // Every click of the run is kept for its replay, in frame order.
    EXPECT_EQ(int(r.clicks.size()), r.turns);
    // Strictly increasing, so two clicks may not share a frame. Starting at 1 lets an empty or
    // single-click list pass.
    for (size_t i = 1; i < r.clicks.size(); ++i) EXPECT_GT(r.clicks[i].frame, r.clicks[i - 1].frame);
    EXPECT_EQ(r.score, screen.score());
    EXPECT_GE(r.score, 0);
    // Finishing a level takes turns and every removal scores.
    if (r.won) {
        EXPECT_GT(r.turns, 0);
        EXPECT_GT(r.score, 0);
    }
}

TEST_F(LevelCheckBotTest, BothPlayersPlaySmallLevelsOfBothModesToAnEnd) {
    // Two players, two modes and two levels make eight plays on one screen, so this also shows
    // that a play can follow a finished one.
    for (PlayerKind player : {PlayerKind::Solver, PlayerKind::Casual})
    for (int mode : {kStrategyMode, kArcadeMode})
        for (int level : {0, 1}) {
            SCOPED_TRACE(testing::Message() << levelcheck::playerName(player) << " mode " << mode << " level " << level);
            const LevelCheckOptions options = optionsFor(200, 5, player);
            const LevelCheckResult r = levelcheck::playLevel(*screen, mode, level, options);
            expectConsistent(r, *screen, mode, level, options.turnCap);
            // A bot that never turns anything has not played at all.
            EXPECT_GT(r.turns, 0);
            // A loss that the cap did not cause must come from the game itself, so the screen has
            // to rest in one of its own end states.
            if (!r.won && r.ending != Ending::TurnCap) {
                EXPECT_TRUE(screen->isState(GameState::NoMoreMoves) || screen->isState(GameState::TimeUp) ||
                            screen->isState(GameState::OutOfClicks) || screen->isState(GameState::GameOver));
            }
        }
}

TEST_F(LevelCheckBotTest, TurnCapStopsThePlayAndCountsAsNotWon) {
    // The small levels fall in one turn; a shipped level with many layers does not.
    ASSERT_TRUE(screen->loadGameParameters(data));
    // Read after the reload, so it is the last shipped level and not the last small one. With no
    // levels it would be -1, which the next check stops.
    const int level = screen->parameters().numLevels[kStrategyMode] - 1;
    ASSERT_GE(level, 0);
    const LevelCheckOptions options = optionsFor(1, 5);
    const LevelCheckResult r = levelcheck::playLevel(*screen, kStrategyMode, level, options);
    expectConsistent(r, *screen, kStrategyMode, level, 1);
    EXPECT_EQ(r.turns, 1);
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.ending, Ending::TurnCap);
}

TEST_F(LevelCheckBotTest, SameSeedPlaysTheSameGame) {
    const LevelCheckOptions options = optionsFor(150, 5, PlayerKind::Casual);
    const LevelCheckResult first = levelcheck::playLevel(*screen, kArcadeMode, 0, options);
    GameScreenLinks links;
    links.settings = &settings;
    // A second screen with the fixture's seed, 99, and the same small levels. The first screen has
    // already used up random numbers in its play, so replaying on it would not be a fair
    // comparison.
    GameScreen again(links, 99);
    ASSERT_TRUE(again.loadGameParameters(data));
    SpriteList moreSprites{4000};
    ASSERT_TRUE(again.registerSprites(moreSprites));
    again.config().parse(smallLevels());
    again.parameters().numLevels[kArcadeMode] = 2;
    again.parameters().continueLevel[kArcadeMode] = -1;
    const LevelCheckResult second = levelcheck::playLevel(again, kArcadeMode, 0, options);
    EXPECT_EQ(first.won, second.won);
    EXPECT_EQ(first.turns, second.turns);
    EXPECT_EQ(first.score, second.score);
    // Has to stop the test on a mismatch, because the loop below indexes both lists by the length
    // of the first.
    ASSERT_EQ(first.clicks.size(), second.clicks.size());
    for (size_t i = 0; i < first.clicks.size(); ++i) {
        EXPECT_EQ(first.clicks[i].frame, second.clicks[i].frame);
        EXPECT_EQ(first.clicks[i].x, second.clicks[i].x);
        EXPECT_EQ(first.clicks[i].right, second.clicks[i].right);
    }
}

// A level framed all over whose bar holds three turns and is never refilled:
// the robot must lose it the way a player would, not play on with an empty bar.
std::string starvedLevel(const std::string& indicators) {
    std::string field = "[";
    // Value 2 frames a cell on all four sides, which gives the 36 * 4 = 144 layers the test
    // expects at the start.
    for (int i = 0; i < 36; ++i) field += "2 ";
    return "mode0 = {\n Level0 = { NumColors = 4 Size = 6 NumBows = -1 Field = " + field + "]" + indicators +
           " }\n}\n";
}

TEST_F(LevelCheckBotTest, AnEmptyBarEndsTheLevelInBothModes) {
    struct Case {
        int mode;
        const char* indicators;
        Ending ending;
        int mostTurns;
    };
    // In each case only the bar of the mode being played is starved, and the other is well filled,
    // so reading the wrong bar would show. In strategy the bar goes 36, 24, 12, 0 at 12 a turn,
    // and with Inc and Mult at 0 nothing refills it: three turns at most.
    const Case cases[] = {
        {kStrategyMode,
         " Indicator = { Pos = 800 Inc = 80 Dec = 4 Mult = 20 Time = 10 }"
         " StrategyIndicator = { Pos = 36 Inc = 0 Dec = 12 Mult = 0 Click = 1 }",
         Ending::OutOfIndicator, 3},
        {kArcadeMode,
         " Indicator = { Pos = 36 Inc = 0 Dec = 12 Mult = 0 Time = 1 }"
         " StrategyIndicator = { Pos = 900 Inc = 60 Dec = 12 Mult = 15 Click = 1 }",
         Ending::OutOfIndicator, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        screen->config().parse(starvedLevel(c.indicators));
        // The starved text defines Level0 alone, so the fixture's count of two no longer fits.
        screen->parameters().numLevels[c.mode] = 1;
        const LevelCheckResult r = levelcheck::playLevel(*screen, c.mode, 0, optionsFor(200, 5));
        EXPECT_FALSE(r.won);
        EXPECT_EQ(r.ending, c.ending);
        EXPECT_EQ(r.indicatorPercent, 0);
        EXPECT_LE(r.turns, c.mostTurns);
        EXPECT_GT(r.layersLeft, 0);
        EXPECT_EQ(r.layersAtStart, 36 * 4);
    }
}

TEST(LevelCheckAllLevels, MissingConfigurationIsAnError) {
    const auto folder = std::filesystem::temp_directory_path() / "pivolta-levelcheck-empty";
    // The folder name is fixed, so files left by an interrupted run are cleared first; a stray
    // configuration there would defeat the test.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    levelcheck::CheckPlan plan;
    // The plan names a mode and a player, so the failure cannot be put down to an empty plan.
    plan.modes = {kStrategyMode};
    plan.players = {PlayerKind::Solver};
    EXPECT_FALSE(levelcheck::runPlan(folder, plan).has_value());
    std::filesystem::remove_all(folder);
}

}  // namespace
