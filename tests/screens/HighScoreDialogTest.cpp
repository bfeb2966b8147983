// The high-score table dialog: which table and buttons it opens with, the
// score column, the highlight and when it goes, switching modes and
// clearing a table, and the way back from the pause menu.
#include "ScreensTestSupport.h"
#include "../ui/UiTestSupport.h"

#include <cstdlib>
#include <cstring>

#include "platform/VirtualKeys.h"
#include "screens/HighScoreTable.h"
#include "screens/HighScoresDialog.h"
#include "ui/StoreImages.h"

namespace screenstest {
namespace {

// Tests the dialog on its own, without the screen manager. The dialog works on the fixture's own
// table object, so a test can read what opening, switching or resetting loaded straight from the
// table member, and can set lastInserted there to ask for a highlight.
class HighScoresTest : public DialogFixture {
protected:
    // A fatal failure in the base SetUp ends just that function, so it is checked here before the
    // dialog is built from a context that may be half filled.
    void SetUp() override {
        DialogFixture::SetUp();
        if (HasFatalFailure()) return;
        table.reset();
        dialog.attachTable(&table, saveDir.path());
        dialog.build(context);
    }

    // Writes through a separate table object, so the attached one stays untouched: a score that
    // later shows up in it must have come from the file the dialog loaded.
    void saveTable(int mode, std::initializer_list<std::pair<int32_t, const char*>> entries) {
        HighScoreTable written{};
        written.reset();
        for (const auto& [score, name] : entries) written.insert(score, name);
        ASSERT_TRUE(written.save(saveDir.path(), mode));
    }

    // Opening takes several ticks. The limit of 100 turns a dialog that never gets there into a
    // failed assertion instead of an endless loop.
    void open() {
        dialog.setState(DialogState::Opening);
        for (int i = 0; i < 100 && dialog.state() != DialogState::Open; ++i) dialog.tick();
        ASSERT_EQ(dialog.state(), DialogState::Open);
    }

    // Two pixels inside the top left corner is enough to hit the button, and releasing at the same
    // point completes the click.
    void clickOn(int index) {
        const Rect& r = dialog.plate(index).hitBox;
        dialog.press(r.left + 2, r.top + 2);
        dialog.release(r.left + 2, r.top + 2);
    }

