#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameApplication.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using platform::MessageKind;
using platform::WindowMessage;

class GameApplicationRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("pv-gameapp-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void start(const std::filesystem::path& data) {
        app = std::make_unique<GameApplication>(platform, GameFolders{data, folder / "save"});
        ASSERT_TRUE(app->create("Pivolta", "Pivolta", 800, 600));
        app->show();
        app->beginRun();
    }

    std::filesystem::path folder;
    platform::HeadlessPlatform platform;
    std::unique_ptr<GameApplication> app;
};

TEST_F(GameApplicationRun, WithoutConfigurationItAlertsAndEndsAtOnceWithoutSaving) {
    start(folder / "no-data");
    ASSERT_FALSE(platform.messageBoxes().empty());
    EXPECT_EQ(platform.messageBoxes().back().first, "Alert");
    EXPECT_EQ(platform.messageBoxes().back().second, "Some files corrupted! Please reinstall!");
    EXPECT_FALSE(app->runUntilFrame()) << "no frame is played without levels";
    EXPECT_EQ(app->endRun(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "save" / "000000.bin")) << "nothing is written";
}

TEST_F(GameApplicationRun, ShowsTheOpeningPictureFromTheBitmapStore) {
    const std::filesystem::path data = PIVOLTA_TEST_DATA;
    if (!std::filesystem::exists(data / "800x600" / "bmst.bin")) GTEST_SKIP() << "no generated data folder";
    start(data);
    EXPECT_TRUE(platform.messageBoxes().empty());
    ASSERT_TRUE(app->runUntilFrame());
    EXPECT_EQ(app->status().screen, 1);
    const Surface& shown = *app->backBuffer();
    const auto& frame = platform.frame();
    long differing = 0, lit = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800 * 3; ++x) {
            const uint8_t drawn = shown.bits()[std::size_t(y) * shown.pitch() + x];
            differing += drawn != frame[std::size_t(y) * 2400 + x];
            lit += drawn != 0;
        }
    }
    EXPECT_EQ(differing, 0) << "everything drawn reached the screen";
    EXPECT_GT(lit, 800L * 600) << "the opening picture covers the window";
}

TEST(GameApplicationHost, ScreensReachTheWindowThroughTheHost) {
    platform::HeadlessPlatform platform;
    GameApplication app(platform, GameFolders{std::filesystem::temp_directory_path() / "pv-no-such-data", {}});
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    ScreenHost& host = app;
    const int areas = app.dragAreaCount();
    EXPECT_TRUE(host.addDragArea(Rect{0, 0, 9, 9}));
    EXPECT_EQ(app.dragAreaCount(), areas + 1);
    EXPECT_TRUE(host.setFullScreen(true));
    EXPECT_TRUE(app.isFullScreen());
    host.minimize();
    EXPECT_TRUE(platform.minimized());
    EXPECT_FALSE(app.isInactive()) << "only the desktop's answer stops the game";
    host.close();
    app.dispatchPending();
    EXPECT_TRUE(app.quitRequested());
}

TEST(GameApplicationHost, SoundOutputUsesThePlatformsDevices) {
    platform::HeadlessPlatform platform;
    GameApplication app(platform, GameFolders{std::filesystem::temp_directory_path() / "pv-no-such-data", {}});
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    SoundOutput output = app.soundOutput();
    ASSERT_TRUE(output.openEffectDevice);
    EXPECT_NE(output.openEffectDevice(), nullptr);
    EXPECT_NE(output.fallback, nullptr);
    EXPECT_EQ(output.mixer, app.mixer()) << "effects and music share one set of output lines";
    EXPECT_NE(app.musicPlayer(), nullptr);
}

}  // namespace
