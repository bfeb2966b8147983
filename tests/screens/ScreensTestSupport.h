#pragma once
// Shared pieces of the screen tests: a private temporary folder, a small
// bitmap store written for the test (every image number the screens use,
// at the sizes their hit areas depend on), a back buffer with a presenter
// that counts presents, a window host that records its calls, a stand-in
// game, and a fixture that builds a ScreenManager on all of them with a
// clock the test moves.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "gfx/Presenter.h"
#include "gfx/RectList.h"
#include "gfx/SpriteList.h"
#include "gfx/Surface.h"
#include "res/BitmapStore.h"
#include "res/StoreWriter.h"
#include "screens/GameScreenLink.h"
#include "screens/ScreenEvents.h"
#include "screens/ScreenHost.h"
#include "screens/ScreenManager.h"
#include "ui/StoreImages.h"

namespace screenstest {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::random_device seed;
        path_ = fs::temp_directory_path() / ("pivolta-screens-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Sizes that matter for hit tests and layout; every other picture is 8 x 8.
inline std::map<int, std::pair<int, int>> pictureSizes() {
    std::map<int, std::pair<int, int>> sizes;
    auto range = [&](int first, int last, int w, int h) {
        for (int i = first; i <= last; ++i) sizes[i] = {w, h};
    };
    range(22, 57, 12, 16);
    sizes[62] = {500, 600};
    sizes[63] = {300, 600};
    sizes[64] = {800, 600};
    range(65, 66, 734, 20);
    range(67, 74, 22, 20);
    range(75, 76, 24, 24);
    range(166, 175, 121, 22);
    sizes[162] = {800, 600};
    sizes[185] = {300, 341};
    range(188, 189, 14, 32);
    range(193, 234, 90, 32);
    sizes[251] = {491, 600};
    sizes[252] = {491, 10};
    sizes[253] = {9, 600};
    range(596, 597, 160, 195);
    sizes[634] = {160, 195};
    range(609, 629, 206, 20);
    sizes[653] = {457, 490};
    range(654, 658, 457, 270);
    range(662, 708, 10, 14);
    return sizes;
}

inline constexpr int storePictureCount = 709;

// Writes the store into folder; each picture one flat colour (its number).
inline bool writeTestStore(const fs::path& folder) {
    const auto sizes = pictureSizes();
    StoreWriter writer;
    for (int i = 0; i < storePictureCount; ++i) {
        auto found = sizes.find(i);
        const int w = found != sizes.end() ? found->second.first : 8;
        const int h = found != sizes.end() ? found->second.second : 8;
        std::vector<uint8_t> bgr(std::size_t(w) * std::size_t(h) * 3, uint8_t(i * 7));
        if (writer.addOpaque(w, h, bgr) != i) return false;
    }
    return writer.write(folder);
}

// Written once per run; every test loads its own store from it.
inline const fs::path& sharedStoreFolder() {
    static TempDir folder;
    static const bool written = writeTestStore(folder.path());
    if (!written) ADD_FAILURE() << "the test store could not be written";
    return folder.path();
}

// A dialog on its own: the shared test pictures with one free 491 x 600
// canvas slot, default settings, and the context a dialog is built with.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        store = loadBitmapStore(sharedStoreFolder().string().c_str(), 2);
        ASSERT_NE(store, nullptr);
        const int slot = store->addImage(491, 600, 0, 0, nullptr, nullptr, -1);
        ASSERT_GE(slot, 0);
        images = std::make_unique<StoreImages>(store.get());
        settings.setDefaults();
        context.store = store.get();
        context.images = images.get();
        context.settings = &settings;
        context.canvasId = canvasId = store->imageCount() + slot;
    }

    // The first colour byte of the canvas at (x, y).
    uint8_t canvasByte(int x, int y) const {
        const Image* canvas = store->image(canvasId);
        return pixelData(*canvas)[std::size_t(y) * std::size_t(rowBytes(*canvas)) + std::size_t(x) * 3];
    }

    std::unique_ptr<BitmapStore> store;
    std::unique_ptr<StoreImages> images;
    SettingsRecord settings{};
    DialogContext context;
    int canvasId = -1;
};

