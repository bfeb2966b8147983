// The robots' look-ahead and choices on small hand-made boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/RuleTurn.h"
#include "level_check_endgame.h"
#include "level_check_players.h"
#include "level_check_setup.h"
#include "level_check_trial.h"
#include "level_check_unlock.h"

namespace {

using levelcheck::PlayerKind;
using levelcheck::Turn;

void fillRow(RuleBoard& board, int row, std::initializer_list<const char*> tokens) {
    int c = 0;
    for (const char* token : tokens) {
        RuleCell& cell = board.at(row, c++);
        cell.active = 1;
        for (int p = 0; p < 4; ++p) {
            cell.colour[p] = int8_t(token[p] - '0');
            cell.layers[p] = int8_t(token[5 + p] - '0');
        }
    }
}

// "TRBL/tlrb" tokens on the bottom row of a 6x6 board whose other cells are
// holes, so no refill can bring luck: an empty cell would be dealt new
// colours after the first turn, and those could match round the layers.
RuleBoard bottomRow(std::initializer_list<const char*> tokens) {
    RuleBoard board;
    board.size = 6;
    board.colours.reset(3);
    fillRow(board, 5, tokens);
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

// No single turn peels the layer under (5,0)'s right: the ones of (5,0) sit
// left and top, those of (5,1) top and right. Turning (5,0) clockwise brings
// its ones to top and right, turning (5,1) anticlockwise brings its ones to
// left and top: after both, four ones meet round the layer.
RuleBoard twoTurnPeel() { return bottomRow({"1221/0100", "1133/0000"}); }

int mostPeeledInOneTurn(const RuleBoard& board, uint32_t seed) {
    int most = 0;
    Random random(seed);
    for (int c = 0; c < board.size; ++c)
        for (int d : {kClockwise, kAnticlockwise}) {
            RuleBoard trial = board;
            most = std::max(most, levelcheck::playTurn(trial, Turn{5, c, d}, random, 3).layersPeeled);
        }
    return most;
}

// Plays up to `turns` turns that `next` chooses, stopping at the first peel,
// and answers how many layers came off.
template <class Choose>
int peeledWithin(RuleBoard& board, int turns, Random& random, Choose next) {
    for (int turn = 0; turn < turns; ++turn) {
        const std::optional<Turn> chosen = next(board);
        if (!chosen) {
            ADD_FAILURE() << "no turn at turn " << turn;
            return 0;
        }
        if (const int peeled = levelcheck::playTurn(board, *chosen, random, 3).layersPeeled) return peeled;
    }
    return 0;
}

TEST(LevelCheckEndgameTest, APairOfTurnsRoundTheLastLayerIsFound) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const RuleBoard board = twoTurnPeel();
        ASSERT_EQ(mostPeeledInOneTurn(board, seed), 0);
        Random random(seed);
        levelcheck::EndgameSearch search;
        const auto first = search.find(board, random, 3);
        ASSERT_TRUE(first);
        const bool pairStart = (first->column == 0 && first->direction == kClockwise) ||
                               (first->column == 1 && first->direction == kAnticlockwise);
        EXPECT_TRUE(pairStart) << first->column << " " << first->direction;
        // After it, one more turn peels.
        RuleBoard after = board;
        levelcheck::playTurn(after, *first, random, 3);
        EXPECT_EQ(mostPeeledInOneTurn(after, seed), 1);
        // The whole solver plays the pair too.
        auto solver = levelcheck::makePlayer(PlayerKind::Solver, seed);
        const auto turn = solver->chooseTurn({board, 100, 3});
        ASSERT_TRUE(turn);
        EXPECT_TRUE((turn->column == 0 && turn->direction == kClockwise) ||
                    (turn->column == 1 && turn->direction == kAnticlockwise));
    }
}

// No pair of turns makes a group of four anywhere on this row, so the layer
// under (5,1)'s left needs a set-up of three: (5,0) turned clockwise gathers
// its three twos at left, top and right, and (5,1) turned half round brings
// its two to the left, beside them.
RuleBoard threeTurnSetUp() { return bottomRow({"2122/0000", "1213/0001", "2231/0000"}); }

int mostPeeledInTwoTurns(const RuleBoard& board, uint32_t seed) {
    std::vector<Turn> turns;
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c)
            if (board.at(r, c).active)
                for (int d : {kClockwise, kAnticlockwise}) turns.push_back({r, c, d});
    int most = 0;
    Random random(seed);
    for (const Turn& first : turns)
        for (const Turn& second : turns) {
            RuleBoard trial = board;
            int peeled = levelcheck::playTurn(trial, first, random, 3).layersPeeled;
            peeled += levelcheck::playTurn(trial, second, random, 3).layersPeeled;
            most = std::max(most, peeled);
        }
    return most;
}

