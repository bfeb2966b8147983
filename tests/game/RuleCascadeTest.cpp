// The cascade's order and the colours it deals from, which the game screen
// and the robots' trials share.
#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "game/rules/RuleCascade.h"
#include "game/rules/RuleMatch.h"

namespace {

// Passes that answer as told and write down the order they were asked in.
struct ScriptedPasses {
    bool searchFinds = false;
    bool settleMoves = false;
    bool refillPlaces = false;
    std::string asked;

    bool search() {
        asked += "search ";
        return searchFinds;
    }
    bool settle() {
        asked += "settle ";
        return settleMoves;
    }
    bool refill() {
        asked += "refill ";
        return refillPlaces;
    }
};

TEST(RuleCascadeTest, EachStepRunsThePassesInTheGamesOrder) {
    struct Case {
        CascadeAfter after;
        bool searchFinds, settleMoves, refillPlaces;
        CascadeStep step;
        const char* asked;
    };
    const Case cases[] = {
        {CascadeAfter::Turn, true, true, true, CascadeStep::Removing, "search "},
        {CascadeAfter::Turn, false, true, true, CascadeStep::Falling, "search settle "},
        {CascadeAfter::Turn, false, false, true, CascadeStep::Refilling, "search settle refill "},
        // A turn with no room anywhere leaves nothing to wait for.
        {CascadeAfter::Turn, false, false, false, CascadeStep::Unchanged, "search settle refill "},
        // After a removal the board slides before it is searched again.
        {CascadeAfter::Removal, true, true, true, CascadeStep::Falling, "settle "},
        {CascadeAfter::Removal, true, false, false, CascadeStep::Refilling, "settle refill "},
        {CascadeAfter::Fall, true, true, true, CascadeStep::Removing, "search "},
        {CascadeAfter::Fall, false, true, false, CascadeStep::Falling, "search settle "},
        {CascadeAfter::Fall, false, false, false, CascadeStep::Refilling, "search settle refill "},
        {CascadeAfter::Refill, true, true, true, CascadeStep::Removing, "search "},
        // A refill that matches nothing brings the board to rest, even where
        // something could still slide.
        {CascadeAfter::Refill, false, true, true, CascadeStep::Resting, "search "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "after " << int(c.after) << " search " << c.searchFinds << " settle "
                                        << c.settleMoves << " refill " << c.refillPlaces);
        ScriptedPasses passes{c.searchFinds, c.settleMoves, c.refillPlaces, {}};
        EXPECT_EQ(nextCascadeStep(c.after, passes), c.step);
        EXPECT_EQ(passes.asked, c.asked);
    }
}

TEST(RuleCascadeTest, TwoOneColourRefillsBringTheLevelColoursBack) {
    // Each row: whether the refill places anything, and how many colours
    // it draws from.
    struct Refill {
        bool places;
        bool restsBefore;
        int drawsFrom;
    };
    const Refill refills[] = {
        {true, false, 1},
        {false, false, 1},  // a refill that placed nothing does not count
        {true, false, 1},
        {true, false, 3},  // the third one-colour refill in a row draws from all three
        {true, false, 3},
        {true, true, 3},
    };
    ColourList colours;
    colours.count = 1;
    colours.entries[0] = 2;
    CascadeColours cascade;
    int step = 0;
    for (const Refill& r : refills) {
        SCOPED_TRACE(step++);
        if (r.restsBefore) cascade.atRest();
        int drawnFrom = 0;
        EXPECT_EQ(cascade.refill(colours, 3,
                                 [&] {
                                     drawnFrom = colours.count;
                                     return r.places;
                                 }),
                  r.places);
        EXPECT_EQ(drawnFrom, r.drawsFrom);
    }

    // After the board came to rest, one colour is again worth two refills.
    colours.count = 1;
    cascade.atRest();
    for (int k = 0; k < 2; ++k) cascade.refill(colours, 3, [] { return true; });
    EXPECT_EQ(colours.count, 1);
    cascade.refill(colours, 3, [] { return true; });
    EXPECT_EQ(colours.count, 3);
}

TEST(RuleCascadeTest, ARemovalOfEveryColourInPlayDealsTheLevelsColoursAgain) {
    struct Case {
        const char* board;
        int inPlay;
        bool everyColourLeft;
    };
    const Case cases[] = {
        {"1111 2000", 2, false},  // colour 2 stays
        {"1111 0000", 1, true},
        {"1111 0000", 2, true},  // colour 2 was in play but already gone
        {"1111 0000 1111", 1, true},
        {"1111 0000 1100", 1, false},  // a pocket of 1 is left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        Board board;
        loadBoard(board, c.board);
        RuleBoard rules = board.ruleState();
        rules.colours.reset(c.inPlay);
        rules.checkArea.widen(0, 0);
        rules.checkArea.widen(0, rules.size - 1);
        Random random(5);
        const MatchReport report = removeMatches(rules, random);
        ASSERT_GT(report.groups, 0);
        EXPECT_EQ(report.everyColourLeft, c.everyColourLeft);
        CascadeColours::afterSearch(report, rules.colours, 4);
        EXPECT_EQ(rules.colours.count, c.everyColourLeft ? 4 : 1);
    }
}

}  // namespace
