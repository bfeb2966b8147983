// The robots' look-ahead and choices on small hand-made boards.
#include <gtest/gtest.h>

#include "game/rules/RuleTurn.h"
#include "level_check_players.h"
#include "level_check_trial.h"

namespace {

using levelcheck::PlayerKind;
using levelcheck::Turn;

// "TRBL/tlrb" tokens on the bottom row of a 6x6 board whose other rows are
// holes, so no refill can bring luck.
RuleBoard bottomRow(std::initializer_list<const char*> tokens) {
    RuleBoard board;
    board.size = 6;
    board.colours.reset(3);
    for (int c = 0; c < 6; ++c) board.at(5, c).active = 1;
    int c = 0;
    for (const char* token : tokens) {
        RuleCell& cell = board.at(5, c++);
        for (int p = 0; p < 4; ++p) {
            cell.colour[p] = int8_t(token[p] - '0');
            cell.layers[p] = int8_t(token[5 + p] - '0');
        }
    }
    return board;
}

// Only the anticlockwise turn of (5,1) brings its top's colour 1 to the left,
// next to the three of (5,0): a group of four that peels the layer under
// (5,0)'s right. Clockwise brings colour 3 there instead.
RuleBoard onePeelingTurn() { return bottomRow({"0111/0100", "1232/0000"}); }

TEST(LevelCheckTrialTest, ATrialPlaysTheTurnItIsGiven) {
    struct Case {
        int direction;
        int peeled;
        int removed;
    };
    for (const Case& c : {Case{kAnticlockwise, 1, 4}, Case{kClockwise, 0, 0}}) {
        RuleBoard board = onePeelingTurn();
        Random random(4);
        const auto outcome = levelcheck::playTurn(board, Turn{5, 1, c.direction}, random, 3);
        EXPECT_EQ(outcome.layersPeeled, c.peeled) << c.direction;
        EXPECT_GE(outcome.trianglesRemoved, c.removed) << "refills may add more";
        EXPECT_TRUE(outcome.cleared == (c.peeled == 1)) << "the only layer gone clears the level";
    }
}

TEST(LevelCheckPlayersTest, SolverTakesTheTurnThatPeels) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        auto solver = levelcheck::makePlayer(PlayerKind::Solver, seed);
        const RuleBoard board = onePeelingTurn();
        const auto turn = solver->chooseTurn({board, 100, 3});
        ASSERT_TRUE(turn);
        EXPECT_EQ(turn->row, 5);
        EXPECT_EQ(turn->column, 1);
        EXPECT_EQ(turn->direction, kAnticlockwise);
    }
}

TEST(LevelCheckPlayersTest, PlayersTurnOnlyCellsThatCanChange) {
    // A board of one-coloured cells cannot change by turning: nobody turns.
    RuleBoard still = bottomRow({"1111/0000", "2222/0000"});
    for (PlayerKind kind : {PlayerKind::Solver, PlayerKind::Casual}) {
        auto player = levelcheck::makePlayer(kind, 9);
        EXPECT_FALSE(player->chooseTurn({still, 50, 3})) << levelcheck::playerName(kind);
    }
}

TEST(LevelCheckPlayersTest, CasualPlayerFindsThePeelMostOfTheTime) {
    int found = 0;
    constexpr int kTries = 40;
    for (uint32_t seed = 0; seed < kTries; ++seed) {
        auto casual = levelcheck::makePlayer(PlayerKind::Casual, seed);
        const RuleBoard board = onePeelingTurn();
        const auto turn = casual->chooseTurn({board, 100, 3});
        ASSERT_TRUE(turn);
        found += turn->column == 1 && turn->direction == kAnticlockwise;
    }
    // It notices about half the turns and follows a whim now and then: it
    // finds the peel often, but not always.
    EXPECT_GT(found, kTries / 3);
    EXPECT_LT(found, kTries);
}

}  // namespace