TEST(LevelCheckEndgameTest, ASetUpOfThreeTurnsIsFoundWherePairsFail) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        ASSERT_EQ(mostPeeledInTwoTurns(threeTurnSetUp(), seed), 0);
        struct Case {
            const char* who;
            bool wholeSolver;
        };
        for (const Case& c : {Case{"endgame", false}, Case{"solver", true}}) {
            SCOPED_TRACE(c.who);
            RuleBoard board = threeTurnSetUp();
            Random random(seed);
            levelcheck::EndgameSearch search;
            auto solver = levelcheck::makePlayer(PlayerKind::Solver, seed);
            const int peeled = peeledWithin(board, 3, random, [&](const RuleBoard& now) {
                return c.wholeSolver ? solver->chooseTurn({now, 100, 3}) : search.find(now, random, 3);
            });
            EXPECT_EQ(peeled, 1) << "the set-up is played out in three turns";
        }
    }
}

// The layer under (5,1)'s bottom has only its own triangle over it, and the
// bottom row has nothing below: no turning of the cells round it gathers a
// group (a pair of turns peels it only when the refills are lucky). Colours
// must first fall into (5,1) through its top, from (4,1), whose triangles fit
// only once both cells are turned to suit.
RuleBoard halfEmptyFrame() {
    RuleBoard board = bottomRow({"2211/0000", "0030/0010", "2322/0000"});
    fillRow(board, 4, {"2211/0000", "1331/0000", "2113/0000"});
    return board;
}

TEST(LevelCheckEndgameTest, ColoursAreLetIntoAHalfEmptyLayeredCell) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RuleBoard board = halfEmptyFrame();
        levelcheck::SetUpSearch setUps;
        ASSERT_FALSE(setUps.find(board));
        Random random(seed);
        levelcheck::EndgameSearch search;
        const int peeled =
            peeledWithin(board, 4, random, [&](const RuleBoard& now) { return search.find(now, random, 3); });
        EXPECT_EQ(peeled, 1) << "the layer is peeled within four turns";
    }
}

// As above, but no short sequence lets colours into (5,1) either: the cells
// round it must lose triangles so that new ones fall in.
RuleBoard lockedFrame() {
    RuleBoard board = bottomRow({"2331/0000", "0200/0100", "1123/0000"});
    fillRow(board, 4, {"1131/0000", "1122/0000", "1323/0000"});
    return board;
}

TEST(LevelCheckEndgameTest, TheCellsRoundALockedLayerAreStirred) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RuleBoard board = lockedFrame();
        levelcheck::SetUpSearch setUps;
        ASSERT_FALSE(setUps.find(board));
        Random unlockRandom(seed);
        levelcheck::UnlockSearch unlocks;
        ASSERT_FALSE(unlocks.find(board, unlockRandom, 3));
        Random random(seed);
        levelcheck::EndgameSearch search;
        const auto turn = search.find(board, random, 3);
        ASSERT_TRUE(turn);
        const int distance = std::abs(turn->row - 5) + std::abs(turn->column - 1);
        EXPECT_LE(distance, 1) << "a turn of the layered cell or one beside it";
        EXPECT_GT(levelcheck::playTurn(board, *turn, random, 3).trianglesRemoved, 0);
    }
}

// The set-up of three turns above, with a block of ones over it (a hole row
// between them keeps the block's refills away from the layer) that one turn
// of (0,5) removes almost whole. That removal is worth far more triangles than
// anything on the bottom row, but it only shuffles colours where no layer is
// left: the last layer needs its set-up all the same.
RuleBoard setUpBelowABigRemoval() {
    RuleBoard board = threeTurnSetUp();
    for (int r = 0; r < 4; ++r) fillRow(board, r, {"1111/0000", "1111/0000", "1111/0000", "1111/0000", "1111/0000", "1112/0000"});
    return board;
}

TEST(LevelCheckEndgameTest, TheLastLayerIsNotLeftForRemovalsElsewhere) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RuleBoard board = setUpBelowABigRemoval();
        Random random(seed);
        RuleBoard block = board;
        ASSERT_GT(levelcheck::playTurn(block, Turn{0, 5, kClockwise}, random, 3).trianglesRemoved, 60);
        auto solver = levelcheck::makePlayer(PlayerKind::Solver, seed);
        const int peeled =
            peeledWithin(board, 3, random, [&](const RuleBoard& now) { return solver->chooseTurn({now, 100, 3}); });
        EXPECT_EQ(peeled, 1) << "the set-up is played out in three turns";
    }
}

