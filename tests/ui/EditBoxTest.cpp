/*
 * Drives an edit box through key-downs, characters, clicks and ticks, then checks its text, caret,
 * visible range and drawn pixels. The fixture builds a font and two pictures of known size, so
 * scroll positions and pixel places can be worked out by hand. A key-down and the character it
 * produces are separate calls, and tests send either or both. Setting the box up again within a
 * test starts afresh with an offered text, which the first input either replaces or takes over,
 * depending on its kind. Tests that need the text kept therefore often press a navigation key
 * first.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "platform/KeyAction.h"
#include "platform/VirtualKeys.h"
#include "ui/EditBox.h"
#include "ui/Font.h"

using namespace uitest;

namespace {
constexpr uint32_t boxColour = 0xEEEEEE;
constexpr uint32_t caretColour = 0xFF00FF;
const std::string alphabet = "abcdefghijklmnopqrst";

// Every character (and the space) advances 10 pixels; the box is 106 wide, so
// its text area takes 9 characters (90 < 100) and never 10.
class EditBoxFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Offset 0, ink 8 and gap 2 add up to the advance of 10. The loop starts after the space,
        // whose width comes from the 10 given to init.
        for (int code = 33; code < 128; ++code) picture.addGlyph(static_cast<unsigned char>(code), 0, 8, 2, 0);
        ASSERT_TRUE(font.init(picture.image(), 10));
        images.put(EditBox::boxImage, solidImage(106, 30, boxColour));
        images.put(EditBox::caretImage, solidImage(2, 18, caretColour));
    }
    void setUpBox(const std::string& initial, int maxLength = 30) {
        box.setup(&images, initial.c_str(), &font, 100, 50, maxLength);
    }
    void type(const std::string& text) {
        for (char c : text) box.insertChar(c);
    }
    void press(int key, int times = 1) {
        // A handled key answers 1 even when it changes nothing, such as Backspace at the start of
        // the text.
        for (int i = 0; i < times; ++i) EXPECT_EQ(box.keyDown(key), 1);
    }
    std::string text() const { return box.getText(); }

    FontPicture picture{8, 6};
    Font font;
    TestImages images;
    EditBox box;
};
}  // namespace

TEST_F(EditBoxFixture, SetUpOffersTheInitialTextWithTheCaretAtItsEnd) {
    setUpBox("Anonymous");
    EXPECT_EQ(text(), "Anonymous");
    EXPECT_EQ(box.caret(), 9);
    EXPECT_EQ(box.firstVisible(), 0);
    EXPECT_EQ(box.visibleCount(), 9);
    EXPECT_TRUE(box.replaceOnInput());
    EXPECT_EQ(box.state(), 0);
    EXPECT_TRUE(box.hasChanged());
    // The right and bottom edges are inclusive: 100 + 106 - 1 = 205 and 50 + 30 - 1 = 79.
    EXPECT_EQ(box.box(), (Rect{100, 50, 205, 79}));
}

TEST_F(EditBoxFixture, TypingReplacesTheOfferedText) {
    setUpBox("Anonymous");
    press('B');
    box.insertChar('B');
    EXPECT_EQ(text(), "B");
    EXPECT_EQ(box.caret(), 1);

    setUpBox("Anonymous");
    box.insertChar('B');  // a character without its key-down does the same
    EXPECT_EQ(text(), "B");
}

TEST_F(EditBoxFixture, NavigationKeepsTheOfferedText) {
    setUpBox("Anonymous");
    // The caret is already at the end, so Right moves nothing; it only ends the offer, and the B
    // is then appended.
    press(vk::Right);
    press('B');
    box.insertChar('B');
    EXPECT_EQ(text(), "AnonymousB");
    EXPECT_EQ(box.caret(), 10);
    // Ten characters need 100 pixels, which is one character too many, so the view starts at 1.
    EXPECT_EQ(box.firstVisible(), 1);
    EXPECT_EQ(box.visibleCount(), 9);

    setUpBox("Anonymous");
    press(vk::Back);
    EXPECT_EQ(text(), "Anonymou");
    setUpBox("Anonymous");
    press(vk::Delete);  // not a navigation key: the offer is replaced
    EXPECT_EQ(text(), "");
}

TEST_F(EditBoxFixture, ClipboardKeysEditNothing) {
    setUpBox("Anonymous");
    // Home uses up the offer first, so the clipboard keys meet ordinary text that they must leave
    // alone.
    press(vk::Home);
    for (int key : {KEY_COPY, KEY_PASTE, KEY_CUT}) {
        press(key);
        EXPECT_EQ(text(), "Anonymous");
        EXPECT_EQ(box.caret(), 0);
    }
    setUpBox("Anonymous");
    press(KEY_PASTE);  // like any other key, it takes up the offer
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(box.replaceOnInput());
}

TEST_F(EditBoxFixture, LengthLimits) {
    // A limit of zero, below zero or above 300 becomes 300, so the last 10 of the 310 typed
    // characters are dropped.
    for (int limit : {0, 500, -3}) {
        setUpBox("", limit);
        EXPECT_EQ(box.maxLength(), 300);
        type(std::string(310, 'x'));
        EXPECT_EQ(box.length(), 300) << limit;
        // The result tells whether the code is acceptable, not whether it was stored: a full box
        // still answers 1.
        EXPECT_EQ(box.insertChar('y'), 1);
        EXPECT_EQ(box.length(), 300);
    }
    setUpBox("abcde", 5);
    // Without End the f would replace the offered text, and the limit would never be reached.
    press(vk::End);
    EXPECT_EQ(box.insertChar('f'), 1);
    EXPECT_EQ(text(), "abcde");
    box.setText("abcdef");  // longer than the box takes: ignored
    EXPECT_EQ(text(), "abcde");
    box.setText("xy");
    EXPECT_EQ(text(), "xy");
    EXPECT_EQ(box.caret(), 2);
}

TEST_F(EditBoxFixture, AcceptsPrintableCodesOnly) {
    setUpBox("");
    const struct {
        int code;
        int result;
    } cases[] = {{127, 1}, {32, 1}, {31, 0}, {128, 0}, {-1, 0}, {255, 0}, {'a', 1}};
    for (const auto& c : cases) EXPECT_EQ(box.insertChar(c.code), c.result) << c.code;
    // The space also ends the hex escape; an a straight after 7f would be read as another hex
    // digit.
    EXPECT_EQ(text(), "\x7f a");
}

TEST_F(EditBoxFixture, BackspaceAtTheStartAndDeleteAtTheEndChangeNothing) {
    setUpBox("abc");
    press(vk::Home);
    press(vk::Back);
    EXPECT_EQ(text(), "abc");
    EXPECT_EQ(box.caret(), 0);
    press(vk::End);
    press(vk::Delete);
    EXPECT_EQ(text(), "abc");
    EXPECT_EQ(box.caret(), 3);
    // Left and Delete remove the c, then Home and Delete remove the a, which leaves b.
    press(vk::Left);
    press(vk::Delete);
    press(vk::Home);
    press(vk::Delete);
    EXPECT_EQ(text(), "b");
}

TEST_F(EditBoxFixture, TypingPastTheBoxScrollsTheText) {
    setUpBox("");
    type(alphabet);
    EXPECT_EQ(box.caret(), 20);
    EXPECT_EQ(box.firstVisible(), 11);
    EXPECT_EQ(box.visibleCount(), 9);
}

TEST_F(EditBoxFixture, HomeShowsTheStartAndEndShowsTheEnd) {
    setUpBox(alphabet);
    press(vk::Home);
    EXPECT_EQ(box.caret(), 0);
    EXPECT_EQ(box.firstVisible(), 0);
    EXPECT_EQ(box.visibleCount(), 9);
    press(vk::End);
    EXPECT_EQ(box.caret(), 20);
    EXPECT_EQ(box.firstVisible() + box.visibleCount(), 20);
    EXPECT_EQ(box.visibleCount(), 9);
}

TEST_F(EditBoxFixture, ArrowsScrollByFiveAtTheEdges) {
    setUpBox(alphabet);
    // The view starts at 11. Eight steps bring the caret from 20 to 12, still inside; the ninth
    // lands on the view's first character, and that already scrolls back five, to 6.
    press(vk::Left, 8);
    EXPECT_EQ(box.caret(), 12);
    EXPECT_EQ(box.firstVisible(), 11);
    press(vk::Left);
    EXPECT_EQ(box.caret(), 11);
    EXPECT_EQ(box.firstVisible(), 6);
    EXPECT_EQ(box.visibleCount(), 9);

    press(vk::Home);
    // The right edge behaves differently: caret 9 may stand just after the last visible character,
    // and only the step to 10 scrolls the view to 5.
    press(vk::Right, 9);
    EXPECT_EQ(box.firstVisible(), 0);
    press(vk::Right);
    EXPECT_EQ(box.caret(), 10);
    EXPECT_EQ(box.firstVisible(), 5);
    EXPECT_EQ(box.visibleCount(), 9);
    press(vk::Right, 20);
    EXPECT_EQ(box.caret(), 20);
    EXPECT_EQ(box.firstVisible() + box.visibleCount(), 20);
}

TEST_F(EditBoxFixture, BackspaceAtTheLeftEdgeScrollsBack) {
    setUpBox(alphabet);
    press(vk::Left, 9);  // caret 11, view from 6
    // The five presses remove k back to g. When the caret reaches 6, where the view starts, the
    // view moves back five, to 1.
    press(vk::Back, 5);  // caret 6 at the view's start
    EXPECT_EQ(text(), "abcdeflmnopqrst");
    EXPECT_EQ(box.caret(), 6);
    EXPECT_EQ(box.firstVisible(), 1);
    EXPECT_EQ(box.visibleCount(), 9);
}

TEST_F(EditBoxFixture, TypingAtTheRightEdgeOfTheViewKeepsTheCaretAfterTheNewCharacter) {
    setUpBox(alphabet);
    press(vk::Home);
    press(vk::Right, 9);
    // The caret stands at the view's right edge, so X pushes it to 10 and the view scrolls to 5. Y
    // must then follow X, which shows that scrolling did not disturb the insertion point.
    box.insertChar('X');
    EXPECT_EQ(box.caret(), 10);
    EXPECT_EQ(box.firstVisible(), 5);
    box.insertChar('Y');
    EXPECT_EQ(text(), "abcdefghiXYjklmnopqrst");
    EXPECT_EQ(box.caret(), 11);
}

TEST_F(EditBoxFixture, ClickPlacesTheCaretBetweenCharacters) {
    setUpBox(alphabet);
    press(vk::Home);
    // One pixel left of the box, and on the next line one pixel below it: both are refused and the
    // caret stays.
    EXPECT_FALSE(box.click(99, 60));
    EXPECT_FALSE(box.click(150, 80));
    EXPECT_EQ(box.caret(), 0);
    EXPECT_TRUE(box.click(130, 60));  // right edges at 115, 125, 135, ...
    // 130 lies beyond the edges at 115 and 125 but before 135, so two characters are left of the
    // caret.
    EXPECT_EQ(box.caret(), 2);
    EXPECT_TRUE(box.click(100, 60));
    EXPECT_EQ(box.caret(), 0);
    EXPECT_TRUE(box.click(205, 60));  // past the last visible character: scroll on
    EXPECT_EQ(box.caret(), 9);
    EXPECT_EQ(box.firstVisible(), 5);
    EXPECT_EQ(box.visibleCount(), 9);

    setUpBox("Anonymous");
    // A click takes up the offer but keeps its text, so the exclamation mark is appended instead
    // of replacing the name.
    EXPECT_TRUE(box.click(200, 60));
    EXPECT_FALSE(box.replaceOnInput());
    EXPECT_EQ(box.caret(), 9);
    box.insertChar('!');
    EXPECT_EQ(text(), "Anonymous!");
}

TEST_F(EditBoxFixture, CaretBlinksOnlyWithTheKeyboard) {
    setUpBox("ab");
    box.tick();
    EXPECT_EQ(box.blink(), 10);
    box.setState(EditBox::focusedState);
    // Twenty ticks count from 10 down to -10; the next one starts again at 11, not at 10.
    for (int i = 0; i < 20; ++i) box.tick();
    EXPECT_EQ(box.blink(), -10);
    box.tick();
    EXPECT_EQ(box.blink(), 11);
}

TEST_F(EditBoxFixture, DrawsBoxTextAndCaret) {
    setUpBox("ab");
    auto canvas = solidImage(300, 100, 0xFFFFFF);
    // The position given to draw counts here, not the one from setup: the box covers columns 10 to
    // 115 and rows 20 to 49.
    box.draw(*canvas, 10, 20);
    EXPECT_EQ(pixelAt(*canvas, 10, 20), boxColour);
    EXPECT_EQ(pixelAt(*canvas, 115, 49), boxColour);
    EXPECT_EQ(pixelAt(*canvas, 14, 25), 0u);   // "a"
    EXPECT_EQ(pixelAt(*canvas, 31, 38), 0u);   // "b"
    // The ink of b ends at column 31, so column 32 is free for the caret, which is not shown yet.
    EXPECT_EQ(pixelAt(*canvas, 32, 25), boxColour);

    box.setState(EditBox::focusedState);
    for (int i = 0; i < 11; ++i) box.tick();  // blink below zero: caret shown
    box.draw(*canvas, 10, 20);
    EXPECT_EQ(pixelAt(*canvas, 32, 25), caretColour);
    EXPECT_EQ(pixelAt(*canvas, 33, 42), caretColour);
    press(vk::Home);
    box.draw(*canvas, 10, 20);
    EXPECT_EQ(pixelAt(*canvas, 12, 25), caretColour);
    // Drawing the box picture again wipes the caret from its former place.
    EXPECT_EQ(pixelAt(*canvas, 32, 25), boxColour);
}

TEST_F(EditBoxFixture, ABoxTooNarrowForAnyCharacterStillTakesKeys) {
    // The picture must be swapped before setup for the box to take the new width.
    images.put(EditBox::boxImage, solidImage(4, 30, boxColour));
    setUpBox("abc");
    EXPECT_EQ(box.visibleCount(), 0);
    press(vk::End);
    type("def");
    press(vk::Home);
    press(vk::Right, 3);
    press(vk::End);
    press(vk::Left, 2);
    press(vk::Back);
    box.click(101, 51);
    // End puts the caret at 6 in abcdef, two steps left put it at 4, and Backspace removes the d.
    EXPECT_EQ(text(), "abcef");
    EXPECT_EQ(box.visibleCount(), 0);
}
