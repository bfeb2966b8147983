#pragma once
// A GameScreen driven directly, as the screen manager drives it: the real
// data folder, a sprite list and a back buffer with a renderer, a fake clock
// that advances 30 ms a frame, and recorders for the sounds, the photo panel
// and the host's call-backs. Tests without the generated data are skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "game/GameScreen.h"
#include "gfx/Presenter.h"
#include "gfx/RectList.h"
#include "gfx/Renderer.h"
#include "gfx/SpriteList.h"
#include "gfx/Surface.h"
#include "res/BitmapStore.h"
#include "ui/Caption.h"
#include "ui/StoreImages.h"
#include "ui/TextStyle.h"

namespace gamescreentest {

class BufferPresenter : public Presenter {
public:
    BufferPresenter() : surface_(Surface::create(800, 600)) {}
    Surface* backBuffer() override { return surface_.get(); }
    void present(const Rect&) override {}

private:
    std::unique_ptr<Surface> surface_;
};

// Levels for the tests: 0 a plain 6x6 board, 1 a board with a hole at (0, 0)
// and frames at (5, 5), 2 only holes; each with `numColors` colours.
inline std::string testLevels(int strategyPos, int strategyDec, int arcadePos, int arcadeDec, int numColors = 4) {
    auto field = [](int first, int last) {
        std::string text = "[";
        for (int i = 0; i < 36; ++i) text += std::to_string(i == 0 ? first : i == 35 ? last : 1) + " ";
        return text + "]";
    };
    auto indicators = [&] {
        return " Indicator = { Pos = " + std::to_string(arcadePos) + " Inc = 80 Dec = " + std::to_string(arcadeDec) +
               " Mult = 20 Time = 1 }  StrategyIndicator = { Pos = " + std::to_string(strategyPos) +
               " Inc = 60 Dec = " + std::to_string(strategyDec) + " Mult = 15 Click = 1 }";
    };
    const std::string colours = " NumColors = " + std::to_string(numColors);
    std::string text = "mode0 = {\n";
    text += " Level0 = {" + colours + " Size = 6 NumBows = 0 Field = " + field(1, 1) + indicators() + " }\n";
    text += " Level1 = {" + colours + " Size = 6 NumBows = 0 Field = " + field(0, 2) + indicators() + " }\n";
    text += " Level2 = {" + colours + " Size = 6 NumBows = 0 Field = [0] " + indicators() + " }\n";
    return text + "}\n";
}

// Every cell "1234": nothing touches its own colour anywhere, so no turn of a
// single cell can match and the board promises nothing.
inline std::string quietRows(int size = 6) {
    std::string text;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) text += "1234/0000 ";
        text += "\n";
    }
    return text;
}

