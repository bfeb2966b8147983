/*
 * Checks when tips appear during play and how their text is laid out and drawn. The first fixture
 * drives InGameTips with update for passing frames and countClick for turns; idle time and turns
 * run through two separate sequences that share one panel, and the settings record remembers when
 * both are done. The second fixture loads a real font, since line breaks depend on letter widths,
 * and looks at the layout from layOutTip or at the pixels left in the panel. Its tests are skipped
 * where the generated data is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/ConfigFile.h"
#include "config/GameParameters.h"
#include "config/SettingsRecord.h"
#include "game/InGameTips.h"
#include "res/BitmapStore.h"
#include "ui/Font.h"
#include "ui/TextColours.h"

namespace {

// Three tips: idle times 300, 600, 900 ms; 2, 3, 4 turns; each shown 150 ms.
class InGameTipsTest : public ::testing::Test {
protected:
    GameParameters params;
    SettingsRecord settings{};
    // The tips keep pointers to the two members above, which are declared first and so are
    // destroyed after them.
    InGameTips tips;

    void SetUp() override {
        settings.setDefaults();
        params.tipCount = 3;
        // Entry i of each list belongs to tip i, so the lists must hold at least tipCount entries.
        // Tip 0 needs more than 300 ms of idling or 2 turns, and stays for 150 ms.
        params.tipTime = {300, 600, 900};
        params.tipNumClicks = {2, 3, 4};
        params.tipLifeTime = {150, 150, 150};
        params.tipMsg = {"one", "two", "three"};
        tips.attach(&params, &settings);
        tips.reset();
    }

    // Frames until a tip shows (or the limit); -1 when none did.
    int framesUntilShown(int limit = 1000) {
        for (int frame = 1; frame <= limit; ++frame) {
            // The update comes before the check, so the first frame counts as 1. A tip that is
            // already up also gives 1 if it survives that update.
            tips.update();
            if (tips.visible()) return frame;
        }
        return -1;
    }

    // Does nothing when no tip is up. The limit of 1000 frames keeps a tip that fails to end from
    // hanging the test.
    void runUntilHidden() {
        for (int i = 0; i < 1000 && tips.visible(); ++i) tips.update();
    }
};

TEST_F(InGameTipsTest, IdlePlayerSeesTimeTipsInTurn) {
    // Idle time counts from the moment the previous tip appeared; the tip's
    // own time must be exceeded, not just reached.
    EXPECT_EQ(framesUntilShown(), 11);  // 330 > 300
    EXPECT_EQ(tips.shownTip(), 0);
    EXPECT_TRUE(tips.panel.visible);
    runUntilHidden();
    EXPECT_FALSE(tips.panel.visible);
    const int second = framesUntilShown();
    EXPECT_EQ(tips.shownTip(), 1);
    // A frame is 30 ms. Frame 20 only reaches 600 ms, so the tip comes at frame 21 with 630 ms;
    // the first tip used up 150 / 30 = 5 of those frames.
    EXPECT_EQ(second, 21 - 5) << "600 ms from the first tip's appearance, 5 frames of which it was on screen";
    runUntilHidden();
    framesUntilShown();
    EXPECT_EQ(tips.shownTip(), 2);
    EXPECT_EQ(tips.timeTip(), 2);
}

TEST_F(InGameTipsTest, BusyPlayerSeesOnlyClickTips) {
    for (int turn = 0; turn < 100; ++turn) {
        tips.countClick();
        // Five frames are 150 ms, half of the shortest idle time of 300 ms, so no time tip can
        // fall due between two turns.
        for (int frame = 0; frame < 5; ++frame) tips.update();
        if (tips.visible()) {
            EXPECT_EQ(tips.shownTip(), tips.clickTip());
        }
    }
    EXPECT_EQ(tips.timeTip(), -1) << "turns keep resetting the idle time";
    EXPECT_EQ(tips.clickTip(), 2);
}

TEST_F(InGameTipsTest, ClickTipWaitsForItsTurnCount) {
    tips.countClick();
    EXPECT_FALSE(tips.visible());
    // The tip appears inside countClick itself; no update is needed between the second turn and
    // the check.
    tips.countClick();
    EXPECT_TRUE(tips.visible());
    EXPECT_EQ(tips.shownTip(), 0);
}

TEST_F(InGameTipsTest, OnlyOneTipAtATime) {
    ASSERT_GT(framesUntilShown(), 0);
    const int shown = tips.shownTip();
    // Ten turns exceed the largest turn count, 4, so only the visible time tip can be holding the
    // click tips back.
    for (int i = 0; i < 10; ++i) tips.countClick();
    EXPECT_EQ(tips.shownTip(), shown);
    EXPECT_EQ(tips.clickTip(), -1) << "the click tip could not start while another was visible";
}

TEST_F(InGameTipsTest, FinishedTipsNeverShowAgain) {
    // Clicks run through the click sequence, idling through the time one.
    for (int round = 0; round < 20; ++round) {
        // Five turns cover the largest turn count of 4, and the 40 idle frames below make 1200 ms,
        // more than the longest idle time of 900 ms. Each round can therefore move both sequences
        // on, and twenty rounds are ample for three tips each.
        for (int i = 0; i < 5 && !tips.visible(); ++i) tips.countClick();
        runUntilHidden();
        framesUntilShown(40);
        runUntilHidden();
    }
    EXPECT_TRUE(settings.clickTipsDone);
    EXPECT_TRUE(settings.timeTipsDone);
    ASSERT_TRUE(settings.tipsFinished);

    InGameTips later;  // a later game with the same settings
    later.attach(&params, &settings);
    later.reset();
    // These 2000 frames are a minute of play with 200 turns, far beyond what either sequence would
    // need to start again. Only the flags in the shared settings can keep the new object silent.
    for (int i = 0; i < 2000; ++i) {
        if (i % 10 == 0) later.countClick();
        later.update();
        ASSERT_FALSE(later.visible()) << "frame " << i;
    }
}

class TipLayoutTest : public ::testing::Test {
protected:
    // The font is set up from an image of this store. Being declared first, the store is destroyed
    // after the font.
    std::unique_ptr<BitmapStore> store;
    Font font;

    void SetUp() override {
        const std::filesystem::path folder = std::filesystem::path(PIVOLTA_TEST_DATA) / "800x600";
        if (!std::filesystem::exists(folder / "bmst.bin")) GTEST_SKIP() << "no generated data";
        store = loadBitmapStore(folder.c_str(), 0);
        ASSERT_TRUE(store && font.initWithHalfLineSpace(store->image(0)));
    }

    // One short tip shown at once in the given panel; the tips keep pointers
    // to the parameters and settings, so the fixture holds those.
    GameParameters params;
    SettingsRecord settings{};

    // A template because setPanel takes either a single image or a bitmap store. Font and panel
    // are set before showTip, which draws the text at once; no update follows, so the test sees
    // the panel just as showTip left it.
    template <typename Panel>
    void showOneTip(InGameTips& tips, Panel* panel, int frame) {
        params.tipCount = 1;
        params.tipTime = {0};
        params.tipNumClicks = {1};
        params.tipLifeTime = {1000};
        params.tipMsg = {"Hello tips"};
        settings.setDefaults();
        tips.attach(&params, &settings);
        tips.setFont(&font);
        tips.setPanel(panel, frame);
        tips.reset();
        tips.showTip(0);
    }

    // Lines are offsets into the original text, not copies, so the caller must pass the same text
    // that was laid out. A negative start marks an empty line.
    std::string lineText(const TipLayout& layout, const std::string& text, int page, int line) {
        const TipLine& l = layout.lines[page][line];
        return l.start < 0 ? std::string() : text.substr(size_t(l.start), size_t(l.length));
    }
};

TEST_F(TipLayoutTest, LongTextWrapsBeforeTheWordThatWouldReachTheEdge) {
    const std::string text = "Turn cells to bring four or more triangles of one colour together and watch them go away";
    const TipLayout layout = layOutTip(text.c_str(), font);
    ASSERT_EQ(layout.pages, 1);
    ASSERT_GE(layout.lineCount[0], 2);
    std::string joined;
    for (int i = 0; i < layout.lineCount[0]; ++i) {
        const std::string line = lineText(layout, text, 0, i);
        // The space at a break stays at the end of its line, which may therefore pass the text
        // width, but by less than one space.
        EXPECT_LT(font.measure(line.c_str()), TipLayout::kTextWidth + font.spaceWidth()) << line;
        joined += line;
    }
    EXPECT_EQ(joined, text) << "every character lands on exactly one line";
    EXPECT_EQ(layout.linesPerPage, 70 / (font.getLineHeight() - 5));
}

// Only a tip's first page is ever shown, so every tip the game ships must fit
// on one page in the shipped font.
TEST_F(TipLayoutTest, EveryShippedTipFitsOnTheShownPage) {
    ConfigFile config;
    GameParameters params;
    SettingsRecord settings{};
    settings.setDefaults();
    ASSERT_TRUE(loadGameConfiguration(PIVOLTA_TEST_DATA, config, params, settings));
    // Without this check an empty tip list would let the loop pass with nothing tested.
    ASSERT_GT(params.tipCount, 0);
    for (int i = 0; i < params.tipCount; ++i) {
        const std::string& text = params.tipMsg[size_t(i)];
        const TipLayout layout = layOutTip(text.c_str(), font);
        EXPECT_EQ(layout.pages, 1) << text;
        EXPECT_LE(layout.lineCount[0], layout.linesPerPage) << text;
    }
}

TEST_F(TipLayoutTest, LineFeedsBreakAndCodesTakeNoWidth) {
    const std::string text = "#1first\n\nthird";
    const TipLayout layout = layOutTip(text.c_str(), font);
    // The two line feeds belong to no line, unlike the space at a wrap. The second ends an empty
    // line, which still counts and takes up a place on the page.
    ASSERT_EQ(layout.lineCount[0], 3);
    EXPECT_EQ(lineText(layout, text, 0, 0), "#1first") << "the code stays for the line drawing";
    EXPECT_EQ(layout.lines[0][1].start, -1);
    EXPECT_EQ(lineText(layout, text, 0, 2), "third");
}

TEST_F(TipLayoutTest, TextAfterATabGoesToTheSecondPage) {
    const std::string text = "shown\thidden";
    const TipLayout layout = layOutTip(text.c_str(), font);
    ASSERT_EQ(layout.pages, 2);
    EXPECT_EQ(lineText(layout, text, 0, 0), "shown");
    EXPECT_EQ(lineText(layout, text, 1, 0), "hidden");
    EXPECT_EQ(layout.shownPage, 0);
}

TEST_F(TipLayoutTest, ShownTipIsDrawnIntoAnOpaquePanel) {
    auto panel = newImage(480, 80, 0, 2);
    ASSERT_TRUE(panel);
    InGameTips tips;
    showOneTip(tips, panel.get(), 700);
    EXPECT_EQ(tips.panel.frame.toInt(), 700);
    EXPECT_EQ(tips.panel.x.toInt(), 305);
    EXPECT_EQ(tips.panel.y.toInt(), 436);
    int inked = 0;
    int blended = 0;
    const uint8_t* px = pixelData(*panel);
    for (int i = 0; i < 480 * 80; ++i) {
        // Three bytes make a pixel, lowest byte of the colour first. A pixel that is neither the
        // panel colour nor one of the three plain text colours must be a mixture.
        const uint32_t colour = px[3 * i] | (px[3 * i + 1] << 8) | (px[3 * i + 2] << 16);
        inked += colour != InGameTips::kPanelColour;
        blended += colour != InGameTips::kPanelColour && colour != textColour(0) && colour != textColour(1) &&
                   colour != textColour(2);
        // The whole panel stays solid, letters' soft edges included, so the
        // board never shows through the text.
        ASSERT_EQ(maskData(*panel)[i], 0) << "pixel " << i;
    }
    EXPECT_GT(inked, 20) << "the text was drawn";
    EXPECT_GT(blended, 0) << "soft letter edges are mixed with the panel colour";
}

// The game hands the tips a canvas of the store that is made only when first
// asked for: the first tip shown must reach it, not an empty slot.
TEST_F(TipLayoutTest, TipIsDrawnIntoAStoreCanvasMadeWhenFirstShown) {
    // The folder does not exist, yet a usable store must come back. This local store hides the
    // fixture's, from which the font still comes.
    auto store = loadBitmapStore((std::filesystem::temp_directory_path() / "pivolta_no_store_here").c_str(), 2);
    ASSERT_TRUE(store);
    const int slot = store->addCanvas(480, 80, 0xFFFFFF, -1);
    ASSERT_GE(slot, 0);
    // Canvases are numbered after the store's images, so a slot becomes a picture number by adding
    // the image count.
    const int number = store->imageCount() + slot;
    InGameTips tips;
    showOneTip(tips, store.get(), number);
    EXPECT_EQ(tips.panel.frame.toInt(), number);
    // The store is asked for the canvas only after the tip was shown. Asking earlier would make
    // the canvas here and hide a tip that failed to do so.
    const Image* panel = store->image(number);
    ASSERT_NE(panel, nullptr);
    const uint8_t* px = pixelData(*panel);
    EXPECT_EQ(px[0] | (px[1] << 8) | (px[2] << 16), int(InGameTips::kPanelColour)) << "painted by the tip, not left white";
    int inked = 0;
    for (int i = 0; i < 480 * 80; ++i)
        inked += (px[3 * i] | (px[3 * i + 1] << 8) | (px[3 * i + 2] << 16)) != int(InGameTips::kPanelColour);
    EXPECT_GT(inked, 20) << "the text was drawn";
}

}  // namespace
