// The screens on the generated picture set, when the build made one: the
// whole path from the opening picture to play and the pause menu draws with
// the real sizes and hit areas.
#include "ScreensTestSupport.h"

#include <algorithm>

#include "screens/AboutDialog.h"
#include "screens/HighScoresDialog.h"
#include "screens/LevelSelectDialog.h"
#include "ui/Font.h"
#include "ui/MarkedLine.h"

namespace screenstest {
namespace {

using namespace ScreenState;

class GeneratedDataTest : public ScreenFixture {
protected:
    void SetUp() override {
        const fs::path folder = fs::path(PIVOLTA_TEST_DATA) / "800x600";
        if (!fs::exists(folder / "bmst.bin")) GTEST_SKIP() << "no generated data in " << folder;
        store = loadBitmapStore(folder.string().c_str(), 10);
        ASSERT_NE(store, nullptr);
        settings.setDefaults();
        settings.fullScreen = 0;
        settings.showTips = 0;
    }
};

TEST_F(GeneratedDataTest, RunsFromTheOpeningPictureToThePauseMenu) {
    start();
    frames(1);
    manager->keyUp(13);
    ASSERT_TRUE(runUntil(ModeSelect));
    const int presentsBefore = presenter.presents;
    manager->mouseMove(manager->modeSelect().arcadeRect().left + 20, 150);
    frames(1);
    EXPECT_GT(presenter.presents, presentsBefore) << "the hover glow is drawn";
    chooseMode(0);
    ASSERT_TRUE(runUntil(Playing));
    frames(1);
    click(76, 510);  // MENU
    ASSERT_EQ(manager->state(), PauseMenuOpening);
    ASSERT_TRUE(runUntil(ScreenState::PauseMenu));
    click(100, 83 + 5);  // RESUME
    ASSERT_TRUE(runUntil(Playing));
    click(249, 383);  // the turn-direction toggle
    frames(1);
    EXPECT_EQ(game->leftDirection, 0);
}

// Lowest row of a masked picture that shows anything; -1 when none does.
int lowestInkRow(const Image& image) {
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x)
            if (maskData(image)[std::size_t(y) * std::size_t(image.width) + std::size_t(x)] < 250) return y;
    return -1;
}

// First row of ink of a dialog text line drawn at y 0.
int textInkTop(const Font& font, const char* line) {
    auto page = newImage(491, 40, 0, DrawMode::Opaque);
    std::fill_n(pixelData(*page), colourBufferSize(491, 40), uint8_t(0xFF));
    drawAboutLine(font, line, *page, TextAlign::Left, 0, 20, 0);
    for (int y = 0; y < page->height; ++y)
        for (int x = 0; x < rowBytes(*page); ++x)
            if (pixelData(*page)[std::size_t(y) * std::size_t(rowBytes(*page)) + std::size_t(x)] < 0x80) return y;
    return page->height;
}

// The dialogs' pictures fit their places: a clear row at least between a
// title and what stands below it, and the high-score mode plate sits between title and first row.
TEST_F(GeneratedDataTest, DialogTitlesAndPlatesLeaveTheirNeighboursClear) {
    Font font;
    font.initWithHalfLineSpace(store->image(0));
    ASSERT_TRUE(font.ready());
    const int rowInkTop = textInkTop(font, "WAMPyg");

    const int scoresTitleBottom = HighScoresDialog::titleY + lowestInkRow(*store->image(HighScoresDialog::titleImage));
    constexpr int plateTop = 60 - HighScoresDialog::topWhenOpen;  // the plate's place, in panel rows
    const int plateBottom = plateTop + store->image(229)->height - 1;
    EXPECT_LT(scoresTitleBottom + 1, plateTop);
    EXPECT_EQ(store->image(226)->height, store->image(229)->height);
    EXPECT_LT(plateBottom + 1, HighScoresDialog::firstRowY + rowInkTop);

    const int aboutTitleBottom = AboutDialog::titleY + lowestInkRow(*store->image(AboutDialog::titleImage));
    EXPECT_LT(aboutTitleBottom + 1, AboutDialog::firstLineY + rowInkTop);

    // A 12 x 12 preview's first row of cells starts at panel row 298.
    const int levelTitleBottom = LevelSelectDialog::titleY + lowestInkRow(*store->image(LevelSelectDialog::titleImage));
    EXPECT_LT(levelTitleBottom + 1, 298);
}

}  // namespace
}  // namespace screenstest

#include "screens/GameScreenAdapter.h"

namespace screenstest {
namespace {

// The real game behind the manager: a first game starts, takes clicks and
// its hint, pauses, and is saved at quit.
class RealGameTest : public GeneratedDataTest {
protected:
    void startReal() {
        ASSERT_TRUE(settings.save(saveDir.path()));
        ScreenManagerSetup setup;
        setup.presenter = &presenter;
        setup.host = &host;
        setup.store = store.get();
        setup.sprites = &sprites;
        setup.dirtyRects = &rects;
        setup.dataFolder = PIVOLTA_TEST_DATA;
        setup.saveFolder = saveDir.path();
        setup.clock = [this] { return clock; };
        setup.makeGame = &GameScreenAdapter::make;
        manager = ScreenManager::create(std::move(setup));
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->build());
    }
};

TEST_F(RealGameTest, PlaysPausesAndSavesAtQuit) {
    startReal();
    frames(1);
    manager->keyUp(13);
    ASSERT_TRUE(runUntil(ModeSelect));
    EXPECT_EQ(manager->modeSelect().continueButton().state, 0);
    chooseMode(0);
    ASSERT_TRUE(runUntil(Playing));
    ASSERT_TRUE(runUntil(Playing));
    frames(3);
    EXPECT_EQ(manager->game().state(), GameStateId::Playing);
    EXPECT_EQ(manager->game().level(), 0);
    EXPECT_TRUE(manager->game().gameInProgress());
    for (int i = 0; i < 3; ++i) {
        click(450 + 60 * i, 150 + 40 * i);
        frames(30);
    }
    EXPECT_EQ(manager->state(), Playing);
    click(160, 398);  // HINT
    if (manager->state() == HintOpening) {
        ASSERT_TRUE(runUntil(Hint));
        manager->leftButtonUp(500, 300);
        ASSERT_TRUE(runUntil(Playing));
    }
    manager->keyUp(27);
    ASSERT_TRUE(runUntil(ScreenState::PauseMenu));
    click(100, 83 + 36 * 6 + 5);  // EXIT
    EXPECT_EQ(host.closed, 1);
    manager->exit();
    EXPECT_TRUE(fs::exists(saveDir.path() / "001000.bin"));
    EXPECT_TRUE(fs::exists(saveDir.path() / "000000.bin"));
}

}  // namespace
}  // namespace screenstest
