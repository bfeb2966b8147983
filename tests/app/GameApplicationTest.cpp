#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameApplication.h"
#include "app/MinimalScene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "res/BitmapStore.h"

namespace {

using platform::MessageKind;
using platform::WindowMessage;

class GameApplicationRun : public ::testing::Test {
protected:
    void start(const std::filesystem::path& data) {
        app = std::make_unique<GameApplication>(platform, GameFolders{data, {}});
        ASSERT_TRUE(app->create("Pivolta", "Pivolta", 800, 600));
        app->show();
        app->beginRun();
    }
    void click(int x, int y) {
        platform.post(WindowMessage::pointer(MessageKind::ButtonDown, x, y));
        platform.post(WindowMessage::pointer(MessageKind::ButtonUp, x, y));
        app->runUntilFrame();
    }
    int markerX() const { return app->scene()->marker().x.toInt(); }

    platform::HeadlessPlatform platform;
    std::unique_ptr<GameApplication> app;
};

TEST_F(GameApplicationRun, WithoutDataItAlertsAndStillRuns) {
    const auto empty = std::filesystem::temp_directory_path() / ("pv-nodata-" + std::to_string(::getpid()));
    start(empty);
    ASSERT_FALSE(platform.messageBoxes().empty());
    EXPECT_EQ(platform.messageBoxes()[0].first, "Alert");
    EXPECT_EQ(app->dragAreaCount(), 1) << "the title bar is registered for dragging";
    app->runUntilFrame();
    EXPECT_GT(platform.presentCount(), 1);
    click(300, 200);
    EXPECT_EQ(markerX(), 300);
    click(400, 10);  // on the title bar: a window drag, not a click in the game
    EXPECT_EQ(markerX(), 300);
    EXPECT_FALSE(app->quitRequested());
    click(790, 10);  // the close button
    EXPECT_TRUE(app->quitRequested());
}

TEST_F(GameApplicationRun, DrawsFromTheBitmapStoreWhenThereIsOne) {
    const std::filesystem::path data = PIVOLTA_TEST_DATA;
    if (!std::filesystem::exists(data / "800x600" / "bmst.bin")) GTEST_SKIP() << "no generated data folder";
    start(data);
    EXPECT_TRUE(platform.messageBoxes().empty());
    ASSERT_NE(app->bitmapStore(), nullptr);
    const Image* backdrop = app->bitmapStore()->image(62);
    ASSERT_NE(backdrop, nullptr);
    app->runUntilFrame();
    // A pixel of the board backdrop, away from anything drawn over it.
    const uint8_t* expected = pixelData(*backdrop) + (400 * backdrop->width + 200) * 3;
    const uint8_t* shown = platform.frame().data() + (400 * 800 + 200) * 3;
    EXPECT_EQ(std::vector<uint8_t>(shown, shown + 3), std::vector<uint8_t>(expected, expected + 3));
}

}  // namespace

namespace {

// A data folder that does not exist, so nothing is read from anywhere.
GameFolders noData() {
    return GameFolders{std::filesystem::temp_directory_path() / ("pv-nodata-" + std::to_string(::getpid())), {}};
}

TEST(GameApplicationHost, ScreensReachTheWindowThroughTheHost) {
    platform::HeadlessPlatform platform;
    GameApplication app(platform, noData());
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    ScreenHost& host = app;
    EXPECT_TRUE(host.addDragArea(Rect{132, 0, 734, 19}));
    EXPECT_EQ(app.dragAreaCount(), 2) << "the stand-in scene registered one already";
    EXPECT_TRUE(host.setFullScreen(true));
    EXPECT_TRUE(app.isFullScreen());
    host.minimize();
    EXPECT_TRUE(app.isInactive());
    EXPECT_TRUE(platform.minimized());
    host.close();
    app.dispatchPending();
    EXPECT_TRUE(app.quitRequested());
}

TEST(GameApplicationHost, SoundOutputUsesThePlatformsDevices) {
    platform::HeadlessPlatform platform;
    GameApplication app(platform, noData());
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    SoundOutput output = app.soundOutput();
    ASSERT_TRUE(output.openEffectDevice);
    EXPECT_NE(output.openEffectDevice(), nullptr);
    EXPECT_NE(output.fallback, nullptr);
    EXPECT_EQ(output.mixer, app.mixer()) << "effects and music share one set of output lines";
    EXPECT_NE(app.musicPlayer(), nullptr);
}

}  // namespace
