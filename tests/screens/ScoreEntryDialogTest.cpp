// The name entry: the offered name, typing and editing, which names are
// kept, OK and SKIP by mouse and key, and the whole way from a finished game
// through the manager to the saved table.
#include "ScreensTestSupport.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/VirtualKeys.h"
#include "screens/HighScoreTable.h"
#include "screens/ScoreEntryDialog.h"
#include "ui/StoreImages.h"

namespace screenstest {
namespace {

// Drives the name entry at two levels. ScoreEntryTest builds one dialog directly, slides it open
// with open() and feeds it keys, characters and clicks; the answer is then read from result() and
// from settings.playerName. ScoreEntryFlowTest plays a game to its end through the manager, so the
// same input also has to pass the manager's state checks, and the outcome is read back from the
// table files. In both, input counts only once the entry is fully open, which is why the helpers
// wait for that state first.
class ScoreEntryTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the dialog would be built on a half-prepared fixture.
        if (HasFatalFailure()) return;
        std::strcpy(settings.playerName, "Anna");
        settings.lastScore = 900;
        dialog.build(context);
    }

    // Ticks the slide until the dialog reports Open. The limit of 100 turns a slide that stalls
    // into a failed test instead of an endless loop.
    void open() {
        dialog.setState(DialogState::Opening);
        for (int i = 0; i < 100 && dialog.state() != DialogState::Open; ++i) dialog.tick();
        ASSERT_EQ(dialog.state(), DialogState::Open);
    }

    // A key as the window delivers it: down, its character if it has one, up.
    void key(int code, int typed = 0) {
        dialog.keyDown(code);
        // Keys such as End or Return pass no character, so the dialog sees just the down and the
        // up.
        if (typed != 0) dialog.character(typed);
        dialog.keyUp(code);
    }

    void type(const char* text) {
        // Lower-case letters are 32 above their key codes: 'b' is 98 and its key is 66. Spaces and
        // digits have key codes equal to their characters and go through unchanged.
        for (; *text != '\0'; ++text) key(*text >= 'a' && *text <= 'z' ? *text - 32 : *text, *text);
    }

    void clickOk() {
        dialog.press(380, 215);
        dialog.release(380, 215);
    }

    void clickSkip() {
        dialog.press(590, 215);
        dialog.release(590, 215);
    }

    ScoreEntryDialog dialog;
};

TEST_F(ScoreEntryTest, OpensWithTheScoreAndTheCurrentNameReadyForTyping) {
    open();
    EXPECT_STREQ(dialog.nameBox().getText(), "Anna");
    EXPECT_EQ(dialog.nameBox().state(), EditBox::focusedState);
    // -1 means not answered yet; OK gives 0 and SKIP gives 1.
    EXPECT_EQ(dialog.result(), -1);
    char line[40];
    dialog.scoreLine(line, sizeof line);
    EXPECT_STREQ(line, "Your score is 900");
    const int boxWidth = images->image(EditBox::boxImage)->width;
    // The box is centred in a width of 491 that starts at x 300. A box 191 wide, for instance,
    // would start at (491 - 191) / 2 + 300 = 450.
    EXPECT_EQ(dialog.nameBox().box().left, (491 - boxWidth) / 2 + 300);
    EXPECT_EQ(dialog.nameBox().box().top, 140);
    EXPECT_EQ(dialog.nameBox().maxLength(), 30);
}

TEST_F(ScoreEntryTest, TypingReplacesTheOfferedNameAndOkKeepsIt) {
    open();
    // The first character replaces the whole offered name and the later ones append, so the box
    // holds "bob" and not "Annabob".
    type("bob");
    EXPECT_STREQ(dialog.nameBox().getText(), "bob");
    clickOk();
    EXPECT_EQ(dialog.state(), DialogState::Finished);
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_STREQ(settings.playerName, "bob");
}

TEST_F(ScoreEntryTest, NavigationKeepsTheOfferedNameForEditing) {
    open();
    // Moving the caret before typing turns the replacement off. From there the text goes "Anna",
    // "Anna2", "nna2" after Home and Delete, and "nna" after End and Back.
    key(vk::End);
    type("2");
    key(vk::Home);
    key(vk::Delete);
    EXPECT_STREQ(dialog.nameBox().getText(), "nna2");
    key(vk::End);
    key(vk::Back);
    EXPECT_STREQ(dialog.nameBox().getText(), "nna");
}