// A board as a run of the 9x9 Square left it, three text lines per row of
// cells (" t  ", "l r "): digits are colours, "." an empty triangle, a
// capital letter a layered triangle of colour A=1, B=2, C=3.
RuleBoard boardFromText(const std::vector<std::string>& lines) {
    RuleBoard board;
    board.size = int(lines.size() / 3);
    board.colours.reset(2);
    auto at = [&](int line, size_t column) { return column < lines[line].size() ? lines[line][column] : '.'; };
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c) {
            RuleCell& cell = board.at(r, c);
            cell.active = 1;
            const char marks[4] = {at(3 * r, 4 * c + 1), at(3 * r + 1, 4 * c + 2), at(3 * r + 2, 4 * c + 1),
                                   at(3 * r + 1, 4 * c)};
            for (int p = 0; p < 4; ++p) {
                const char m = marks[p];
                const bool layered = m >= 'A' && m <= 'D';
                cell.colour[p] = int8_t(layered ? m - 'A' + 1 : m >= '1' && m <= '4' ? m - '0' : 0);
                cell.layers[p] = int8_t(layered);
            }
        }
    return board;
}

// The last layer, under (7,7)'s bottom, holds a two. (7,7)'s other two is at
// its top, opposite the layer, and with its top taken nothing falls into its
// empty right; (8,7) below holds a single two. No turning of the cells round
// the layer gathers four twos there, and no single turn of them removes
// anything: those cells need a removal lined up by a turn first, or one from
// a little farther off.
RuleBoard lockedSquare() {
    return boardFromText({
        " 2   2   1   1   1   1   2   2   2",
        "1 1 2 1 2 2 1 . . 2 2 2 . 2 1 1 1 1",
        " 2   1   1   .   1   1   .   2   2",
        " 1   2   .   .   2   2   2   1   2",
        "2 . 1 1 . 1 1 1 1 1 . 1 1 1 . 1 . 2",
        " .   .   .   2   2   2   2   2   .",
        " 1   .   2   1   1   1   2   1   .",
        "2 . 2 2 . 1 2 . 2 2 . 1 . 1 . 2 2 2",
        " 1   1   2   1   1   .   2   1   1",
        " 1   2   1   2   1   2   2   2   2",
        "2 . 1 1 . 2 1 . 2 2 1 1 . 1 . . 2 1",
        " .   2   1   2   1   2   1   2   1",
        " 1   .   1   2   .   1   2   2   1",
        "2 2 . 2 2 2 . 1 2 . 2 . . 1 . . 2 2",
        " 1   1   .   2   1   1   2   2   1",
        " .   .   2   2   1   2   .   2   2",
        "2 2 1 1 1 . 1 1 2 . . . 1 2 1 . . 1",
        " 1   2   .   2   1   2   .   1   2",
        " 1   1   2   2   1   1   .   2   2",
        "2 . 2 . 1 . 1 1 2 2 . 2 1 1 2 . 1 2",
        " 1   1   .   .   1   1   .   .   1",
        " 2   1   1   1   1   1   2   2   1",
        "1 . 2 2 2 . 2 2 . 2 2 1 . 1 1 . 2 2",
        " 2   1   1   1   1   .   2   B   .",
        " 1   2   .   1   1   2   2   2   1",
        "2 . 1 2 1 1 . . . 2 1 1 1 1 1 1 2 .",
        " 1   .   2   .   1   2   .   .   ."});
}

TEST(LevelCheckEndgameTest, ALockedLastLayerIsStirredFromATurnOrTwoAway) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const RuleBoard board = lockedSquare();
        ASSERT_EQ(board.layersLeft(), 1);
        levelcheck::SetUpSearch setUps;
        ASSERT_FALSE(setUps.find(board));
        Random random(seed);
        levelcheck::EndgameSearch search;
        const auto turn = search.find(board, random, 2);
        ASSERT_TRUE(turn) << "the endgame has a turn for it";
        EXPECT_LE(std::max(std::abs(turn->row - 7), std::abs(turn->column - 7)), 2)
            << "within two rows and columns of the layer";
    }
}

TEST(LevelCheckEndgameTest, SearchesOnlyBoardsInTheirEndgame) {
    struct Case {
        const char* name;
        RuleBoard board;
    };
    RuleBoard crowded = twoTurnPeel();
    // Layers on every active cell of a larger board: not an endgame yet.
    crowded.size = 12;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            RuleCell& cell = crowded.at(r, c);
            cell.active = 1;
            for (int p = 0; p < 4; ++p) {
                cell.colour[p] = int8_t(1 + (r + c + p) % 3);
                cell.layers[p] = 1;
            }
        }
    const Case cases[] = {
        {"no layer left", bottomRow({"1221/0000", "1133/0000"})},
        {"layers everywhere", crowded},
    };
    for (const Case& c : cases) {
        Random random(7);
        levelcheck::EndgameSearch search;
        EXPECT_FALSE(search.find(c.board, random, 3)) << c.name;
    }
}

}  // namespace
