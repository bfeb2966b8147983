/*
 * Checks how joined triangles of one colour are found and removed. A test loads a board from text,
 * sets the colours in play, marks the area to search and calls findMatches, which is true when at
 * least one group of four or more went. The search changes the board at once and reports through
 * two interfaces; the recorders here keep those calls so that tests can compare group sizes,
 * peeled layers, lost colours and the delays of the effects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "game/MatchSearch.h"
#include "game/RemovalEffects.h"

namespace {

// Keeps one entry per call for groups and lost colours, so a test can tell one call reporting 2
// from two calls reporting 1.
struct RecordedEvents : MatchEvents {
    int layers = 0;
    std::vector<int> groups;
    std::vector<int> coloursGone;
    void layerPeeled() override { ++layers; }
    void coloursLeft(int count) override { coloursGone.push_back(count); }
    void groupRemoved(int size) override { groups.push_back(size); }
};

struct RecordedEffects : RemovalEffects {
    struct Burst {
        int row, column, position, delay;
    };
    std::vector<Burst> bursts;
    std::vector<int> flights;  // slots
    // Runs in step with flights: entry i is the delay of the piece in flights[i].
    std::vector<int> flightDelays;
    void triangleBursts(const Cell&, int row, int column, int position, int delay) override {
        bursts.push_back({row, column, position, delay});
    }
    void layerFlies(const Triangle&, int, int slot, int, int delay) override {
        flights.push_back(slot);
        flightDelays.push_back(delay);
    }
};

class MatchSearchTest : public ::testing::Test {
protected:
    // The number of colours in play is set apart from the text, so a test can count a colour as in
    // play that no triangle on the board has.
    void load(const char* text, int colours = 4) {
        loadBoard(board, text);
        board.colours.reset(colours);
    }
    // Only the start is limited to this cell; a group found from it may spread over the board. A
    // full group elsewhere, such as a 2222 cell, goes unnoticed. The reset drops the area left by
    // an earlier search.
    bool searchCell(int row, int column) {
        board.checkArea.reset();
        board.checkArea.setSingle(row, column);
        return search.findMatches();
    }
    Board board;
    Random random{5};
    // Built from the two members above, which must stay declared before it so that they exist
    // first.
    MatchSearch search{board, random};
    RecordedEvents events;
    RecordedEffects effects;
    void SetUp() override {
        search.setEvents(&events);
        search.setEffects(&effects);
    }
};

TEST_F(MatchSearchTest, ThreeJoinedTrianglesStay) {
    load("0100 0002 0000\n"
         "0000 0000 0000\n"
         "2222 0000 0000");
    board.cellAt(0, 1)[Left].colour = 1;
    board.cellAt(0, 1)[Top].colour = 1;
    EXPECT_FALSE(searchCell(0, 0));
    // The group is the right of (0,0) with the left and top of (0,1). Its size can be read even
    // though nothing was removed.
    EXPECT_EQ(search.groupSize(), 3);
    EXPECT_EQ(board.cellAt(0, 0).colour(Right), 1);
}

TEST_F(MatchSearchTest, FourInThreeCellsVanish) {
    load("0100 0011 0000\n"
         "1000 0000 0000\n"
         "2222 0000 0000");
    // (0,0) right, (0,1) left and bottom, (1,1) top.
    board.cellAt(1, 1)[Top].colour = 1;
    EXPECT_TRUE(searchCell(0, 0));
    EXPECT_EQ(events.groups, std::vector<int>{4});
    EXPECT_EQ(board.cellAt(0, 0).colour(Right), 0);
    EXPECT_EQ(board.cellAt(0, 1).colour(Left), 0);
    EXPECT_EQ(board.cellAt(0, 1).colour(Bottom), 0);
    EXPECT_EQ(board.cellAt(1, 1).colour(Top), 0);
    // The lone triangle of the same colour elsewhere is not part of it.
    EXPECT_EQ(board.cellAt(1, 0).colour(Top), 1);
    // Bodies linger until their disappearance delay has run out.
    EXPECT_EQ(board.cellAt(1, 1)[Top].animation, TriangleState::WaitingToDisappear);
    EXPECT_TRUE(board.cellAt(1, 1)[Top].body.visible);
}

TEST_F(MatchSearchTest, TopAndBottomOfOneCellNeverJoin) {
    // Four of colour 1, but the top of (0,0) only reaches the bottom through
    // its own cell's left or right, which are empty.
    load("1010 0000\n"
         "1000 0000\n"
         "0010 0000");
    board.colours.reset(2);
    // The bottom of (0,0) joins only the top of (1,0), a group of 2. The search must give the same
    // answer from either of these cells.
    EXPECT_FALSE(searchCell(0, 0));
    EXPECT_FALSE(searchCell(1, 0));
    EXPECT_EQ(board.cellAt(0, 0).colour(Top), 1);
}

TEST_F(MatchSearchTest, HolesNeverJoinAcross) {
    load("1110 ..../.... 0001 2222 2222 2222");
    EXPECT_FALSE(searchCell(0, 0));
    EXPECT_EQ(search.groupSize(), 3);
    // The same row with an active empty cell between them still has a gap.
    load("1110 0000 0001 2222 2222 2222");
    EXPECT_FALSE(searchCell(0, 0));
    // Joined directly, the four go.
    load("1110 0001 0000 2222 2222 2222");
    EXPECT_TRUE(searchCell(0, 0));
}

TEST_F(MatchSearchTest, TwoLayersPeelOneAtATime) {
    load("1110/2000 0001/0000 0000\n"
         "2222 0000 3333");
    // The group is the top, right and bottom of (0,0) with the left of (0,1). Only the top has
    // layers, so one layer comes off although four triangles go.
    EXPECT_TRUE(searchCell(0, 0));
    EXPECT_TRUE(search.layerHit());
    EXPECT_EQ(events.layers, 1);
    const Cell& cell = board.cellAt(0, 0);
    EXPECT_EQ(cell[Top].layers, 1);
    EXPECT_TRUE(cell[Top].layerOne.visible);
    EXPECT_FALSE(cell[Top].layerTwo.visible);

    // Removal has set the four colours to 0, so the same group is put back to hit the top again.
    // The cell reference above sees these changes.
    for (int p : {Top, Right, Bottom}) board.cellAt(0, 0)[p].colour = 1;
    board.cellAt(0, 1)[Left].colour = 1;
    EXPECT_TRUE(searchCell(0, 0));
    EXPECT_EQ(cell[Top].layers, 0);
    EXPECT_FALSE(cell[Top].layerOne.visible);
    EXPECT_EQ(events.layers, 2);
    // Layers are flown from pool entries counted per search.
    EXPECT_EQ(effects.flights, (std::vector<int>{0, 0}));

    for (int p : {Top, Right, Bottom}) board.cellAt(0, 0)[p].colour = 1;
    board.cellAt(0, 1)[Left].colour = 1;
    EXPECT_TRUE(searchCell(0, 0));
    // No layer is left for the third removal, so layerHit must fall back to false and not keep the
    // answer of the search before.
    EXPECT_FALSE(search.layerHit());
    EXPECT_EQ(events.layers, 2);
}

TEST_F(MatchSearchTest, ALeavingColourIsReportedAndLeavesTheList) {
    load("1110 0001 0000\n"
         "2200 0000 0000", 2);
    EXPECT_TRUE(searchCell(0, 0));
    // The four triangles removed were the last of colour 1, while 2200 keeps colour 2 in play. The
    // number reported is how many colours left, not which.
    EXPECT_EQ(events.coloursGone, std::vector<int>{1});
    EXPECT_EQ(board.colours.count, 1);
    EXPECT_EQ(board.colours.entries[0], 2);
}

TEST_F(MatchSearchTest, TwoColoursLeavingAtOnceCountTwice) {
    load("1110 0001 0000\n"
         "2200 0000 0000", 3);
    EXPECT_TRUE(searchCell(0, 0));
    // Three colours are in play but no triangle has colour 3, so it leaves together with colour 1,
    // in a single report of 2.
    EXPECT_EQ(events.coloursGone, std::vector<int>{2});
    EXPECT_EQ(board.colours.count, 1);
}

TEST_F(MatchSearchTest, TheLastColourLeavingKeepsOneColourInPlay) {
    load("1110 0001 0000", 2);
    board.colours.count = 1;  // colour 2 already left
    EXPECT_TRUE(searchCell(0, 0));
    EXPECT_EQ(events.coloursGone, std::vector<int>{1});
    // The loss is still reported, but the list is not emptied: colour 1 stays as its one entry
    // although no triangle of it remains.
    EXPECT_EQ(board.colours.count, 1);
    EXPECT_EQ(board.colours.entries[0], 1);
}

TEST_F(MatchSearchTest, SecondGroupBurstsAndVanishesLater) {
    // The turned cell (0,1) holds a colour-1 group through its left and a
    // colour-2 group through its right.
    load("1110 3331 0003\n"
         "0000 0000 0000", 4);
    // The top, right and bottom of (0,1) join the left of (0,2) in colour 3, and the left of (0,1)
    // joins three triangles of (0,0) in colour 1.
    EXPECT_TRUE(searchCell(0, 1));
    ASSERT_EQ(events.groups.size(), 2u);
    EXPECT_EQ(events.groups[0], 4);  // the colour-3 group, found from the top
    EXPECT_EQ(events.groups[1], 4);
    for (const auto& b : effects.bursts) {
        // The removed triangle's own delay tells the groups apart: 1 in the first and 10 in the
        // second. The bursts of the second group start at 13, not at 10.
        const bool firstGroup = board.cellAt(b.row, b.column)[b.position].delay == 1;
        EXPECT_EQ(b.delay, firstGroup ? 1 : 13);
    }
    EXPECT_EQ(board.cellAt(0, 2)[Left].delay, 1);
    EXPECT_EQ(board.cellAt(0, 0)[Top].delay, 10);
    EXPECT_EQ(board.cellAt(0, 0)[Top].animation, TriangleState::WaitingToDisappear);
}

TEST_F(MatchSearchTest, AFullFlyingPoolStillPeelsEveryLayer) {
    // A 12 by 12 board of one colour with two layers everywhere: 576
    // triangles go at once, far more than the 156 flying pieces.
    std::string text;
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 12; ++c) text += "1111/2222 ";
        text += "\n";
    }
    loadBoard(board, text);
    board.colours.reset(2);
    // One start cell is enough, since the group spreads over all 12 * 12 * 4 = 576 triangles.
    EXPECT_TRUE(searchCell(5, 5));
    EXPECT_EQ(events.groups, std::vector<int>{576});
    EXPECT_EQ(events.layers, 576);
    // Only 156 flights are started, the last in slot 155, yet each triangle loses its layer.
    // Running out of slots may cost the effect but not the peel or its report.
    EXPECT_EQ(effects.flights.size(), size_t(MatchSearch::kFlyingPieces));
    EXPECT_EQ(effects.flights.back(), MatchSearch::kFlyingPieces - 1);
    EXPECT_EQ(board.cellAt(11, 11)[Left].layers, 1);
}

TEST_F(MatchSearchTest, RectangleSearchCoversItsCells) {
    load("2220 0000 0000\n"
         "0000 0000 0000\n"
         "0000 0000 1110\n"
         "0000 0000 0001");
    board.cellAt(0, 1)[Left].colour = 2;
    board.checkArea.reset();
    board.checkArea.widen(2, 2);
    // Only (2,2) is searched, and its three triangles are one short. The full group of colour 2 at
    // the upper left lies outside and must not count.
    EXPECT_FALSE(search.findMatches());
    board.cellAt(2, 2)[Bottom].colour = 1;
    // The top of (3,2) links the three triangles above with the left of its own cell, which makes
    // a group of 5.
    board.cellAt(3, 2)[Top].colour = 1;
    board.checkArea.widen(3, 2);
    EXPECT_TRUE(search.findMatches());
    EXPECT_EQ(board.cellAt(0, 0).colour(Top), 2);  // outside the rectangle
}

TEST_F(MatchSearchTest, ARectangleReachingOffTheBoardSearchesOnlyTheBoard) {
    load("1110 0001 0000");
    board.checkArea.reset();
    board.checkArea.fromRow = 0;
    board.checkArea.fromColumn = 0;
    // The limits must be cut to the board's size before cells are read, as 32000 is far past the
    // last row and column. The group at the start of the row must still be found.
    board.checkArea.toRow = 32000;
    board.checkArea.toColumn = 32000;
    EXPECT_TRUE(search.findMatches());
}

}  // namespace