class RecordingPresenter : public Presenter {
public:
    RecordingPresenter() : surface_(Surface::create(800, 600)) {}
    Surface* backBuffer() override { return surface_.get(); }
    void present(const Rect& rect) override {
        ++presents;
        last = rect;
    }
    int presents = 0;
    Rect last;

private:
    std::unique_ptr<Surface> surface_;
};

class RecordingHost : public ScreenHost {
public:
    bool setFullScreen(bool on) override {
        fullScreenCalls.push_back(on);
        return true;
    }
    void minimize() override { ++minimised; }
    void close() override { ++closed; }
    bool addDragArea(const Rect& rect) override {
        dragAreas.push_back(rect);
        return true;
    }
    std::vector<bool> fullScreenCalls;
    int minimised = 0;
    int closed = 0;
    std::vector<Rect> dragAreas;
};

// A game without a board: it walks the states the manager cares about and
// records what it was asked.
class FakeGame : public GameScreenLink {
public:
    static constexpr int NewGameState = 21;
    static constexpr int GameOverState = 20;

    explicit FakeGame(ScreenEvents* events) : events_(events) {}

    bool loadGameParameters() override { return ++parameterLoads, true; }
    void setFont(const TextStyle* style) override { font = style; }
    void registerSprites(SpriteList& /*list*/) override { ++registrations; }
    void setPhotoPanel(PhotoPanel* panel) override { photoPanel = panel; }
    void setLeftDirection(int direction) override { leftDirection = direction; }
    void setStartingLevel(int mode, int level) override { startingLevel[mode] = level; }

    void newGame(int mode) override {
        newGames.push_back(mode);
        mode_ = mode;
        level_ = startingLevel[mode] < 0 ? 0 : startingLevel[mode];
        state_ = NewGameState;
        inProgress_ = true;
        result_ = GameOutcome::None;
    }
    bool restoreGame(int firstFile) override {
        restoreFiles.push_back(firstFile);
        if (!savedGame) return false;
        state_ = savedState;
        inProgress_ = true;
        return true;
    }
    bool saveGame(int firstFile) override { return saveFiles.push_back(firstFile), true; }
    void showBoard(bool visible) override { boardShown = visible; }
    void update() override {
        ++updates;
        if (state_ == NewGameState) {
            state_ = GameStateId::LevelReady;
            events_->levelReady();
        }
    }
    void resume() override {
        ++resumes;
        state_ = GameStateId::Playing;
    }

    bool buttonDown(int x, int y) override { return downs.push_back({x, y}), true; }
    bool doubleClick(int /*x*/, int /*y*/) override { return false; }
    bool leftButtonUp(int x, int y) override { return leftUps.push_back({x, y}), true; }
    bool rightButtonUp(int x, int y) override { return rightUps.push_back({x, y}), true; }
    bool mouseMove(int /*x*/, int /*y*/) override { return false; }
    // The cursor: every move is kept; the point is fixed once it has moved.
    bool moveCursor(int rows, int columns) override {
        cursorMoves.push_back({rows, columns});
        return true;
    }
    bool cursorPoint(int& x, int& y) const override {
        if (cursorMoves.empty()) return false;
        x = 456;
        y = 123;
        return true;
    }

    bool requestHint() override { return hintAvailable; }
    bool stepHintIn() override { return ++hintSteps >= 3; }
    bool stepHintOut() override { return --hintSteps <= 0; }
    void retractHint() override { ++retracts; }

    int state() const override { return state_; }
    int32_t score() const override { return score_; }
    int level() const override { return level_; }
    int mode() const override { return mode_; }
    int result() const override { return result_; }
    bool gameInProgress() const override { return inProgress_; }
    void clearGameInProgress() override { inProgress_ = false; }

    // Ends the game the way the real one does: state GameOver, then the call.
    void end(int result, int32_t score) {
        result_ = result;
        score_ = score;
        state_ = GameOverState;
        events_->gameEnded();
    }
    // The next level is built and waits.
    void reachLevel(int level) {
        level_ = level;
        state_ = GameStateId::LevelReady;
        events_->levelReady();
    }

