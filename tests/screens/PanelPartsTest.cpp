// The pieces around the board: pause-menu layout and slide, the side
// panel's drop and chain, and the high-score table's ordering rules.
#include "ScreensTestSupport.h"

#include <cstring>

#include "screens/HighScoreTable.h"
#include "screens/PauseMenu.h"
#include "screens/SidePanel.h"
#include "ui/StoreImages.h"

namespace screenstest {
namespace {

// The menu is built without a canvas of its own and ticked by hand. The test follows one full
// cycle: slide in, layout, press and release at the edges of an entry, hover, slide out.
TEST(PauseMenuTest, OpensInStepsOfFourAndLaysOutSevenEntriesThirtySixApart) {
    auto store = loadBitmapStore(sharedStoreFolder().string().c_str(), 0);
    ASSERT_NE(store, nullptr);
    StoreImages images(store.get());
    PauseMenu menu;
    menu.build(&images, nullptr);
    EXPECT_FALSE(menu.panel().visible);
    menu.setState(MenuState::Opening);
    // The point hits the first entry where it stands while the menu is still 341 pixels up. The
    // refusal therefore comes from the state, not from a miss.
    EXPECT_FALSE(menu.press(100, 83 - 341 + 5)) << "no presses while it slides";
    int ticks = 0;
    while (menu.state() != MenuState::Open && ticks < 200) {
        menu.tick();
        ++ticks;
        EXPECT_LE(menu.top(), 0);
    }
    // A way of 341 pixels in steps of 4 takes 85 whole steps and a last one of a single pixel.
    EXPECT_EQ(ticks, 86);
    EXPECT_EQ(menu.top(), 0);
    // Hidden slots leave no gap, because rows are counted over the visible entries. Slot 8 is the
    // sixth of them and stands at 83 + 36 * 5 = 263.
    const int shown[] = {0, 1, 3, 4, 5, 8, 9};
    for (int k = 0; k < 7; ++k) {
        const Sprite& entry = menu.entry(shown[k]);
        EXPECT_TRUE(entry.visible);
        EXPECT_EQ(entry.x.toInt(), 91);
        EXPECT_EQ(entry.y.toInt(), 83 + 36 * k);
    }
    for (int hidden : {2, 6, 7}) EXPECT_FALSE(menu.entry(hidden).visible);
    // Right and bottom edges are inclusive: x 211 still belongs to the entry and 212 does not.
    EXPECT_TRUE(menu.press(91 + 120, 83 + 36 * 3));  // right edge of HELP
    EXPECT_FALSE(menu.release(91 + 121, 83 + 36 * 3)) << "one pixel beyond is off the entry";
    EXPECT_TRUE(menu.press(91, 83 + 36 * 3 + 21));
    EXPECT_TRUE(menu.release(91, 83 + 36 * 3 + 21));
    EXPECT_EQ(menu.chosenSlot(), MenuSlot::Help);
    menu.hover(100, 90);
    EXPECT_EQ(menu.hoveredSlot(), MenuSlot::Resume);
    // The entry under the mouse is drawn fainter and returns to 255 when the mouse leaves.
    EXPECT_EQ(menu.entry(0).opacity, 100);
    menu.hover(10, 10);
    EXPECT_EQ(menu.entry(0).opacity, 255);
    menu.setState(MenuState::Closing);
    // The count goes on from the opening's 86, so the limit of 400 covers both slides.
    while (menu.state() != MenuState::Hidden && ticks < 400) {
        menu.tick();
        ++ticks;
    }
    EXPECT_EQ(menu.top(), PauseMenu::closedTop);
    EXPECT_FALSE(menu.panel().visible);
}

TEST(SidePanelTest, DropTravelsWithTheMenuAndTheChainWrapsWithinALink) {
    SidePanel panel;
    panel.build(nullptr, 1);
    panel.show(true);
    panel.playOpening();
    for (int i = 0; i < 4 * 22; ++i) panel.tick();
    EXPECT_EQ(panel.drop().y.toInt(), SidePanel::dropTravel) << "where the menu's bottom stops";
    // The chain moves 2 pixels a tick, 176 in these 88 ticks. With links 48 apart that leaves 32,
    // so link 0 stands at -16. Moving by a whole link looks the same, so a small wrapped offset is
    // enough for an endless chain.
    const int chainOffset = (2 * 4 * 22) % SidePanel::linkSpacing;
    EXPECT_EQ(panel.chainLink(0).y.toInt(), -48 + chainOffset);
    EXPECT_EQ(panel.chainLink(13).y.toInt(), -48 + 48 * 13 + chainOffset);
    EXPECT_EQ(panel.menuButton().status, SideAnimation::Forward);
    panel.hold();
    panel.tick();
    EXPECT_EQ(panel.menuButton().status, SideAnimation::Hold);
    panel.playClosing();
    // 120 ticks are more than the 88 of the opening, so the drop has to stop at 0 by itself.
    for (int i = 0; i < 4 * 30; ++i) panel.tick();
    EXPECT_EQ(panel.drop().y.toInt(), 0) << "never above its rest";
    // Resting drops the chain's leftover offset, so the next opening starts from the same picture.
    panel.rest();
    EXPECT_EQ(panel.chainLink(0).y.toInt(), -48);
    EXPECT_EQ(panel.menuButton().status, 1);
}

TEST(SidePanelTest, HiddenPanelTakesNoInputAndShowsTheToggleOfItsDirection) {
    SidePanel panel;
    panel.build(nullptr, 0);
    EXPECT_FALSE(panel.press(76, 510));
    panel.show(true);
    // Just one toggle is on at a time. Direction 0 shows B, and choosing it turns the direction to
    // 1 and swaps the two.
    EXPECT_EQ(panel.toggleA().status, 0);
    EXPECT_EQ(panel.toggleB().status, 1);
    EXPECT_TRUE(panel.hover(249, 383));
    EXPECT_EQ(panel.toggleB().status, 3);
    EXPECT_TRUE(panel.press(249, 383));
    EXPECT_TRUE(panel.release(249, 383));
    EXPECT_EQ(panel.chosen(), SideEntry::ToggleB);
    EXPECT_EQ(panel.turnDirection(), 1);
    EXPECT_EQ(panel.toggleA().status, 1);
    EXPECT_EQ(panel.toggleB().status, 0);
    panel.show(false);
    EXPECT_FALSE(panel.press(249, 383));
    EXPECT_EQ(panel.menuButton().status, 0);
}

class HighScoreTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.reset();
        // Fills the ten rows from 1000 down to 100, so row i holds 1000 - 100 * i.
        for (int i = 0; i < HighScoreTable::rows; ++i) ASSERT_TRUE(table.insert(1000 - 100 * i, "row"));
    }
    HighScoreTable table{};
};

