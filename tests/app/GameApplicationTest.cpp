/*
 * Runs the whole game application on the headless platform and checks how it starts, what its
 * first frames show and how it reaches the window and the sound devices. The fixture's start()
 * takes the application through create, show and beginRun, after which a test asks for frames one
 * by one with runUntilFrame. The host tests stop after create and talk to the application
 * directly. Tests that need real pictures or music skip themselves when the generated data folder
 * is absent.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/GameApplication.h"
#include "audio/MusicPlayer.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using platform::MessageKind;
using platform::WindowMessage;

class GameApplicationRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep test programs running side by side out of
        // each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("pv-gameapp-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an earlier run under the same name would upset the checks that nothing is
        // written.
        std::filesystem::remove_all(folder);
    }
    // TearDown runs before the fixture's members are destroyed, so the application still exists
    // while its folder is removed.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The order matters: the window is created before it is shown, and the run begins last. A
    // failed ASSERT leaves only this helper, so the calling test goes on to its next line.
    void start(const std::filesystem::path& data) {
        app = std::make_unique<GameApplication>(platform, GameFolders{data, folder / "save"});
        ASSERT_TRUE(app->create("Pivolta", "Pivolta", 800, 600));
        app->show();
        app->beginRun();
    }

    std::filesystem::path folder;
    // Declared before app because the application is built on it: members are destroyed in reverse
    // order, so the platform outlives the application.
    platform::HeadlessPlatform platform;
    std::unique_ptr<GameApplication> app;
};

TEST_F(GameApplicationRun, WithoutConfigurationItAlertsAndEndsAtOnceWithoutSaving) {
    // SetUp removed the folder and nothing creates "no-data", so the load finds no file at all.
    start(folder / "no-data");
    ASSERT_FALSE(platform.messageBoxes().empty());
    EXPECT_EQ(platform.messageBoxes().back().first, "Alert");
    EXPECT_EQ(platform.messageBoxes().back().second, "Some files corrupted! Please reinstall!");
    EXPECT_FALSE(app->runUntilFrame()) << "no frame is played without levels";
    EXPECT_EQ(app->endRun(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "save" / "000000.bin")) << "nothing is written";
}

// Everything the game needs but its configuration: the failed load must be
// the end of it. The player sees the one alert over nothing else: no music
// behind it, no switch to full screen, no window, no screen built, nothing
// saved, and the program ends with code 0.
TEST_F(GameApplicationRun, MissingOrEmptyConfigurationStopsAtTheAlert) {
    const std::filesystem::path generated = PIVOLTA_TEST_DATA;
    if (!std::filesystem::exists(generated / "pivolta.cfg")) GTEST_SKIP() << "no generated data folder";
    // The first pass leaves the configuration out; the second supplies one of zero bytes. Both
    // must end in the same way.
    for (const bool emptyFile : {false, true}) {
        const std::filesystem::path data = folder / (emptyFile ? "empty-cfg" : "no-cfg");
        std::filesystem::create_directories(data);
        // Linking each entry but the configuration gives a complete data folder without copying
        // it. On POSIX a directory link is a plain symbolic link, so it serves files too, and
        // remove_all later deletes the links, not the data they point to.
        for (const auto& entry : std::filesystem::directory_iterator(generated))
            if (entry.path().filename() != "pivolta.cfg")
                std::filesystem::create_directory_symlink(entry.path(), data / entry.path().filename());
        // The temporary stream opens the file and closes it at the end of the statement, which
        // leaves a file of length zero.
        if (emptyFile) std::ofstream(data / "pivolta.cfg", std::ios::binary);
        // Each pass has its own save folder, made beforehand because is_empty throws for a path
        // that does not exist.
        const std::filesystem::path save = folder / "save" / data.filename();
        std::filesystem::create_directories(save);

        // A fresh platform for each pass keeps the alert of the first out of the count of the
        // second. The fixture's own platform and app stay unused here.
        platform::HeadlessPlatform headless;
        GameApplication game(headless, GameFolders{data, save});
        EXPECT_EQ(runApplication(game), 0) << data.filename();
        ASSERT_EQ(headless.messageBoxes().size(), 1u) << data.filename();
        EXPECT_EQ(headless.messageBoxes()[0],
                  (std::pair<std::string, std::string>{"Alert", "Some files corrupted! Please reinstall!"}));
        ASSERT_NE(game.musicPlayer(), nullptr);
        EXPECT_FALSE(game.musicPlayer()->worker().playing()) << data.filename() << ": no music behind the alert";
        EXPECT_FALSE(headless.isFullScreen()) << data.filename() << ": the display is left alone";
        EXPECT_FALSE(headless.windowShown()) << data.filename();
        EXPECT_TRUE(std::filesystem::is_empty(save)) << data.filename() << ": nothing is written";
    }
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
            // Rows of the back buffer lie pitch() bytes apart, while the platform's frame is
            // packed at 800 * 3 = 2400 bytes a row. Byte 5 of row 2 is therefore at 2 * pitch + 5
            // in one and at 4805 in the other.
            const uint8_t drawn = shown.bits()[std::size_t(y) * shown.pitch() + x];
            differing += drawn != frame[std::size_t(y) * 2400 + x];
            lit += drawn != 0;
        }
    }
    EXPECT_EQ(differing, 0) << "everything drawn reached the screen";
    // lit counts bytes, not pixels: the picture has 1,440,000 of them and more than 480,000, a
    // third, must be other than zero.
    EXPECT_GT(lit, 800L * 600) << "the opening picture covers the window";
}

// Loading the SoundFont for the first track costs more than the rest of the
// start-up: the music waits until the first frame is on screen, and a game
// closed in its first frame never loads it.
TEST_F(GameApplicationRun, MusicStartsOnceTheFirstFrameIsOnScreen) {
    const std::filesystem::path data = PIVOLTA_TEST_DATA;
    if (!std::filesystem::exists(data / "pivolta.cfg")) GTEST_SKIP() << "no generated data folder";
    start(data);
    MusicPlayer* music = app->musicPlayer();
    ASSERT_TRUE(music);
    // Counts the tracks opened so far. The load goes through the same worker as the music, so
    // requests made earlier have been served when it returns. It must not add a "midi open" line
    // itself, or the first count could not be 0.
    auto opened = [&] {
        // A load is the last command the worker serves: all before it are done.
        EXPECT_TRUE(music->worker().loadTrack(7, (data / "Midi" / "0.mid").string()));
        int count = 0;
        // rfind with position 0 can match only at the start of the line, so this is a prefix test
        // that adds 0 or 1.
        for (const std::string& line : platform.audioRecord()->lines()) count += line.rfind("midi open ", 0) == 0;
        return count;
    };
    EXPECT_EQ(opened(), 0) << "built screens asked for music; it waits";
    ASSERT_TRUE(app->runUntilFrame());
    EXPECT_EQ(opened(), 0) << "nothing starts during the first frame";
    ASSERT_TRUE(app->runUntilFrame());
    EXPECT_EQ(opened(), 1) << "the second frame starts the music";
    ASSERT_TRUE(app->runUntilFrame());
    // A third frame must not open the track again.
    EXPECT_EQ(opened(), 1);
}

TEST(GameApplicationHost, ScreensReachTheWindowThroughTheHost) {
    platform::HeadlessPlatform platform;
    GameApplication app(platform, GameFolders{std::filesystem::temp_directory_path() / "pv-no-such-data", {}});
    ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
    // The calls below go through the interface, and their effects are read from the application
    // and the platform.
    ScreenHost& host = app;
    // Only the difference counts, so areas registered during create do not disturb the check.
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
    // Asserted first because the next line calls it.
    ASSERT_TRUE(output.openEffectDevice);
    EXPECT_NE(output.openEffectDevice(), nullptr);
    EXPECT_NE(output.fallback, nullptr);
    EXPECT_EQ(output.mixer, app.mixer()) << "effects and music share one set of output lines";
    EXPECT_NE(app.musicPlayer(), nullptr);
}

}  // namespace
