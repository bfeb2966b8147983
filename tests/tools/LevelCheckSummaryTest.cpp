// How many runs of one level make one line of the level-check report.
#include <gtest/gtest.h>

#include <set>

#include "level_check_run.h"

namespace {

using levelcheck::Ending;
using levelcheck::LevelCheckResult;
using levelcheck::PlayerKind;

// Builds one result from its ending: a run counts as won exactly when its ending is None. The
// score is ten times the turns, so a median score can be checked from the median turns, as 20
// turns give 200.
LevelCheckResult run(int level, int mode, PlayerKind player, Ending ending, int turns, int percent) {
    LevelCheckResult r;
    r.level = level;
    r.mode = mode;
    r.player = player;
    r.won = ending == Ending::None;
    r.ending = ending;
    r.turns = turns;
    r.score = turns * 10;
    r.indicatorPercent = percent;
    return r;
}

TEST(LevelCheckSummaryTest, OneLinePerLevelModeAndPlayerWithMediansOfTheWonRuns) {
    // Eight runs make three groups: four of level 0 by Solver, three of level 0 by Casual, one of
    // level 3 in mode 1.
    const std::vector<LevelCheckResult> results = {
        run(0, 0, PlayerKind::Solver, Ending::None, 10, 80),
        run(0, 0, PlayerKind::Solver, Ending::None, 30, 60),
        run(0, 0, PlayerKind::Solver, Ending::None, 20, 70),
        run(0, 0, PlayerKind::Solver, Ending::NoMoves, 200, 5),  // a lost run does not count in the medians
        run(0, 0, PlayerKind::Casual, Ending::OutOfIndicator, 40, 0),
        run(0, 0, PlayerKind::Casual, Ending::TurnCap, 300, 50),
        run(0, 0, PlayerKind::Casual, Ending::OutOfIndicator, 60, 0),
        run(3, 1, PlayerKind::Solver, Ending::None, 12, 90),
    };
    const auto lines = levelcheck::summarise(results);
    ASSERT_EQ(lines.size(), 3u);

    const auto& solver = lines[0];
    EXPECT_EQ(solver.player, PlayerKind::Solver);
    EXPECT_EQ(solver.runs, 4);
    EXPECT_EQ(solver.won, 3);
    // The won runs took 10, 30 and 20 turns; sorted, the middle is 20. They are listed out of
    // order, so taking the second as it stands would give 30.
    EXPECT_EQ(solver.medianTurns, 20);
    EXPECT_EQ(solver.medianScore, 200);
    EXPECT_EQ(solver.medianIndicator, 70);
    EXPECT_EQ(solver.noMoves, 1);

    // Nothing won: the medians are of every run, and each ending is counted.
    const auto& casual = lines[1];
    EXPECT_EQ(casual.player, PlayerKind::Casual);
    EXPECT_EQ(casual.won, 0);
    // Sorted, the turns are 40, 60 and 300, so the run that hit the turn cap counts here too.
    EXPECT_EQ(casual.medianTurns, 60);
    EXPECT_EQ(casual.outOfIndicator, 2);
    EXPECT_EQ(casual.turnCap, 1);
    EXPECT_EQ(casual.noMoves, 0);

    EXPECT_EQ(lines[2].level, 3);
    EXPECT_EQ(lines[2].mode, 1);
}

TEST(LevelCheckSummaryTest, EveryRunOfALevelDealsDifferently) {
    std::set<uint32_t> seeds;
    for (int level = 0; level < 48; ++level)
        for (int run = 0; run < 20; ++run) seeds.insert(levelcheck::dealSeed(level, run));
    // The set drops duplicates, so it reaches 960 only if no two pairs of level and run share a
    // seed.
    EXPECT_EQ(seeds.size(), 48u * 20u);
}

}  // namespace