class GameScreenTest : public ::testing::Test,
                       public GameScreenHost,
                       public GameSoundEffects,
                       public GamePhotoPanel {
protected:
    std::filesystem::path data;
    std::filesystem::path saves;
    std::unique_ptr<BitmapStore> store;
    std::unique_ptr<StoreImages> images;
    TextStyle style;
    SettingsRecord settings{};
    std::unique_ptr<Caption> scoreLabel = Caption::create(10);
    std::unique_ptr<Caption> levelLabel = Caption::create(10);
    SpriteList sprites{4000};
    RectList rects{4000};
    BufferPresenter presenter;
    Renderer renderer;
    std::unique_ptr<GameScreen> screen;
    uint32_t clock = 100000;

    std::vector<int> sounds;
    int levelsReady = 0;
    int gamesEnded = 0;
    float lastPercentage = -1;

    void levelReady() override { ++levelsReady; }
    void gameEnded() override { ++gamesEnded; }
    void play(int id) override { sounds.push_back(id); }
    void selectPhoto(int) override {}
    void refresh() override {}
    void setPercentage(float percent) override { lastPercentage = percent; }
    void update() override {}
    void show(bool) override {}

    void SetUp() override {
        data = PIVOLTA_TEST_DATA;
        if (!std::filesystem::exists(data / "pivolta.cfg") || !std::filesystem::exists(data / "800x600" / "bmst.bin"))
            GTEST_SKIP() << "no generated data folder";
        saves = std::filesystem::temp_directory_path() /
                ("pivolta-gamescreen-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        store = loadBitmapStore((data / "800x600").c_str(), 3);
        ASSERT_TRUE(store);
        images = std::make_unique<StoreImages>(store.get());
        style.baseImage = 22;
        style.spaceWidth = 10;
        style.spacing = 1;
        style.align = 1;
        style.images = images.get();
        style.heightChar = style.widthChar = '0';
        settings.setDefaults();
        screen = makeScreen(settings);
        ASSERT_TRUE(renderer.attach(&presenter, images.get(), &sprites, &rects));
        ASSERT_TRUE(screen->registerSprites(sprites));
    }

    void TearDown() override {
        if (!saves.empty()) std::filesystem::remove_all(saves);
    }

    std::unique_ptr<GameScreen> makeScreen(SettingsRecord& record, uint32_t seed = 7) {
        GameScreenLinks links;
        links.host = this;
        links.store = store.get();
        links.settings = &record;
        links.scoreDisplay = scoreLabel.get();
        links.levelDisplay = levelLabel.get();
        links.sounds = this;
        auto made = std::make_unique<GameScreen>(links, seed);
        made->setFont(&style);
        made->setPhotoPanel(this);
        made->setSaveFolder(saves);
        made->setTickSource([this] { return clock; });
        EXPECT_TRUE(made->loadGameParameters(data));
        return made;
    }

    // Replaces the levels with the test levels above.
    void useTestLevels(GameScreen& game, int strategyPos = 900, int strategyDec = 12, int arcadePos = 800,
                       int arcadeDec = 4, int numColors = 4) {
        game.config().parse(testLevels(strategyPos, strategyDec, arcadePos, arcadeDec, numColors));
        for (int mode = 0; mode < 2; ++mode) {
            game.parameters().numLevels[mode] = 3;
            game.parameters().startingLevel[mode] = 0;
            game.parameters().continueLevel[mode] = -1;
        }
    }

    void frame() {
        clock += GameScreen::kFrameMs;
        screen->update();
    }

    // Frames until the predicate holds; false when it never did.
    template <typename Pred>
    bool runUntil(Pred pred, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            frame();
        }
        return pred();
    }

    bool runUntilState(GameState s, int limit = 3000) {
        return runUntil([&] { return screen->isState(s); }, limit);
    }

    // A new game up to the first turn: built, reported ready, resumed.
    void startGame(int mode) {
        screen->newGame(mode);
        ASSERT_TRUE(runUntilState(GameState::LevelReady, 10));
        screen->resume();
    }

    // Puts a board in place of the dealt one (same size as the level).
    void setBoard(const std::string& text) {
        loadBoard(screen->board(), text);
        screen->board().colours.reset(4);
    }

    int cellX(int column) const {
        const BoardGeometry& g = screen->board().geometry();
        return g.left + column * g.side + g.side / 2;
    }
    int cellY(int row) const {
        const BoardGeometry& g = screen->board().geometry();
        return g.top + row * g.side + g.side / 2;
    }
    bool clickCell(int row, int column, bool right = false) {
        screen->buttonDown(cellX(column), cellY(row));
        return right ? screen->rightButtonUp(cellX(column), cellY(row))
                     : screen->leftButtonUp(cellX(column), cellY(row));
    }

    int countSound(int id) const { return int(std::count(sounds.begin(), sounds.end(), id)); }

    // Redraws the whole screen: every registered sprite over a dark background.
    void render() {
        renderer.setBackground(0x202830, true);
        const Rect screenRect{0, 0, 799, 599};
        Rect drawn;
        renderer.render(drawn, &screenRect);
    }
};

}  // namespace gamescreentest