TEST_F(ScoreEntryTest, SpacesAndDigitsAreTypedNotTakenAsConfirm) {
    open();
    type("jo ann 5");
    // The numeric pad has its own key codes but delivers the same character, so this 5 must land
    // in the box just like the one from the main row.
    key(vk::Numpad0 + 5, '5');
    EXPECT_EQ(dialog.state(), DialogState::Open);
    EXPECT_STREQ(dialog.nameBox().getText(), "jo ann 55");
    key(vk::Return);
    EXPECT_EQ(dialog.state(), DialogState::Finished);
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_STREQ(settings.playerName, "jo ann 55");
}

// A name of nothing but spaces counts as blank, while " x " is stored with its outer spaces
// untrimmed. A blank name still finishes with result 0, as any confirmed entry does.
TEST_F(ScoreEntryTest, BlankNamesKeepThePreviousPlayerName) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"   ", "Anna"}, {"", "Anna"}, {" x ", " x "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Puts the name back so that each row is judged by itself and not by what the row before
        // it stored.
        std::strcpy(settings.playerName, "Anna");
        open();
        key(vk::Delete);  // the first edit clears the offered name
        type(c.typed);
        key(vk::Return);
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_STREQ(settings.playerName, c.kept);
        // Returns the finished dialog to Closed, so that the next pass opens it from its resting
        // state.
        dialog.setState(DialogState::Closed);
    }
}

TEST_F(ScoreEntryTest, SkipByButtonOrEscapeTakesNoName) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        open();
        // Typing first gives SKIP something to discard; with an untouched box, a stored name would
        // look the same as a dropped one.
        type("zed");
        if (byKey) key(vk::Escape);
        else clickSkip();
        EXPECT_EQ(dialog.state(), DialogState::Finished);
        EXPECT_EQ(dialog.result(), 1);
        EXPECT_STREQ(settings.playerName, "Anna");
        dialog.setState(DialogState::Closed);
    }
}

TEST_F(ScoreEntryTest, NameStopsAtThirtyAndIgnoresUnprintables) {
    open();
    // Empties the box first, so the count to thirty starts from zero and "Anna" takes up none of
    // the room.
    key(vk::Delete);
    // Sends forty characters, a to z and then a to n. The first thirty fit, ending with the second
    // 'd', and the last ten are refused.
    for (int i = 0; i < 40; ++i) dialog.character('a' + i % 26);
    dialog.character(7);
    dialog.character(200);
    EXPECT_EQ(dialog.nameBox().length(), 30);
    key(vk::Return);
    EXPECT_EQ(std::strlen(settings.playerName), 30u);
    EXPECT_EQ(std::string(settings.playerName), std::string(dialog.nameBox().getText()));
}

TEST_F(ScoreEntryTest, NoInputWhileSlidingAndClickInTheBoxMovesTheCaret) {
    dialog.setState(DialogState::Opening);
    // False means the input was not taken. Were the 'x' accepted here, it would replace the
    // offered name and the check for "Anna" after opening would fail.
    EXPECT_FALSE(dialog.character('x'));
    EXPECT_FALSE(dialog.keyUp(vk::Return));
    EXPECT_EQ(dialog.state(), DialogState::Opening);
    open();
    EXPECT_STREQ(dialog.nameBox().getText(), "Anna");
    const Rect& box = dialog.nameBox().box();
    // The top left corner itself belongs to the box, so a press exactly on it is a hit.
    EXPECT_TRUE(dialog.press(box.left, box.top));
    EXPECT_EQ(dialog.state(), DialogState::Open);
    EXPECT_FALSE(dialog.nameBox().replaceOnInput()) << "a click in the box keeps the name for editing";
    EXPECT_FALSE(dialog.press(box.left - 50, box.top - 50));
}