TEST_F(HighScoreTableTest, TenthScoreEqualDoesNotQualifyOneMoreDoes) {
    EXPECT_EQ(table.scores[9], 100);
    // A score must beat the last row; equalling it is not enough.
    EXPECT_FALSE(table.qualifies(100));
    EXPECT_TRUE(table.qualifies(101));
    EXPECT_FALSE(table.qualifies(0));
    EXPECT_TRUE(table.insert(101, "new"));
    EXPECT_EQ(table.scores[9], 101);
    EXPECT_EQ(table.lastInserted, 9);
    EXPECT_FALSE(table.insert(50, "low"));
    // A refused score clears the mark, so no row is still taken for the newest one.
    EXPECT_EQ(table.lastInserted, -1);
}

TEST_F(HighScoreTableTest, EqualScoreGoesBelowAndLongNamesAreCut) {
    const std::string longName(40, 'x');
    EXPECT_TRUE(table.insert(500, longName.c_str()));
    // Row 5 already holds 500 and the earlier score keeps its place. The new one takes row 6, 400
    // moves down to row 7 and the old last row drops out.
    EXPECT_EQ(table.lastInserted, 6);
    EXPECT_STREQ(table.names[5], "row");
    // Forty letters are cut to 29 characters, not counting the closing zero.
    EXPECT_EQ(std::strlen(table.names[6]), 29u);
    EXPECT_EQ(table.scores[7], 400);
}

TEST_F(HighScoreTableTest, LoadKeepsTheMarkAndADamagedFileGivesDefaults) {
    TempDir dir;
    table.insert(950, "mark");
    ASSERT_EQ(table.lastInserted, 1);
    ASSERT_TRUE(table.save(dir.path(), 1));
    HighScoreTable read{};
    // The saved table had its mark at 1. A different value here shows that load() leaves the
    // reader's own mark alone.
    read.lastInserted = 4;
    read.load(dir.path(), 1);
    EXPECT_EQ(read.scores[1], 950);
    EXPECT_EQ(read.lastInserted, 4);
    read.load(dir.path(), 0);  // no such file
    EXPECT_EQ(read.scores[0], 0);
    // When the file cannot be read the rows fall back to the defaults, but the mark still stays.
    EXPECT_STREQ(read.names[3], "Empty");
    EXPECT_EQ(read.lastInserted, 4);
}

}  // namespace
}  // namespace screenstest
