// The rules panel on its own: word wrap, pages no longer than the panel,
// the page arrows and their limits, and the keys.
#include "ScreensTestSupport.h"

#include <string>

#include "../ui/UiTestSupport.h"
#include "screens/HelpDialog.h"
#include "ui/StoreImages.h"

namespace screenstest {
namespace {

// Checks how HelpDialog breaks a text into lines and pages, using a font with known widths so that
// every expected offset can be counted by hand. open() sets a text and ticks the dialog until it
// is open; the tests then read line starts, lengths and page counts, or press and release the
// buttons. Line starts are offsets into the whole text, not into a page. Tests that open a second
// text set the state to Closed first.
constexpr int confirmKey = 13;
constexpr int escapeKey = 27;

// The test store with a real font picture as image 0: every printable
// character 10 pixels wide, line height 20 (so lines 15 apart, 30 a page).
class FontOverStore : public ImageSource {
public:
    explicit FontOverStore(const BitmapStore* store) : store_(store), font_(15, 5) {
        for (int code = 33; code < 127; ++code) font_.addGlyph(uint8_t(code), 0, 10, 0, 0);
    }
    // Only number 0 is replaced; the other pictures, buttons included, still come from the store.
    const Image* image(int index) const override { return index == 0 ? font_.image() : store_->image(index); }

private:
    // Not owned, so the store has to outlive this object.
    const BitmapStore* store_;
    uitest::FontPicture font_;
};

class HelpDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = loadBitmapStore(sharedStoreFolder().string().c_str(), 2);
        ASSERT_NE(store, nullptr);
        const int slot = store->addImage(491, 600, 0, 0, nullptr, nullptr, -1);
        ASSERT_GE(slot, 0);
        images = std::make_unique<FontOverStore>(store.get());
        settings.setDefaults();
        DialogContext context;
        context.store = store.get();
        context.images = images.get();
        context.settings = &settings;
        // Added pictures are numbered on from the loaded ones: with an imageCount() of 700, slot 0
        // has the id 700.
        context.canvasId = store->imageCount() + slot;
        dialog.build(context);
    }

    void open(const std::string& shown) {
        // setText receives a bare pointer, so the text is copied into a member that stays alive
        // after a temporary argument is gone.
        text = shown;
        dialog.setText(text.c_str());
        dialog.setState(DialogState::Opening);
        for (int i = 0; i < 100 && dialog.state() != DialogState::Open; ++i) dialog.tick();
        ASSERT_EQ(dialog.state(), DialogState::Open);
    }

    void click(const PlateButton& button) {
        // The point is fixed before the press, so press and release use the same place whatever
        // the dialog does to the button in between.
        const int x = button.hitBox.left + 2, y = button.hitBox.top + 2;
        dialog.press(x, y);
        dialog.release(x, y);
    }

    static std::string lines(int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += "line\n";
        return out;
    }

    // Members are destroyed in reverse order, so the dialog goes first, then the image source, and
    // last the store that both point to.
    std::unique_ptr<BitmapStore> store;
    std::unique_ptr<FontOverStore> images;
    SettingsRecord settings{};
    std::string text;
    HelpDialog dialog;
};

TEST_F(HelpDialogTest, RulesFitOnOnePageWithBothArrowsHidden) {
    open(HelpDialog::rulesText());
    EXPECT_EQ(dialog.linesPerPage(), 455 / 15);
    EXPECT_EQ(dialog.pageCount(), 1);
    EXPECT_EQ(dialog.previousPage().state, 0);
    EXPECT_EQ(dialog.nextPage().state, 0);
    EXPECT_EQ(std::string(HelpDialog::rulesText()).rfind("#-#1#sRULES OF THE GAME\n\nClick your", 0), 0u);
    EXPECT_GT(dialog.lineCount(0), 11) << "the long paragraphs wrap";
    for (int line = 0; line < dialog.lineCount(0); ++line) {
        const int start = dialog.lineStart(0, line);
        std::string shown(HelpDialog::rulesText() + start, std::size_t(dialog.lineLength(0, line)));
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        // The six characters of formatting codes take no width on screen, so they must not count
        // towards the line.
        if (shown.rfind("#-#1#s", 0) == 0) shown.erase(0, 6);
        // At 10 pixels a character the longest line allowed is 43 characters, 430 pixels.
        EXPECT_LT(int(shown.size()) * 10, 431) << shown;
    }
}