TEST_F(ScoreEntryTest, CaretBlinksOnlyWhileOpen) {
    dialog.setState(DialogState::Opening);
    const int before = dialog.nameBox().blink();
    dialog.tickNameBox();
    EXPECT_EQ(dialog.nameBox().blink(), before);
    open();
    dialog.tickNameBox();
    // One tickNameBox() while open lowers the counter by one. The slide ticks that open() runs in
    // between must leave no trace in the count.
    EXPECT_EQ(dialog.nameBox().blink(), before - 1);
}

// ------------------------------------------------------- through the manager

class ScoreEntryFlowTest : public ScreenFixture {
protected:
    // Needs a score good enough for the table, since otherwise FINISH leads to the mode selection
    // and the last wait fails.
    void toScoreEntry(int32_t score) {
        toPlaying();
        game->end(GameOutcome::OutOfClicks, score);
        ASSERT_TRUE(runUntil(ScreenState::GameOver));
        click(660, 330);  // FINISH
        ASSERT_TRUE(runUntil(ScreenState::ScoreEntry));
    }

    // Builds the six-digit file name, so 5000 becomes "005000.bin". A file that cannot be opened
    // yields an empty string.
    std::string fileBytes(int number) const {
        char name[16];
        std::snprintf(name, sizeof name, "%06d.bin", number);
        std::ifstream in(saveDir.path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(ScoreEntryFlowTest, TypedNameReachesTheSavedTableAndIsHighlighted) {
    HighScoreTable earlier{};
    earlier.reset();
    earlier.insert(900, "First");
    // Written before the game starts, so the table is already on disk whenever the manager reads
    // it.
    ASSERT_TRUE(earlier.save(saveDir.path(), 0));
    toScoreEntry(900);
    for (char c : std::string("Neo")) {
        // Turns the character into its key code: 'e' (101) becomes 69, while 'N' (78) is already
        // its own key code.
        manager->keyDown(c >= 'a' ? c - 32 : c);
        manager->character(c);
        manager->keyUp(c >= 'a' ? c - 32 : c);
    }
    // The release of Return is what confirms; no key down is needed.
    manager->keyUp(vk::Return);
    ASSERT_TRUE(runUntil(ScreenState::HighScores));
    EXPECT_STREQ(manager->settings().playerName, "Neo");
    // Reads the file into a separate table, so the checks see what was written and not the
    // manager's own copy.
    HighScoreTable saved{};
    saved.load(saveDir.path(), 0);
    EXPECT_STREQ(saved.names[0], "First");
    EXPECT_STREQ(saved.names[1], "Neo") << "an equal score goes below";
    EXPECT_EQ(saved.scores[1], 900);
    EXPECT_EQ(manager->scores().lastInserted, 1);
    EXPECT_EQ(manager->highScores().colourOfRow(1), HighScoresDialog::markedColour);
}

TEST_F(ScoreEntryFlowTest, KeysReachTheBoxOnlyWhileTheEntryWaits) {
    toScoreEntry(500);
    // Clears the offered name, which leaves 'q' as the whole text.
    manager->keyDown(vk::Delete);
    manager->character('q');
    EXPECT_STREQ(manager->scoreEntry().nameBox().getText(), "q");
    manager->keyUp(vk::Escape);
    ASSERT_TRUE(runUntil(ScreenState::ScoreEntryClosing, 2));
    // The entry is already sliding out, so the manager must hold this character back and the box
    // keeps "q".
    manager->character('r');
    EXPECT_STREQ(manager->scoreEntry().nameBox().getText(), "q");
}

TEST_F(ScoreEntryFlowTest, SkipLeavesTheTableFilesUntouched) {
    HighScoreTable earlier{};
    earlier.reset();
    earlier.insert(100, "Old");
    ASSERT_TRUE(earlier.save(saveDir.path(), 0));
    const std::string before = fileBytes(5000);
    // 700 beats the stored 100, so OK would have changed the file. Identical bytes therefore show
    // that SKIP wrote nothing new.
    toScoreEntry(700);
    click(600, 220);  // SKIP
    ASSERT_TRUE(runUntil(ScreenState::ModeSelect));
    EXPECT_EQ(fileBytes(5000), before);
    EXPECT_FALSE(std::filesystem::exists(saveDir.path() / "005001.bin"));
    EXPECT_STREQ(manager->settings().playerName, "Anonymous");
}

}  // namespace
}  // namespace screenstest
