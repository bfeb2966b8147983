// The level selection: browsing round the levels with the arrows, the lock
// above the highest level reached, the keys, the miniature's layout and its
// own random generator, and the chosen level starting a game.
#include "ScreensTestSupport.h"

#include <string>

#include "game/Board.h"
#include "game/LevelLoader.h"
#include "game/Random.h"
#include "screens/LevelSelectDialog.h"
#include "ui/Caption.h"
#include "ui/StoreImages.h"

namespace screenstest {
namespace {

using namespace ScreenState;

// Levels from a table instead of the configuration file.
class TableLevels : public LevelSource {
public:
    // A missing key gives the caller's default, which is how a source without any levels behaves
    // too.
    int32_t getInt(std::string_view key, int32_t defaultValue) const override {
        auto found = ints.find(std::string(key));
        return found != ints.end() ? found->second : defaultValue;
    }
    // The lists are stored already split, so the separator is not needed.
    std::vector<int32_t> getIntList(std::string_view key, char /*separator*/) const override {
        auto found = lists.find(std::string(key));
        return found != lists.end() ? found->second : std::vector<int32_t>{};
    }
    // Files the level under keys such as "mode0.Level2.Size". It does not raise NumLevels, which
    // has to be set to match by the caller.
    void addLevel(int index, int size, int colours, int bows, std::vector<int32_t> field) {
        const std::string prefix = "mode0.Level" + std::to_string(index) + ".";
        ints[prefix + "Size"] = size;
        ints[prefix + "NumColors"] = colours;
        ints[prefix + "NumBows"] = bows;
        lists[prefix + "Field"] = std::move(field);
    }
    std::map<std::string, int32_t> ints;
    std::map<std::string, std::vector<int32_t>> lists;
};

// Four levels: a 6 by 6 with holes, frames and rings, a 9 by 9 coloured at
// random, a full 12 by 12, and a level of an unknown size.
TableLevels fourLevels() {
    TableLevels levels;
    levels.ints["mode0.NumLevels"] = 4;
    std::vector<int32_t> small(36, 1);
    // Fields run row by row, so in a 6 by 6 level cell 7 is row 1, column 1 (1 × 6 + 1) and cell
    // 35 is row 5, column 5.
    small[0] = 0;   // row 0, column 0: a hole
    small[7] = 2;   // row 1, column 1: a frame
    small[35] = 3;  // row 5, column 5: a frame and a ring
    levels.addLevel(0, 6, 3, 2, small);
    levels.addLevel(1, 9, 2, -1, std::vector<int32_t>(81, 1));
    levels.addLevel(2, 12, 4, 0, std::vector<int32_t>(144, 1));
    levels.addLevel(3, 15, 4, 0, std::vector<int32_t>(225, 1));
    return levels;
}

// Adds a level source to the fake game. Its numLevels deliberately differs from the four levels in
// the table, so a dialog that counts 4 has read the source. The source is not owned and must
// outlive the game.
class LevelGame : public FakeGame {
public:
    LevelGame(ScreenEvents* events, const LevelSource* levels) : FakeGame(events), levels_(levels) {}
    const LevelSource* levelSource() const override { return levels_; }
    int numLevels(int mode) const override { return mode == 0 ? 40 : 30; }

private:
    const LevelSource* levels_;
};

// The dialog on its own, over the test store.
class LevelSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = loadBitmapStore(sharedStoreFolder().string().c_str(), 2);
        ASSERT_NE(store, nullptr);
        // The panel is drawn on an extra picture of its own, whose id counts on from the store's
        // own images: imageCount() plus the slot returned here.
        const int slot = store->addImage(491, 600, 0, 0, nullptr, nullptr, -1);
        ASSERT_GE(slot, 0);
        images = std::make_unique<StoreImages>(store.get());
        settings.setDefaults();
        settings.mode = 0;
        settings.currentLevel[0] = 0;
        // Levels count from 0, so 3 unlocks all four; tests about the lock lower it before
        // opening.
        settings.maxLevel[0] = 3;
        context.store = store.get();
        context.images = images.get();
        context.settings = &settings;
        context.canvasId = store->imageCount() + slot;
    }

