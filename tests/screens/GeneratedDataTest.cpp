// The screens on the generated picture set, when the build made one: the
// whole path from the opening picture to play and the pause menu draws with
// the real sizes and hit areas.
#include "ScreensTestSupport.h"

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

}  // namespace
}  // namespace screenstest