TEST_F(HelpDialogTest, WordThatWouldReachTheLimitStartsTheNextLine) {
    const std::string word(20, 'w');  // 200 pixels
    // Two words and a space make 410; the third would make 620.
    open(word + " " + word + " " + word + "\n#1" + word);
    EXPECT_EQ(dialog.lineStart(0, 0), 0);
    // The first two words and their spaces fill offsets 0 to 41, so the third word starts at 42.
    // It ends at 61, the line break is 62, and the codes of the last line begin at 63.
    EXPECT_EQ(dialog.lineStart(0, 1), 42);
    EXPECT_EQ(dialog.lineLength(0, 1), 20);
    EXPECT_EQ(dialog.lineStart(0, 2), 63) << "the codes stay with their line";
    EXPECT_EQ(dialog.lineCount(0), 3);
}

TEST_F(HelpDialogTest, WordWiderThanALineKeepsALineOfItsOwn) {
    open("ab " + std::string(100, 'x') + " cd");
    EXPECT_EQ(dialog.lineCount(0), 3);
    EXPECT_EQ(dialog.lineStart(0, 1), 3);
    EXPECT_EQ(dialog.lineLength(0, 1), 100);
    // The long word is neither split nor joined by its neighbours: it covers 3 to 102, the space
    // is 103 and "cd" starts at 104.
    EXPECT_EQ(dialog.lineStart(0, 2), 104);
}

TEST_F(HelpDialogTest, PagesHoldAtMostLinesPerPageAndATabStartsAPage) {
    const struct {
        // A hundred lines make three pages of 30 and one of 10. A tab after a full page adds no
        // empty page in between. A thousand lines would need 34 pages, but the dialog stops at ten
        // full ones.
        std::string text;
        int pages;
        int linesOnLast;
    } cases[] = {
        {lines(30), 1, 30},       {lines(31), 2, 1},          {lines(100), 4, 10},
        {"a\tb", 2, 1},           {lines(30) + "\tb", 2, 1},  {lines(1000), 10, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        open(c.text);
        EXPECT_EQ(dialog.pageCount(), c.pages);
        for (int page = 0; page < dialog.pageCount(); ++page) EXPECT_LE(dialog.lineCount(page), 30);
        EXPECT_EQ(dialog.lineCount(c.pages - 1), c.linesOnLast);
        dialog.setState(DialogState::Closed);
    }
}

TEST_F(HelpDialogTest, ArrowsTurnPagesWithinTheLimits) {
    open(lines(100));
    ASSERT_EQ(dialog.pageCount(), 4);
    EXPECT_EQ(dialog.previousPage().state, 0);
    EXPECT_EQ(dialog.nextPage().state, 1);
    const PlateButton& previous = dialog.previousPage();
    EXPECT_FALSE(dialog.press(previous.hitBox.left + 2, previous.hitBox.top + 2)) << "hidden on the first page";
    for (int expected = 1; expected <= 3; ++expected) {
        click(dialog.nextPage());
        EXPECT_EQ(dialog.page(), expected);
        EXPECT_EQ(dialog.previousPage().state, 1);
    }
    EXPECT_EQ(dialog.nextPage().state, 0) << "hidden on the last page";
    // A click on the hidden arrow must leave the page at 3, the last of four counted from 0.
    click(dialog.nextPage());
    EXPECT_EQ(dialog.page(), 3);
    click(dialog.previousPage());
    EXPECT_EQ(dialog.page(), 2);
    EXPECT_EQ(dialog.nextPage().state, 1);

    const PlateButton& next = dialog.nextPage();
    EXPECT_TRUE(dialog.press(next.hitBox.left + 2, next.hitBox.top + 2));
    EXPECT_EQ(dialog.nextPage().state, 2);
    EXPECT_FALSE(dialog.release(next.hitBox.left - 100, next.hitBox.top + 2));
    EXPECT_EQ(dialog.page(), 2) << "a release off the arrow turns nothing";
    EXPECT_EQ(dialog.nextPage().state, 1);
}

TEST_F(HelpDialogTest, ReopeningStartsAtTheFirstPage) {
    open(lines(100));
    click(dialog.nextPage());
    dialog.setState(DialogState::Closed);
    open(lines(100));
    EXPECT_EQ(dialog.page(), 0);
    EXPECT_EQ(dialog.previousPage().state, 0);
}

TEST_F(HelpDialogTest, ConfirmKeyAndOkFinishEscapeDoesNot) {
    open(lines(3));
    EXPECT_FALSE(dialog.keyUp(escapeKey));
    EXPECT_EQ(dialog.state(), DialogState::Open);
    EXPECT_TRUE(dialog.keyUp(confirmKey));
    EXPECT_EQ(dialog.state(), DialogState::Finished);
    dialog.setState(DialogState::Closed);
    open(lines(3));
    click(dialog.okButton());
    EXPECT_EQ(dialog.state(), DialogState::Finished);
}

}  // namespace
}  // namespace screenstest