    // The order matters: attach hands over the game and the seed before Opening, which is when the
    // levels are read and the first miniature is made.
    void open(LevelSelectDialog& dialog, uint32_t seed = 77) {
        dialog.build(context);
        dialog.attach(&game, nullptr, nullptr, seed);
        dialog.setState(DialogState::Opening);
        for (int i = 0; i < 40 && dialog.state() != DialogState::Open; ++i) dialog.tick();
        ASSERT_EQ(dialog.state(), DialogState::Open);
    }

    // The press is asserted, so a click on a button that does not take it fails here and not in
    // some later comparison.
    static void click(LevelSelectDialog& dialog, const PlateButton& plate) {
        const int x = plate.hitBox.left + 2, y = plate.hitBox.top + 2;
        ASSERT_TRUE(dialog.press(x, y));
        dialog.release(x, y);
    }

    // Flattens the miniature to four colours a cell, row by row, so that two whole colourings can
    // be compared at once. A 6 by 6 level gives 144 values.
    static std::vector<int> colours(const LevelSelectDialog& dialog) {
        std::vector<int> all;
        for (int r = 0; r < dialog.previewSize(); ++r)
            for (int c = 0; c < dialog.previewSize(); ++c)
                for (int p = 0; p < 4; ++p) all.push_back(dialog.previewCell(r, c).colours[p]);
        return all;
    }

    // The order of the members matters: images and game hold pointers to store and levels, which
    // are declared before them and so destroyed after them.
    std::unique_ptr<BitmapStore> store;
    std::unique_ptr<StoreImages> images;
    SettingsRecord settings{};
    DialogContext context;
    TableLevels levels = fourLevels();
    LevelGame game{nullptr, &levels};
};

TEST_F(LevelSelectTest, OpensAtTheLevelTheModeWasLeftAt) {
    settings.mode = 1;
    // Mode 0 stays at level 0, so reading the wrong mode's entry would show. The table has keys
    // for mode0 alone, yet mode 1 finds its four levels there as well: both modes share one set.
    settings.currentLevel[1] = 2;
    settings.maxLevel[1] = 2;
    LevelSelectDialog dialog;
    open(dialog);
    EXPECT_EQ(dialog.levelCount(), 4);
    EXPECT_EQ(dialog.chosenLevel(), 2);
    EXPECT_EQ(dialog.previewSize(), 12);
    for (const PlateButton* plate : {&dialog.playButton(), &dialog.prevArrow(), &dialog.nextArrow()})
        EXPECT_EQ(plate->state, 1);
}