    // Members are destroyed in reverse order, so the dialog goes before the table it was given a
    // pointer to. Keep the dialog declared last.
    TempDir saveDir;
    HighScoreTable table{};
    HighScoresDialog dialog;
};

TEST_F(HighScoresTest, OpensOnTheTableOfTheCurrentModeWithItsButtons) {
    // Mode 1 alone gets a file. Mode 0 therefore opens with an empty table, whose first score is 0
    // and whose Reset button is hidden (state 0), while mode 1 shows 300 and offers Reset (state
    // 1). In both modes the button for the mode already shown is the hidden one.
    saveTable(1, {{300, "Arc"}});
    const struct {
        uint8_t mode;
        int32_t firstScore;
        uint8_t reset, toArcade, toStrategy;
    } cases[] = {{0, 0, 0, 1, 0}, {1, 300, 1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        settings.mode = c.mode;
        open();
        EXPECT_EQ(dialog.shownMode(), c.mode);
        EXPECT_EQ(table.scores[0], c.firstScore);
        EXPECT_EQ(dialog.plate(HighScoresDialog::Ok).state, 1);
        EXPECT_EQ(dialog.plate(HighScoresDialog::Reset).state, c.reset);
        EXPECT_EQ(dialog.plate(HighScoresDialog::ToArcade).state, c.toArcade);
        EXPECT_EQ(dialog.plate(HighScoresDialog::ToStrategy).state, c.toStrategy);
        // Closed again so that the next case goes through Opening afresh, which is where the table
        // of the new mode is read.
        dialog.setState(DialogState::Closed);
    }
}

// The hit boxes are set by build, so the dialog need not be opened here.
TEST_F(HighScoresTest, ModeButtonsAreCentredAtTheTop) {
    for (int index : {HighScoresDialog::ToArcade, HighScoresDialog::ToStrategy}) {
        const Rect& r = dialog.plate(index).hitBox;
        EXPECT_EQ(r.top, 60);
        // Compares the gap left of the button, from 300, with the gap right of it, up to 790. A
        // box from 500 to 590 would leave 200 on both sides; one pixel of difference is allowed
        // because an odd remainder cannot be halved.
        EXPECT_LE(std::abs((r.left - 300) - (790 - r.right)), 1) << index;
    }
}

TEST_F(HighScoresTest, EmptyRowsShowADashAndTheLastEntryIsWhite) {
    char text[16];
    const struct {
        int32_t score;
        const char* shown;
    } cases[] = {{0, "-"}, {7, "7"}, {123456, "123456"}};
    for (const auto& c : cases) {
        HighScoresDialog::scoreText(c.score, text, sizeof text);
        EXPECT_STREQ(text, c.shown);
    }
    // The 40 goes below the 50, into row 1, and lastInserted is that row counted from 0. The row
    // colour follows it directly, without the dialog having been opened.
    table.insert(50, "x");
    table.insert(40, "y");
    ASSERT_EQ(table.lastInserted, 1);
    for (int row = 0; row < HighScoreTable::rows; ++row)
        EXPECT_EQ(dialog.colourOfRow(row), row == 1 ? HighScoresDialog::markedColour : HighScoresDialog::rowColour);
}

// Both modes get a file with a different score, so that a reset which touched the wrong one, or
// both, would be noticed.
TEST_F(HighScoresTest, ResetClearsAndSavesOnlyTheShownTableAndHidesItself) {
    saveTable(0, {{500, "S"}});
    saveTable(1, {{600, "A"}});
    settings.mode = 1;
    open();
    clickOn(HighScoresDialog::Reset);
    EXPECT_EQ(dialog.plate(HighScoresDialog::Reset).state, 0);
    EXPECT_EQ(dialog.state(), DialogState::Open);
    // Read back from disk into a fresh object: looking at the attached table would prove that it
    // was cleared, but not that the cleared table was saved.
    HighScoreTable read{};
    read.load(saveDir.path(), 1);
    for (int row = 0; row < HighScoreTable::rows; ++row) {
        EXPECT_EQ(read.scores[row], 0);
        EXPECT_STREQ(read.names[row], "Empty");
    }
    read.load(saveDir.path(), 0);
    EXPECT_EQ(read.scores[0], 500) << "the other mode's table is kept";
}

TEST_F(HighScoresTest, SwitchingModesLoadsTheOtherTableAndDropsTheHighlight) {
    saveTable(0, {{500, "S"}});
    saveTable(1, {{600, "A"}});
    settings.mode = 0;
    // Set before opening, because loading the table on opening must leave the mark alone: a name
    // just entered is highlighted this way. Switching modes is what drops it, as the row number
    // means nothing in the other table.
    table.lastInserted = 0;
    open();
    EXPECT_EQ(dialog.colourOfRow(0), HighScoresDialog::markedColour);
    clickOn(HighScoresDialog::ToArcade);
    EXPECT_EQ(dialog.shownMode(), 1);
    EXPECT_EQ(table.scores[0], 600);
    EXPECT_EQ(table.lastInserted, -1);
    EXPECT_EQ(dialog.plate(HighScoresDialog::ToArcade).state, 0);
    EXPECT_EQ(dialog.plate(HighScoresDialog::ToStrategy).state, 1);
    // Going back reads the first file again, so 500 replaces the 600 in the shared table.
    clickOn(HighScoresDialog::ToStrategy);
    EXPECT_EQ(dialog.shownMode(), 0);
    EXPECT_EQ(table.scores[0], 500);
    EXPECT_EQ(dialog.plate(HighScoresDialog::ToArcade).state, 1);
}

TEST_F(HighScoresTest, OkClearsTheHighlightEvenWhenTheReleaseMisses) {
    table.lastInserted = 2;
    open();
    const Rect& ok = dialog.plate(HighScoresDialog::Ok).hitBox;
    dialog.press(ok.left + 1, ok.top + 1);
    // Far off the button, so the dialog stays open and the plate returns to its normal state 1.
    // The highlight is gone all the same, and a full click afterwards still closes the dialog.
    dialog.release(10, 500);
    EXPECT_EQ(dialog.state(), DialogState::Open);
    EXPECT_EQ(table.lastInserted, -1);
    EXPECT_EQ(dialog.plate(HighScoresDialog::Ok).state, 1);
    clickOn(HighScoresDialog::Ok);
    EXPECT_EQ(dialog.state(), DialogState::Finished);
}

TEST_F(HighScoresTest, ConfirmKeyClosesOtherKeysDoNothing) {
    table.lastInserted = 0;
    open();
    // The return value says whether the key was taken. A refused key must change neither the state
    // nor the highlight.
    EXPECT_FALSE(dialog.keyUp(vk::Escape));
    EXPECT_EQ(dialog.state(), DialogState::Open);
    EXPECT_EQ(table.lastInserted, 0);
    EXPECT_TRUE(dialog.keyUp(vk::Return));
    EXPECT_EQ(dialog.state(), DialogState::Finished);
    EXPECT_EQ(table.lastInserted, -1);
}

TEST_F(HighScoresTest, ReleaseWithoutPressDoesNothing) {
    open();
    const Rect& ok = dialog.plate(HighScoresDialog::Ok).hitBox;
    // The point is on the OK button, so what makes the release fail is the missing press and not
    // the position.
    EXPECT_FALSE(dialog.release(ok.left + 1, ok.top + 1));
    EXPECT_EQ(dialog.state(), DialogState::Open);
}

// The pictures of the store, but image 0 a font of 14-pixel lines whose
// "-" and "5" are blocks of full ink, 3 and 4 pixels wide.
class FontedImages : public ImageSource {
public:
    // Keeps a reference to the store's images, which must outlive this object.
    explicit FontedImages(const ImageSource& store) : store_(store) {
        font_.addGlyph('-', 0, 3, 0, 0);
        font_.addGlyph('5', 0, 4, 0, 0);
    }
    // Replaces the font alone; the other pictures still come from the store, so the dialog is
    // composed as usual.
    const Image* image(int index) const override { return index == 0 ? font_.image() : store_.image(index); }

private:
    const ImageSource& store_;
    uitest::FontPicture font_{10, 4};
};

TEST_F(HighScoresTest, RowsAreElevenPixelsApartScoresEndAtTheRightMarginAndTheMarkIsWhite) {
    FontedImages fonted(*images);
    // A second dialog, since the fixture's own was already built with the store's font. The
    // context is copied for the same reason, leaving the fixture's unchanged.
    HighScoresDialog shown;
    DialogContext fontedContext = context;
    fontedContext.images = &fonted;
    shown.attachTable(&table, saveDir.path());
    shown.build(fontedContext);
    saveTable(0, {{5, "a"}});
    table.lastInserted = 2;
    // The rows are on the canvas as soon as the dialog starts to open, so no ticks are needed
    // before reading pixels.
    shown.setState(DialogState::Opening);
    const Image* canvas = store->image(context.canvasId);
    auto byteAt = [&](int x, int y) {
        // A pixel takes three bytes, and a line takes rowBytes, which may be more than three times
        // the width. The first byte is enough to tell black, white and background apart.
        return pixelData(*canvas)[std::size_t(y) * std::size_t(rowBytes(*canvas)) + std::size_t(x) * 3];
    };
    // Taken just above the first row, which starts at 320.
    const uint8_t background = byteAt(440, 318);
    for (int row = 0; row < HighScoreTable::rows; ++row) {
        SCOPED_TRACE(row);
        // Lines are 14 pixels high but 11 apart, so each reaches 3 pixels into the next. Three
        // pixels down is the first line free of the row above: row 2 starts at 342 and is read at
        // 345, while row 1 ends at 344.
        const int y = 320 + 11 * row + 3;
        const uint8_t ink = row == 2 ? 0xFF : 0x00;
        const int width = row == 0 ? 4 : 3;  // "5" or "-"
        // Column 460 is the last with ink. The "5" of row 0 fills 457 to 460 and a dash 458 to
        // 460, so the columns on either side, 461 and 456 or 457, must show background.
        EXPECT_EQ(byteAt(460, y), ink);
        EXPECT_EQ(byteAt(461 - width, y), ink);
        EXPECT_EQ(byteAt(461, y), background);
        EXPECT_EQ(byteAt(460 - width, y), background);
    }
}

// ------------------------------------------------------- through the manager

class HighScoresFlowTest : public ScreenFixture {};

// Follows one score of 800 through name entry, the table and back to the menu. The same dialog
// then serves the pause menu, under the state Dialog instead of HighScores.
TEST_F(HighScoresFlowTest, ClosedAfterANameEntryTheTableShowsNoHighlightFromTheMenu) {
    toPlaying();
    game->end(GameOutcome::OutOfClicks, 800);
    ASSERT_TRUE(runUntil(ScreenState::GameOver));
    click(660, 330);  // FINISH
    ASSERT_TRUE(runUntil(ScreenState::ScoreEntry));
    manager->keyUp(vk::Return);
    ASSERT_TRUE(runUntil(ScreenState::HighScores));
    EXPECT_EQ(manager->highScores().colourOfRow(0), HighScoresDialog::markedColour);
    manager->keyUp(vk::Return);
    ASSERT_TRUE(runUntil(ScreenState::ModeSelect));
    EXPECT_EQ(manager->scores().lastInserted, -1);

    chooseMode(0);
    ASSERT_TRUE(runUntil(ScreenState::Playing));
    manager->keyUp(vk::Escape);
    ASSERT_TRUE(runUntil(ScreenState::PauseMenu));
    // Entries are 36 pixels apart from 83 down, so this is 5 pixels into the fifth, at 232.
    click(100, 83 + 36 * 4 + 5);  // HIGH SCORES
    ASSERT_EQ(manager->menuChoice(), MenuChoice::HighScores);
    ASSERT_TRUE(runUntil(ScreenState::Dialog));
    EXPECT_EQ(manager->scores().scores[0], 800);
    for (int row = 0; row < HighScoreTable::rows; ++row)
        EXPECT_EQ(manager->highScores().colourOfRow(row), HighScoresDialog::rowColour);
    // Opened from the pause menu, the dialog returns there and not to the mode selection as it did
    // after the name entry.
    manager->keyUp(vk::Return);
    ASSERT_TRUE(runUntil(ScreenState::PauseMenu));
}

TEST_F(HighScoresFlowTest, BeforeAnyNameEntryNoRowIsMarked) {
    toPlaying();
    EXPECT_EQ(manager->scores().lastInserted, -1);
    manager->keyUp(vk::Escape);
    ASSERT_TRUE(runUntil(ScreenState::PauseMenu));
    click(100, 83 + 36 * 4 + 5);  // HIGH SCORES
    ASSERT_TRUE(runUntil(ScreenState::Dialog));
    for (int row = 0; row < HighScoreTable::rows; ++row)
        EXPECT_EQ(manager->highScores().colourOfRow(row), HighScoresDialog::rowColour) << "row " << row;
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

// A name as wide as the row is cut before the score column, whatever its
// markup; a name that fits is drawn as it stands.
TEST(HighScoreNameTest, LongNamesAreCutBeforeTheScoreColumn) {
    uitest::FontPicture picture{10, 4};
    picture.addGlyph('W', 0, 20, 0, 0);
    picture.addGlyph('a', 0, 5, 0, 0);
    Font font;
    font.initWithHalfLineSpace(picture.image());
    // 29 letters of 20 pixels make 580, more than either score width below leaves free, so these
    // cases must be cut.
    const std::string widest(29, 'W');
    // Room for the name: 461 - score width - 12 - 30.
    const struct {
        std::string name;
        int scoreWidth;
        std::string shown;
    } cases[] = {
        {"WWa", 40, "WWa"},
        {"", 40, ""},
        {widest, 40, std::string(18, 'W')},          // 379 pixels of room: 18 × 20
        {widest, 100, std::string(15, 'W')},         // 319: 15 × 20
        {"#1" + widest, 40, "#1" + std::string(18, 'W')},  // codes are kept and take no room
        {"#>#2" + widest, 40, "#>#2" + std::string(18, 'W')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " / " + std::to_string(c.scoreWidth));
        char shown[HighScoreTable::nameBytes + 1];
        HighScoresDialog::fittedName(font, c.name.c_str(), c.scoreWidth, shown, sizeof shown);
        EXPECT_EQ(std::string(shown), c.shown);
    }
}

}  // namespace
}  // namespace screenstest
