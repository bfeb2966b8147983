// Renders the game screen into a back buffer at three moments (a level in
// play, the level-complete captions, the hint pointer) and saves them as PNG
// pictures in the test's folder, or in $PIVOLTA_SCREENSHOT_DIR when set, for
// a person to look at. The checks only make sure something was drawn where
// each thing belongs.
#include "GameScreenTestFixture.h"

#include <cstdlib>

#include "platform/PngFile.h"

namespace gamescreentest {
namespace {

class GameScreenShotTest : public GameScreenTest {
protected:
    std::filesystem::path shotFolder() const {
        const char* folder = std::getenv("PIVOLTA_SCREENSHOT_DIR");
        return folder && *folder ? std::filesystem::path(folder) : saves;
    }

    void save(const char* name) {
        render();
        const Surface& surface = *presenter.backBuffer();
        ASSERT_TRUE(platform::writePng((shotFolder() / name).string(), surface.bits(), int(surface.pitch()), 800, 600));
    }

    // Pixels in the rectangle that differ from the background colour.
    int drawnPixels(int left, int top, int right, int bottom) {
        const Surface& surface = *presenter.backBuffer();
        int drawn = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const uint8_t* p = surface.bits() + y * surface.pitch() + 3 * x;
                drawn += (p[0] | (p[1] << 8) | (p[2] << 16)) != 0x202830;
            }
        return drawn;
    }
};

TEST_F(GameScreenShotTest, LevelInPlayCaptionsAndHint) {
    // The tip canvas the screen manager would add to the store.
    const int tipCanvas = store->addImage(480, 80, 0, 2, nullptr, nullptr, 2);
    ASSERT_GE(tipCanvas, 0);
    screen->setTipImage(store->imageCount() + tipCanvas);
    startGame(kStrategyMode);
    screen->showBoard(true);
    for (int i = 0; i < 150; ++i) frame();
    ASSERT_TRUE(screen->tips().visible()) << "the first idle tip";
    screen->mouseMove(cellX(1), cellY(1));
    save("level-in-play.png");
    EXPECT_GT(drawnPixels(305, 36, 784, 515), 100000) << "the board";
    EXPECT_GT(drawnPixels(299, 538, 800 - 10, 556), 1000) << "the time indicator";
    EXPECT_GT(drawnPixels(340, 440, 700, 500), 500) << "the tip text";

    ASSERT_TRUE(screen->requestHint());
    while (!screen->stepHintIn()) screen->update();
    save("hint-pointer.png");
    const int hintY = screen->hintPointer().segments[0].y.toInt();
    EXPECT_GT(drawnPixels(screen->hintPointer().stopX(), hintY, 784, hintY + 10), 1000) << "the arm";
    screen->retractHint();
    while (!screen->stepHintOut()) screen->update();

    // Complete the level by taking every layer off; the next refill completes it.
    useTestLevels(*screen);
    screen->newGame(kStrategyMode);
    ASSERT_TRUE(runUntilState(GameState::LevelReady, 10));
    screen->resume();
    std::string text;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c)
            text += r == 2 && c == 2 ? "1112/0000 " : r == 2 && c == 1 ? "1134/0000 " : r == 5 && c == 4 ? "1114/0000 " : "1234/0000 ";
        text += "\n";
    }
    setBoard(text);
    clickCell(2, 2);
    ASSERT_TRUE(runUntilState(GameState::LevelCompleted, 500));
    for (int i = 0; i < 40; ++i) frame();
    save("level-completed.png");
    EXPECT_GT(drawnPixels(400, 270, 700, 320), 500) << "Congratulations / Level Completed over the board";
    EXPECT_GT(drawnPixels(500, 550, 600, 575), 50) << "the bonus count over the indicator";

    ASSERT_TRUE(runUntilState(GameState::LevelCaptionShown, 1000));
    save("level-caption.png");
    EXPECT_GT(drawnPixels(450, 280, 650, 305), 300) << "Level 2";
}

}  // namespace
}  // namespace gamescreentest