TEST_F(LevelSelectTest, ArrowsRunRoundEveryLevel) {
    const struct {
        int start;
        int direction;
        int expected;
    } cases[] = {{0, -1, 3}, {3, 1, 0}, {1, 1, 2}, {2, -1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        settings.currentLevel[0] = int16_t(c.start);
        LevelSelectDialog dialog;
        open(dialog);
        click(dialog, c.direction < 0 ? dialog.prevArrow() : dialog.nextArrow());
        EXPECT_EQ(dialog.chosenLevel(), c.expected);
        EXPECT_EQ(dialog.state(), DialogState::Open);
        EXPECT_EQ(dialog.prevArrow().state, 1);
        EXPECT_EQ(dialog.nextArrow().state, 1);
    }
}

TEST_F(LevelSelectTest, ArrowsHitOnlyTheirOwnPicture) {
    LevelSelectDialog dialog;
    open(dialog);
    const Rect box = dialog.prevArrow().hitBox;
    EXPECT_EQ(box.left, LevelSelectDialog::prevX);
    // The right edge of a hit box belongs to it, hence the + 1.
    EXPECT_EQ(box.right - box.left + 1, 8) << "no caps on an arrow";
    EXPECT_FALSE(dialog.press(box.right + 1, box.top)) << "where a cap would be";
    // Pressed, then released off the arrow: nothing but the arrow restored.
    ASSERT_TRUE(dialog.press(box.left, box.top));
    // State 2 is the pressed look, 1 the normal one. Releasing elsewhere brings back 1 without
    // changing the level.
    EXPECT_EQ(dialog.prevArrow().state, 2);
    EXPECT_FALSE(dialog.release(box.right + 40, box.top));
    EXPECT_EQ(dialog.prevArrow().state, 1);
    EXPECT_EQ(dialog.chosenLevel(), 0);
    EXPECT_FALSE(dialog.release(box.left, box.top)) << "a release with nothing pressed";
    EXPECT_EQ(dialog.chosenLevel(), 0);
}

TEST_F(LevelSelectTest, OnlyLevelsUpToTheHighestReachedStart) {
    // The highest level reached may itself be played: with 1, levels 0 and 1 start, 2 and 3 do
    // not. Locked levels can still be browsed to, and a refused Play leaves the dialog open with
    // its button back to normal.
    settings.maxLevel[0] = 1;
    const struct {
        int level;
        bool starts;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        settings.currentLevel[0] = 0;
        LevelSelectDialog dialog;
        open(dialog);
        // Starts from level 0 each time, so the number of clicks is the level reached.
        for (int i = 0; i < c.level; ++i) click(dialog, dialog.nextArrow());
        click(dialog, dialog.playButton());
        EXPECT_EQ(dialog.state(), c.starts ? DialogState::Finished : DialogState::Open);
        EXPECT_EQ(dialog.chosenLevel(), c.level);
        EXPECT_EQ(dialog.playButton().state, 1);
    }
}

TEST_F(LevelSelectTest, OnlyTheConfirmKeyPlays) {
    const struct {
        // Virtual key codes: 13 is Enter, 32 Space, 27 Escape and 37 the left arrow.
        int key;
        bool plays;
    } cases[] = {{13, true}, {32, true}, {27, false}, {'A', false}, {37, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        LevelSelectDialog dialog;
        open(dialog);
        EXPECT_EQ(dialog.keyUp(c.key), c.plays);
        EXPECT_EQ(dialog.state(), c.plays ? DialogState::Finished : DialogState::Open);
    }
    // Below 0 even the first level is locked. The key still counts as taken, so keyUp returns true
    // although nothing starts.
    settings.maxLevel[0] = -1;
    LevelSelectDialog locked;
    open(locked);
    EXPECT_TRUE(locked.keyUp(13));
    EXPECT_EQ(locked.state(), DialogState::Open) << "a locked level does not start by key either";
}

TEST_F(LevelSelectTest, MiniatureShowsTheBoardsShapeCentred) {
    LevelSelectDialog dialog;
    open(dialog);
    ASSERT_EQ(dialog.previewSize(), 6);
    // (491 - 120) / 2 and (246 - 120) / 2 + 55.
    EXPECT_EQ(dialog.previewCell(0, 0).x, 185);
    EXPECT_EQ(dialog.previewCell(0, 0).y, 118);
    EXPECT_EQ(dialog.previewCell(2, 3).x, 185 + 60);
    EXPECT_EQ(dialog.previewCell(2, 3).y, 118 + 40);
    // Field values become a presence flag and a frame number: 0 is a hole, 1 a plain cell with
    // frame 0, 2 gives frame 1 and 3 gives frame 2.
    EXPECT_EQ(dialog.previewCell(0, 0).present, 0);
    EXPECT_EQ(dialog.previewCell(0, 1).present, 1);
    EXPECT_EQ(dialog.previewCell(0, 1).frame, 0);
    EXPECT_EQ(dialog.previewCell(1, 1).frame, 1);
    EXPECT_EQ(dialog.previewCell(5, 5).frame, 2);
    for (int p = 0; p < 4; ++p) {
        // Colours count from 1; 0 stands for no colour, as in a locked miniature.
        EXPECT_GE(dialog.previewCell(3, 3).colours[p], 1);
        EXPECT_LE(dialog.previewCell(3, 3).colours[p], 3) << "three colours in this level";
    }
}

TEST_F(LevelSelectTest, LockedMiniatureIsGreyAndDrawsNothing) {
    settings.maxLevel[0] = 0;
    settings.currentLevel[0] = 0;
    LevelSelectDialog dialog;
    open(dialog);
    // Taken after opening, since level 0 is unlocked and has already drawn its colours by then.
    const uint32_t before = dialog.previewRandomState();
    click(dialog, dialog.nextArrow());
    ASSERT_EQ(dialog.chosenLevel(), 1);
    EXPECT_EQ(dialog.previewRandomState(), before) << "a locked level deals no colours";
    EXPECT_EQ(dialog.previewSize(), 9);
    // The shape of a locked level is shown all the same; the colours are what is held back.
    EXPECT_EQ(dialog.previewCell(4, 4).present, 1);
    for (int colour : colours(dialog)) EXPECT_EQ(colour, 0);
}

TEST_F(LevelSelectTest, UnknownSizeShowsAnEmptyField) {
    settings.currentLevel[0] = 3;
    LevelSelectDialog dialog;
    open(dialog);
    // Goes over the largest grid the dialog can hold and not just previewSize, so cells left over
    // from elsewhere would be found.
    for (int r = 0; r < LevelSelectDialog::maxPreviewSize; ++r)
        for (int c = 0; c < LevelSelectDialog::maxPreviewSize; ++c)
            EXPECT_EQ(dialog.previewCell(r, c).present, 0);
}

TEST_F(LevelSelectTest, MiniatureDrawsOnlyFromItsOwnGenerator) {
    const uint32_t seed = 12345;
    LevelSelectDialog dialog;
    open(dialog, seed);
    // The same level, coloured by the game's rules from a generator with the
    // same seed, gives the same colours and leaves it in the same state.
    Board board;
    // These steps must stay in the order in which a game sets up a level. The colouring depends on
    // the holes, frames and number of colours, so a step left out could change which numbers are
    // drawn.
    LevelDefinition level = readLevel(levels, 0, kStrategyMode);
    ASSERT_TRUE(sanitizeLevel(level));
    loadLevel(board, level);
    startLevel(board, level);
    Random random(seed);
    colourBoard(board, random, level.numBows);
    // Matching colours alone would miss numbers drawn and thrown away; the equal state shows that
    // both generators have moved on alike.
    EXPECT_EQ(dialog.previewRandomState(), random.state());
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            // Holes have no tile whose colours could be compared.
            if (!dialog.previewCell(r, c).present) continue;
            for (int p = 0; p < 4; ++p) EXPECT_EQ(dialog.previewCell(r, c).colours[p], board.cellAt(r, c).colour(p));
        }

    LevelSelectDialog twin;
    open(twin, seed);
    EXPECT_EQ(colours(twin), colours(dialog)) << "one seed, one miniature";
    const std::vector<int> first = colours(dialog);
    // Returning to level 0 colours it again from where the generator now stands, not from the
    // seed, so the picture differs from the first.
    click(dialog, dialog.nextArrow());
    click(dialog, dialog.prevArrow());
    EXPECT_NE(colours(dialog), first) << "coming back deals a new colouring";
}

TEST_F(LevelSelectTest, WithoutLevelsTheArrowsStay) {
    TableLevels none;
    LevelGame empty(nullptr, &none);
    LevelSelectDialog dialog;
    dialog.build(context);
    dialog.attach(&empty, nullptr, nullptr, 1);
    dialog.setState(DialogState::Opening);
    // With no levels there is nothing to wrap round, so both arrows must leave the chosen level at
    // 0.
    EXPECT_EQ(dialog.levelCount(), 0);
    dialog.setState(DialogState::Open);
    click(dialog, dialog.nextArrow());
    click(dialog, dialog.prevArrow());
    EXPECT_EQ(dialog.chosenLevel(), 0);
    EXPECT_EQ(dialog.previewSize(), 0) << "a level without keys shows nothing";
}

// Through the screen manager: a mode already played opens the dialog, and
// the level chosen there is the one the new game starts at.
class LevelSelectScreenTest : public ScreenFixture {
protected:
    // The base fixture asks for its game through this hook, which puts the level source in place
    // before the manager starts.
    std::unique_ptr<FakeGame> makeFakeGame(ScreenEvents* events) override {
        return std::make_unique<LevelGame>(events, &levels);
    }

    // Settings must be filled in before this call. start() can fail fatally, which ends just that
    // function, so the check keeps the frame and the click away from a manager that may not exist.
    void startWithLevels() {
        start();
        if (HasFatalFailure()) return;
        frames(1);
        manager->leftButtonUp(400, 300);
        ASSERT_TRUE(runUntil(ModeSelect));
    }

    void clickButton(const PlateButton& plate) { click(plate.hitBox.left + 2, plate.hitBox.top + 2); }

    TableLevels levels = fourLevels();
};

TEST_F(LevelSelectScreenTest, ChosenLevelStartsTheGame) {
    settings.showTips = 0;
    settings.currentLevel[1] = 1;
    // A highest level above 0 marks mode 1 as played, so choosing it leads to the level selection
    // and not straight into a game.
    settings.maxLevel[1] = 2;
    startWithLevels();
    chooseMode(1);
    ASSERT_TRUE(runUntil(LevelSelect));
    LevelSelectDialog& dialog = manager->levelSelect();
    EXPECT_EQ(dialog.chosenLevel(), 1);
    clickButton(dialog.prevArrow());
    clickButton(dialog.playButton());
    EXPECT_EQ(dialog.state(), DialogState::Finished);
    ASSERT_TRUE(runUntil(Playing));
    // Back one from level 1 gives level 0, stored as the starting level of mode 1. The newGames
    // list holds modes, so its single entry is 1.
    EXPECT_EQ(game->startingLevel[1], 0);
    ASSERT_EQ(game->newGames.size(), 1u);
    EXPECT_EQ(game->newGames[0], 1);
}

TEST_F(LevelSelectScreenTest, LockedLevelFlashesItsMessageAndStaysOpen) {
    settings.currentLevel[0] = 0;
    settings.maxLevel[0] = 0;
    startWithLevels();
    chooseMode(0);
    ASSERT_TRUE(runUntil(LevelSelect));
    LevelSelectDialog& dialog = manager->levelSelect();
    // Back from level 0 wraps to level 3, which is locked because the highest reached is 0.
    clickButton(dialog.prevArrow());
    ASSERT_EQ(dialog.chosenLevel(), 3);
    const Caption* label = dialog.lockedLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->mode(), CaptionMode::Hidden);
    clickButton(dialog.playButton());
    EXPECT_EQ(manager->state(), LevelSelect);
    // The message is shown at once and held before it fades: after 20 frames it is fading, and 60
    // frames after the second press it is hidden. The screen stays the same throughout.
    EXPECT_EQ(label->mode(), CaptionMode::GoingOutLater);
    EXPECT_GT(label->used(), 0);
    frames(20);
    EXPECT_EQ(label->mode(), CaptionMode::FadingOut) << "held, then fading";
    clickButton(dialog.playButton());
    EXPECT_EQ(label->mode(), CaptionMode::GoingOutLater) << "pressing again starts the message over";
    frames(60);
    EXPECT_EQ(label->mode(), CaptionMode::Hidden) << "the message goes by itself";
    EXPECT_EQ(manager->state(), LevelSelect);
    EXPECT_TRUE(game->newGames.empty());
    // On from level 3 wraps to level 0, which is open, so the refused attempts have not blocked
    // the button.
    clickButton(dialog.nextArrow());
    clickButton(dialog.playButton());
    ASSERT_TRUE(runUntil(Playing));
    EXPECT_EQ(game->startingLevel[0], 0);
}

}  // namespace
}  // namespace screenstest