    ScreenEvents* events_;
    int state_ = 1;
    int32_t score_ = 0;
    int level_ = 0;
    int mode_ = 0;
    int result_ = GameOutcome::None;
    bool inProgress_ = false;

    bool savedGame = false;
    int savedState = GameStateId::Playing;
    bool hintAvailable = true;
    int hintSteps = 0;
    int retracts = 0;
    int parameterLoads = 0;
    int registrations = 0;
    int updates = 0;
    int resumes = 0;
    int leftDirection = 1;
    int startingLevel[2] = {0, 0};
    bool boardShown = false;
    const TextStyle* font = nullptr;
    PhotoPanel* photoPanel = nullptr;
    std::vector<int> newGames;
    std::vector<int> restoreFiles;
    std::vector<int> saveFiles;
    std::vector<std::pair<int, int>> downs, leftUps, rightUps, cursorMoves;
};

// A ScreenManager over the test store, with settings written to the save
// folder before build when the test asks for them.
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        store = loadBitmapStore(sharedStoreFolder().string().c_str(), 10);
        ASSERT_NE(store, nullptr);
        ASSERT_EQ(store->imageCount(), storePictureCount);
        settings.setDefaults();
        settings.fullScreen = 0;
    }

    // Builds the manager; the settings above become save file 0 first.
    void start() {
        ASSERT_TRUE(settings.save(saveDir.path()));
        ScreenManagerSetup setup;
        setup.presenter = &presenter;
        setup.host = &host;
        setup.store = store.get();
        setup.sprites = &sprites;
        setup.dirtyRects = &rects;
        setup.dataFolder = dataDir.path();
        setup.saveFolder = saveDir.path();
        setup.clock = [this] { return clock; };
        setup.makeGame = [this](const GameScreenContext& context) -> std::unique_ptr<GameScreenLink> {
            auto made = makeFakeGame(context.events);
            made->savedGame = savedGame;
            made->savedState = savedState;
            game = made.get();
            return made;
        };
        manager = ScreenManager::create(std::move(setup));
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->build());
    }

    // The stand-in game the manager is built with; fixtures may hand it more to say.
    virtual std::unique_ptr<FakeGame> makeFakeGame(ScreenEvents* events) {
        return std::make_unique<FakeGame>(events);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock += 30;
            manager->update(30);
        }
    }

    // Runs frames until the state is reached (at most limit frames).
    bool runUntil(uint8_t wanted, int limit = 200) {
        for (int i = 0; i < limit && manager->state() != wanted; ++i) frames(1);
        return manager->state() == wanted;
    }

    void click(int x, int y) {
        manager->leftButtonDown(x, y);
        manager->leftButtonUp(x, y);
    }

    // From start to the mode selection fully open.
    void toModeSelect() {
        start();
        frames(1);
        manager->leftButtonUp(400, 300);  // leaves the splash
        ASSERT_TRUE(runUntil(ScreenState::ModeSelect));
    }

    // Chooses a mode picture and runs until play begins.
    void chooseMode(int mode) {
        ModeSelectDialog& dialog = manager->modeSelect();
        const Rect& r = mode == 0 ? dialog.strategyRect() : dialog.arcadeRect();
        click(r.left + 10, r.top + 10);
    }

    // A first game in Strategy at level index 5 (no tip), playing.
    void toPlaying() {
        settings.showTips = 0;
        toModeSelect();
        chooseMode(0);
        ASSERT_TRUE(runUntil(ScreenState::Playing));
        frames(1);  // the game's first update: level ready, resumed at once
        ASSERT_EQ(game->state(), GameStateId::Playing);
    }

    TempDir saveDir;
    TempDir dataDir;
    std::unique_ptr<BitmapStore> store;
    RecordingPresenter presenter;
    RecordingHost host;
    SpriteList sprites{4000};
    RectList rects{4000};
    SettingsRecord settings{};
    bool savedGame = false;
    int savedState = GameStateId::Playing;
    uint32_t clock = 1000;
    FakeGame* game = nullptr;
    std::unique_ptr<ScreenManager> manager;
};

}  // namespace screenstest
