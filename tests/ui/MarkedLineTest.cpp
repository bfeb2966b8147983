/*
 * Checks text lines that begin with "#" codes for alignment, colour and shadow. readLineMarkup
 * takes the codes off the front under the rules of a screen, markedLineStart turns alignment and
 * width into a first column, and the draw functions use them to write the rest with a Font. The
 * first two tests look at these steps alone; the fixture draws with a small hand-made font and
 * searches the pixels for ink. Codes in the line override the alignment and colour passed in by
 * the caller.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "ui/Font.h"
#include "ui/MarkedLine.h"
#include "ui/TextColours.h"

using namespace uitest;

TEST(LineMarkup, ReadsCodesByTheScreensRules) {
    // Reading stops at the first thing that is not a code or when the screen's number of codes is
    // used up; from there on everything is text, "#" included. In "#<#-#>abc" the about screen
    // takes two codes, the second alignment replaces the first, and "#>abc" is left to draw.
    const struct {
        const char* name;
        MarkupRules rules;
        const char* line;
        int align, colour;
        bool shadow;
        const char* text;
    } cases[] = {
        {"centre and red", aboutScreenMarkup, "#-#2abc", TextAlign::Centre, 2, false, "abc"},
        {"about reads two codes only", aboutScreenMarkup, "#<#-#>abc", TextAlign::Centre, 1, false, "#>abc"},
        {"digit 9 is a colour code", aboutScreenMarkup, "#9x", TextAlign::Left, 9, false, "x"},
        {"unknown code is text", aboutScreenMarkup, "#qabc", TextAlign::Left, 1, false, "#qabc"},
        {"shadow is text outside help", highScoreMarkup, "#sabc", TextAlign::Left, 1, false, "#sabc"},
        {"help reads three and the shadow", helpScreenMarkup, "#s#>#5x", TextAlign::Right, 5, true, "x"},
        {"help stops after three", helpScreenMarkup, "#<#<#<#<x", TextAlign::Left, 1, false, "#<x"},
        {"later code of a kind wins", tipBoxMarkup, "#2#4y", TextAlign::Left, 4, false, "y"},
        {"lone hash", aboutScreenMarkup, "#", TextAlign::Left, 1, false, "#"},
        {"code after text is text", aboutScreenMarkup, "a#2", TextAlign::Left, 1, false, "a#2"},
        {"empty", aboutScreenMarkup, "", TextAlign::Left, 1, false, ""},
    };
    for (const auto& c : cases) {
        const LineMarkup m = readLineMarkup(c.line, c.rules, TextAlign::Left, 1);
        EXPECT_EQ(m.align, c.align) << c.name;
        EXPECT_EQ(m.colourCode, c.colour) << c.name;
        EXPECT_EQ(m.shadow, c.shadow) << c.name;
        EXPECT_EQ(std::string(m.text), c.text) << c.name;
    }
}

TEST(LineMarkup, StartOfTheLineByAlignment) {
    EXPECT_EQ(markedLineStart(TextAlign::Left, 50, 30), 30);
    // A centred line uses the fixed middle 245 and ignores x. Half of the odd width 51 is rounded
    // down to 25. A right-aligned line ends at x: 400 - 51 = 349.
    EXPECT_EQ(markedLineStart(TextAlign::Centre, 51, 30), 245 - 25);
    EXPECT_EQ(markedLineStart(TextAlign::Centre, 51, 400), 245 - 25);
    EXPECT_EQ(markedLineStart(TextAlign::Right, 51, 400), 349);
}

namespace {
constexpr uint32_t grey = 0xC8C8C8;

class MarkedLineDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        picture.addGlyph('a', 1, 3, 1, 0);  // advance 5, ink at pen + 1 .. pen + 3
        // These two are needed because codes that are not read are drawn as text; both are 2 wide
        // with no space around the ink.
        picture.addGlyph('#', 0, 2, 0, 0);
        picture.addGlyph('>', 0, 2, 0, 0);
        ASSERT_TRUE(font.initWithHalfLineSpace(picture.image()));
        // A mask of 255 everywhere lets the tip box test notice any letter that writes to the
        // mask.
        target = solidImage(500, 20, grey, DrawMode::Masked, 255);
    }
    // First column in the row that differs from the background, or -1 when the row has no ink.
    int firstInkColumn(int row) const {
        for (int x = 0; x < target->width; ++x)
            if (pixelAt(*target, x, row) != grey) return x;
        return -1;
    }
    FontPicture picture{6, 4};
    Font font;
    std::unique_ptr<Image> target;
};
}  // namespace

TEST_F(MarkedLineDrawing, CentredRedLineIgnoresTheGivenX) {
    drawAboutLine(font, "#-#2a", *target, TextAlign::Left, 0, 17, 0);
    // The width is 5, so the pen starts at 245 - 2 = 243 and the ink one column later.
    EXPECT_EQ(firstInkColumn(0), 245 - 2 + 1);
    EXPECT_EQ(pixelAt(*target, 244, 0), textColours[2]);
}

TEST_F(MarkedLineDrawing, RightAlignedLineEndsAtX) {
    drawHighScoreLine(font, "#>aa", *target, TextAlign::Left, 0, 400, 0);
    // "aa" is 2 * 5 = 10 wide, so the pen starts at 390. The code wins over the Left that is
    // passed in.
    EXPECT_EQ(firstInkColumn(0), 400 - 10 + 1);
    EXPECT_EQ(pixelAt(*target, 400 - 10 + 1, 0), 0u);
}

TEST_F(MarkedLineDrawing, ColourCodesWithoutAColourDrawInTheDefault) {
    drawAboutLine(font, "#8a", *target, TextAlign::Left, 3, 0, 0);
    // The code 8 is still taken off the line, since the letter's ink is in column 1; only the
    // colour falls back to the caller's 3.
    EXPECT_EQ(pixelAt(*target, 1, 0), textColours[3]);
}

TEST_F(MarkedLineDrawing, AboutScreenDrawsTheThirdCodeAsText) {
    drawAboutLine(font, "#<#-#>a", *target, TextAlign::Left, 0, 0, 0);
    const int width = font.measure("#>a");
    // "#>a" is 2 + 2 + 5 = 9 wide, which puts the first ink at 245 - 4 = 241.
    EXPECT_EQ(firstInkColumn(0), 245 - width / 2);  // the "#" glyph has no offset
}

TEST_F(MarkedLineDrawing, HelpShadowIsBlackAtOpacity100TwoPixelsDownRight) {
    drawHelpLine(font, "#s#1a", *target, TextAlign::Left, 0, 10, 0);
    EXPECT_EQ(pixelAt(*target, 11, 0), 0xFFFFFFu);  // the text over its shadow
    // The letter inks columns 11 to 13 and its shadow 13 to 15, starting at row 2, so column 15
    // shows shadow alone. Black at 100 of 256 takes 78 from 200 and leaves 122, which is 0x7A.
    EXPECT_EQ(pixelAt(*target, 15, 2), 0x7A7A7Au);  // shadow only: 200 - 78
    EXPECT_EQ(pixelAt(*target, 15, 1), grey);
}

TEST_F(MarkedLineDrawing, TipBoxInksTheColoursAndLeavesTheMaskToThePanel) {
    drawTipLine(font, "#1a", *target, TextAlign::Left, 0, 0, 0);
    EXPECT_EQ(pixelAt(*target, 1, 0), 0xFFFFFFu);
    EXPECT_EQ(maskAt(*target, 1, 0), 255) << "the letters must not change the panel's transparency";
    EXPECT_EQ(maskAt(*target, 0, 0), 255);
}
