#include "GameScreenTestFixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "config/SaveFile.h"

namespace gamescreentest {
namespace {

constexpr int kFirstFile = 1000;

TEST_F(GameScreenTest, SavedGameComesBackTheSame) {
    startGame(kArcadeMode);
    for (int turn = 0; turn < 6; ++turn) {
        ASSERT_TRUE(runUntilState(GameState::Playing, 500));
        clickCell(turn % 6, (turn * 5) % 6);
    }
    ASSERT_TRUE(runUntilState(GameState::Playing, 500));
    for (int i = 0; i < 7; ++i) frame();
    ASSERT_TRUE(screen->isState(GameState::Playing));
    ASSERT_TRUE(screen->saveGame(kFirstFile));
    for (int n = kFirstFile; n < kFirstFile + 4; ++n) EXPECT_TRUE(std::filesystem::exists(saves / saveFileName(n)));

    SettingsRecord otherSettings{};
    otherSettings.setDefaults();
    auto restored = makeScreen(otherSettings, 99);
    SpriteList otherSprites{4000};
    ASSERT_TRUE(restored->registerSprites(otherSprites));
    ASSERT_TRUE(restored->restoreGame(kFirstFile));
    EXPECT_EQ(boardText(restored->board()), boardText(screen->board()));
    EXPECT_EQ(restored->score(), screen->score());
    EXPECT_EQ(restored->level(), screen->level());
    EXPECT_EQ(restored->record().mode, kArcadeMode);
    EXPECT_EQ(restored->indicator().value(), screen->indicator().value());
    EXPECT_EQ(restored->indicator().litSegments(), screen->indicator().litSegments());
    EXPECT_EQ(restored->record().clickCount, screen->record().clickCount);
    EXPECT_TRUE(restored->isState(GameState::Playing));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            for (int p = 0; p < 4; ++p) {
                const Triangle& a = screen->board().cellAt(r, c).triangles[p];
                const Triangle& b = restored->board().cellAt(r, c).triangles[p];
                EXPECT_EQ(a.body.visible, b.body.visible);
                if (a.colour != 0) {
                    EXPECT_EQ(a.body.palette[200], b.body.palette[200]) << "same colour map, same tint";
                }
            }

    // The restored game plays on.
    screen.swap(restored);
    ASSERT_TRUE(clickCell(1, 1));
    EXPECT_TRUE(screen->isState(GameState::Rotating));
}

// The side panel shows a continued game's score and level at once, not
// after the first match.
TEST_F(GameScreenTest, RestoredGameShowsItsScoreAndLevelAtOnce) {
    startGame(kStrategyMode);
    for (int turn = 0; turn < 12 && screen->score() == 0; ++turn) {
        ASSERT_TRUE(runUntilState(GameState::Playing, 500));
        clickCell(turn % 6, (turn * 5) % 6);
    }
    ASSERT_TRUE(runUntilState(GameState::Playing, 500));
    ASSERT_GT(screen->score(), 0);
    ASSERT_TRUE(screen->saveGame(kFirstFile));

    auto shown = [this](const Caption& label) {
        std::string text;
        for (int i = 0; i < label.used(); ++i)
            for (char digit = '0'; digit <= '9'; ++digit)
                if (label.character(i).frame.toInt() == style.glyphImage(digit)) text += digit;
        return text;
    };
    SettingsRecord otherSettings{};
    otherSettings.setDefaults();
    auto restored = makeScreen(otherSettings, 99);
    scoreLabel->setNumber(0, &style);
    levelLabel->setNumber(0, &style);
    SpriteList otherSprites{4000};
    ASSERT_TRUE(restored->registerSprites(otherSprites));
    ASSERT_TRUE(restored->restoreGame(kFirstFile));
    EXPECT_EQ(shown(*scoreLabel), std::to_string(screen->score()));
    EXPECT_EQ(shown(*levelLabel), std::to_string(screen->level() + 1));
}

TEST_F(GameScreenTest, GameSavedDuringTheLevelCompleteShowResumesAtTheNextCaption) {
    useTestLevels(*screen);
    startGame(kStrategyMode);
    std::string text;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c)
            text += r == 2 && c == 2 ? "1112/0000 " : r == 2 && c == 1 ? "1134/0000 " : r == 5 && c == 4 ? "1114/0000 " : "1234/0000 ";
        text += "\n";
    }
    setBoard(text);
    ASSERT_TRUE(clickCell(2, 2));
    ASSERT_TRUE(runUntilState(GameState::LevelCompleted, 500));
    frame();
    ASSERT_TRUE(screen->saveGame(kFirstFile));

    sounds.clear();
    SettingsRecord otherSettings{};
    otherSettings.setDefaults();
    auto restored = makeScreen(otherSettings);
    useTestLevels(*restored);
    SpriteList otherSprites{4000};
    ASSERT_TRUE(restored->registerSprites(otherSprites));
    ASSERT_TRUE(restored->restoreGame(kFirstFile));
    EXPECT_TRUE(restored->isState(GameState::LevelCaptionIn));
    EXPECT_EQ(restored->level(), 1);
    EXPECT_EQ(restored->indicator().value(), 0);
    EXPECT_EQ(countSound(GameSound::LevelCaption), 0) << "no caption sound on a restored game";
    screen.swap(restored);
    ASSERT_TRUE(runUntilState(GameState::LevelReady, 500));
    EXPECT_EQ(screen->level(), 1);
    EXPECT_FALSE(screen->board().cellAt(0, 0).active) << "the next level was built";
    EXPECT_EQ(countSound(GameSound::LevelCaption), 0);
}

// Cell (2, 2) turned clockwise puts a 1 beside the 1s of (2, 1): a group of
// six, then falls and new triangles. Every other cell is quiet.
std::string boardWithOneMatch() {
    std::string text;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c)
            text += r == 2 && c == 2 ? "1112/0000 " : r == 2 && c == 1 ? "1134/0000 " : "1234/0000 ";
        text += "\n";
    }
    return text;
}

// Saves are not checked for damage beyond their size: a test rewrites one
// part of a saved game and reads it back into a fresh game screen.
class DamagedSaveTest : public GameScreenTest {
protected:
    // Every screen restored so far stays alive with its settings and sprite
    // list, since their sprites point into one another.
    std::vector<std::unique_ptr<SettingsRecord>> otherSettings;
    std::vector<std::unique_ptr<SpriteList>> otherSprites;
    std::vector<std::unique_ptr<GameScreen>> earlierScreens;

    // A game of the test levels with the one-match board, saved in Playing.
    void saveMatchReadyGame(int numColors) {
        useTestLevels(*screen, 900, 12, 800, 4, numColors);
        startGame(kStrategyMode);
        setBoard(boardWithOneMatch());
        screen->board().colours.reset(numColors);
        ASSERT_TRUE(screen->saveGame(kFirstFile));
    }
    void rewriteRecord(const std::function<void(GameRecord&)>& change) {
        GameRecord record{};
        ASSERT_TRUE(readSaveFile(saves, kFirstFile, &record, sizeof record));
        change(record);
        ASSERT_TRUE(writeSaveFile(saves, kFirstFile, &record, sizeof record));
    }
    void rewriteState(uint8_t state) {
        uint8_t flags[157];
        ASSERT_TRUE(readSaveFile(saves, kFirstFile + 1, flags, sizeof flags));
        flags[0] = state;
        ASSERT_TRUE(writeSaveFile(saves, kFirstFile + 1, flags, sizeof flags));
    }
    // The saved game restored into a fresh screen, which becomes `screen`.
    void restoreIntoFreshScreen() {
        otherSettings.push_back(std::make_unique<SettingsRecord>());
        otherSettings.back()->setDefaults();
        auto restored = makeScreen(*otherSettings.back());
        useTestLevels(*restored);
        otherSprites.push_back(std::make_unique<SpriteList>(4000));
        ASSERT_TRUE(restored->registerSprites(*otherSprites.back()));
        ASSERT_TRUE(restored->restoreGame(kFirstFile));
        screen.swap(restored);
        earlierScreens.push_back(std::move(restored));
    }
};

// A list with a repeated colour used to make the first refill redraw its new
// triangles for ever. Only distinct colours of the level stay, in their order;
// when none is left the level's colours are in play again.
TEST_F(DamagedSaveTest, DamagedColourListKeepsOnlyTheLevelsDistinctColours) {
    struct Case {
        const char* name;
        int16_t count;
        int8_t list[4];
        int16_t expectedCount;
        int8_t expected[4];
    };
    const Case cases[] = {
        {"repeated colour", 2, {1, 1, 3, 4}, 1, {1, 0, 0, 0}},
        {"repeated, beyond the level", 4, {1, 1, 3, 4}, 2, {1, 3, 0, 0}},
        {"order kept, count too high", 99, {3, 2, 1, 0}, 3, {3, 2, 1, 0}},
        {"only foreign colours", 4, {5, -1, 9, 2}, 1, {2, 0, 0, 0}},
        {"after a colour left", 2, {2, 3, 0, 0}, 2, {2, 3, 0, 0}},
        {"empty list", 3, {0, 0, 0, 0}, 3, {1, 2, 3, 4}},
        {"negative count", -5, {1, 2, 3, 0}, 3, {1, 2, 3, 4}},
        {"nothing of the level", 2, {4, 4, 0, 0}, 3, {1, 2, 3, 4}},
    };
    saveMatchReadyGame(3);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        rewriteRecord([&](GameRecord& r) {
            r.colourCount = k.count;
            std::copy(std::begin(k.list), std::end(k.list), r.colourList);
        });
        SettingsRecord freshSettings{};
        freshSettings.setDefaults();
        auto restored = makeScreen(freshSettings);
        ASSERT_TRUE(restored->restoreGame(kFirstFile));
        const ColourList& colours = restored->board().colours;
        ASSERT_EQ(colours.count, k.expectedCount);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(colours.entries[i], k.expected[i]) << "entry " << i;
    }
}

TEST_F(DamagedSaveTest, GameWithARepeatedColourPlaysOn) {
    saveMatchReadyGame(3);
    rewriteRecord([](GameRecord& r) {
        r.colourCount = 2;
        const int8_t list[4] = {1, 1, 3, 4};
        std::copy(std::begin(list), std::end(list), r.colourList);
    });
    restoreIntoFreshScreen();
    ASSERT_EQ(screen->board().colours.count, 1) << "a list that would freeze the refill";
    screen->resume();
    ASSERT_TRUE(clickCell(2, 2));
    EXPECT_TRUE(runUntil([&] { return screen->isState(GameState::Playing) || screen->isState(GameState::LevelCompleted); },
                         3000));
    EXPECT_GE(screen->board().colours.count, 1);
}

// A state the game cannot go on from comes back as Playing: Idle (1) is
// never entered by the game itself and waits for nothing.
TEST_F(DamagedSaveTest, RestoredIdleStateComesBackPlaying) {
    saveMatchReadyGame(4);
    for (uint8_t state : {uint8_t(1), uint8_t(6), uint8_t(22), uint8_t(255)}) {
        SCOPED_TRACE(int(state));
        rewriteState(state);
        restoreIntoFreshScreen();
        EXPECT_TRUE(screen->isState(GameState::Playing));
        ASSERT_TRUE(clickCell(4, 4)) << "the board takes clicks";
        EXPECT_TRUE(screen->isState(GameState::Rotating));
        ASSERT_TRUE(runUntilState(GameState::Playing, 200));
    }
}

// The level-complete show had already taken the cells away: a game saved
// during it comes back to "Level N" over an empty board, also once the host
// shows the board again, and the next level appears after the caption.
TEST_F(DamagedSaveTest, GameSavedDuringTheShowComesBackWithoutTheFinishedBoard) {
    saveMatchReadyGame(4);
    auto nothingShown = [&] {
        int shown = 0;
        for (int r = 0; r < Board::kStoredRows; ++r)
            for (int c = 0; c < Board::kStoredColumns; ++c) {
                const Cell& cell = screen->board().cellAt(r, c);
                shown += cell.background.visible;
                for (const Triangle& t : cell.triangles) shown += t.body.visible + t.layerOne.visible + t.layerTwo.visible;
            }
        return shown == 0;
    };
    for (int state = int(GameState::LevelCompleted); state <= int(GameState::LevelCaptionOut); ++state) {
        SCOPED_TRACE(state);
        rewriteState(uint8_t(state));
        restoreIntoFreshScreen();
        ASSERT_TRUE(screen->isState(GameState::LevelCaptionIn));
        EXPECT_TRUE(nothingShown());
        screen->showBoard(true);
        EXPECT_TRUE(nothingShown()) << "showing the board does not bring the old cells back";
        frame();
        EXPECT_TRUE(nothingShown());
        levelsReady = 0;
        ASSERT_TRUE(runUntilState(GameState::LevelReady, 500));
        EXPECT_EQ(levelsReady, 1);
        EXPECT_TRUE(screen->board().cellAt(3, 3).background.visible) << "the next level is shown";
        EXPECT_TRUE(screen->board().cellAt(3, 3).triangles[0].body.visible);
    }
}

// A damaged record once brought back level 30000 of a mode of three, saved
// during the level-complete show: "Level 30001" came in over the side panel's
// label, then an empty board with an empty bar, and the game was over at once.
// A level beyond the mode's last comes back as the last one, a level below
// the first as the first. A game saved in the show builds that level next; in
// play, the saved board's one match clears the level, and after the last
// level the game is won.
TEST_F(DamagedSaveTest, LevelOutsideTheModeComesBackInsideIt) {
    struct Case {
        int16_t saved;
        bool inTheShow;
        int restored;
        int16_t result;  // once the level is over or the next one built
        int level;
    };
    for (const Case k : {Case{30000, false, 2, GameResult::AllLevelsDone, -1},
                         Case{3, false, 2, GameResult::AllLevelsDone, -1}, Case{-7, false, 0, GameResult::Playing, 1},
                         Case{30000, true, 2, GameResult::Playing, 2}, Case{-7, true, 0, GameResult::Playing, 0}}) {
        SCOPED_TRACE(testing::Message() << k.saved << (k.inTheShow ? " in the show" : ""));
        saveMatchReadyGame(2);
        rewriteRecord([&](GameRecord& record) { record.level = k.saved; });
        if (k.inTheShow) rewriteState(uint8_t(GameState::LevelCompleted));
        restoreIntoFreshScreen();
        EXPECT_EQ(screen->level(), k.restored);
        if (!k.inTheShow) {
            screen->resume();
            ASSERT_TRUE(clickCell(2, 2));
        }
        EXPECT_TRUE(runUntil([&] { return screen->isState(GameState::LevelReady) || screen->isState(GameState::GameOver); },
                             3000));
        EXPECT_EQ(screen->result(), k.result);
        EXPECT_EQ(screen->level(), k.level);
    }
}

// The board of boardWithOneMatch with layers under the group's triangles:
// the match peels layers, and each peeled layer moves the photo on.
std::string layeredBoardWithOneMatch() {
    std::string text;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c)
            text += r == 2 && c == 2 ? "1112/1110 " : r == 2 && c == 1 ? "1134/1100 " : "1234/0000 ";
        text += "\n";
    }
    return text;
}

// A damaged record's layer counts once wrapped round in the photo's progress
// (total minus remaining, and remaining less one per peeled layer) and gave
// the photo a percentage far outside 0 ... 100. They come back within what a
// board can hold, and the photo's progress stays a percentage.
TEST_F(DamagedSaveTest, DamagedLayerCountsKeepThePhotoProgressAPercentage) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* name;
        int32_t total;
        int32_t remaining;
        float percentPerLayer;
    };
    const Case cases[] = {
        {"largest total, negative remaining", kMax, -1, 1.0f},
        {"smallest total, largest remaining", kMin, kMax, 1.0f},
        {"smallest remaining", 100, kMin, 1.0f},
        {"negative total", -5, 7, 2.0f},
        {"huge share per layer", 48, 48, 1e30f},
        {"no share per layer", 48, 10, std::numeric_limits<float>::quiet_NaN()},
    };
    auto isPercentage = [](float p) { return p >= 0.0f && p <= 100.0f; };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        useTestLevels(*screen);
        startGame(kStrategyMode);
        setBoard(layeredBoardWithOneMatch());
        ASSERT_TRUE(screen->saveGame(kFirstFile));
        rewriteRecord([&](GameRecord& r) {
            r.total = k.total;
            r.remaining = k.remaining;
            r.percentPerLayer = k.percentPerLayer;
        });
        restoreIntoFreshScreen();
        lastPercentage = -1;
        screen->showBoard(true);
        EXPECT_TRUE(isPercentage(lastPercentage)) << "shown: " << lastPercentage;
        screen->resume();
        lastPercentage = -1;
        ASSERT_TRUE(clickCell(2, 2));
        ASSERT_TRUE(runUntil([&] { return lastPercentage != -1; }, 500)) << "no layer was peeled";
        EXPECT_TRUE(isPercentage(lastPercentage)) << "after a peeled layer: " << lastPercentage;
        EXPECT_TRUE(runUntil([&] { return screen->isState(GameState::Playing) || screen->isState(GameState::LevelCompleted); },
                             3000));
    }
}

// The turn counter of a damaged record at the top of its range stays there
// instead of wrapping round to a negative count.
TEST_F(DamagedSaveTest, TurnCountAtItsTopStaysThere) {
    saveMatchReadyGame(4);
    rewriteRecord([](GameRecord& r) { r.clickCount = std::numeric_limits<int32_t>::max(); });
    restoreIntoFreshScreen();
    screen->resume();
    ASSERT_TRUE(clickCell(4, 4));
    ASSERT_TRUE(runUntilState(GameState::Playing, 200));
    EXPECT_EQ(screen->record().clickCount, std::numeric_limits<int32_t>::max());
}

TEST_F(GameScreenTest, DamagedOrMissingSaveGivesNoGame) {
    EXPECT_FALSE(screen->restoreGame(kFirstFile)) << "nothing saved yet";
    startGame(kStrategyMode);
    ASSERT_TRUE(screen->saveGame(kFirstFile));

    struct Case {
        const char* name;
        int file;
        size_t keep;  // bytes left in the file
    };
    for (const Case& k : {Case{"short record", kFirstFile, 100}, Case{"short flags", kFirstFile + 1, 20},
                          Case{"short colours", kFirstFile + 2, 600}, Case{"short layers", kFirstFile + 3, 0}}) {
        ASSERT_TRUE(screen->saveGame(kFirstFile));
        std::filesystem::resize_file(saves / saveFileName(k.file), k.keep);
        SettingsRecord otherSettings{};
        otherSettings.setDefaults();
        auto restored = makeScreen(otherSettings);
        EXPECT_FALSE(restored->restoreGame(kFirstFile)) << k.name;
        EXPECT_EQ(restored->gameInProgress(), 0) << k.name;
        EXPECT_EQ(restored->score(), 0) << k.name;
        EXPECT_FALSE(restored->board().cellAt(0, 0).active) << k.name;
    }
}

TEST_F(GameScreenTest, SaveThatCannotBeWrittenIsReported) {
    startGame(kStrategyMode);
    const auto blocker = saves / "not-a-folder";
    std::ofstream(blocker) << "x";
    screen->setSaveFolder(blocker);
    EXPECT_FALSE(screen->saveGame(kFirstFile));
    screen->setSaveFolder(saves);
    EXPECT_TRUE(screen->saveGame(kFirstFile));
}

TEST_F(GameScreenTest, OutOfRangeSavedValuesAreBroughtIntoRange) {
    startGame(kStrategyMode);
    ASSERT_TRUE(screen->saveGame(kFirstFile));
    GameRecord record{};
    ASSERT_TRUE(readSaveFile(saves, kFirstFile, &record, sizeof record));
    record.sizeClass = 77;
    record.colourCount = 99;
    record.lastRow = 500;
    record.checkRow = 300;
    ASSERT_TRUE(writeSaveFile(saves, kFirstFile, &record, sizeof record));
    uint8_t colours[624];
    for (size_t i = 0; i < sizeof colours; ++i) colours[i] = uint8_t(i * 37);
    ASSERT_TRUE(writeSaveFile(saves, kFirstFile + 2, colours, sizeof colours));
    uint8_t flags[157];
    std::fill(std::begin(flags), std::end(flags), 1);
    flags[0] = 6;  // no such state
    ASSERT_TRUE(writeSaveFile(saves, kFirstFile + 1, flags, sizeof flags));

    SettingsRecord otherSettings{};
    otherSettings.setDefaults();
    auto restored = makeScreen(otherSettings);
    SpriteList otherSprites{4000};
    ASSERT_TRUE(restored->registerSprites(otherSprites));
    ASSERT_TRUE(restored->restoreGame(kFirstFile));
    EXPECT_EQ(restored->board().sizeClass(), 0);
    EXPECT_TRUE(restored->isState(GameState::Playing));
    for (int r = 0; r < Board::kStoredRows; ++r)
        for (int c = 0; c < Board::kStoredColumns; ++c)
            for (int p = 0; p < 4; ++p) {
                const int colour = restored->board().cellAt(r, c).colour(p);
                EXPECT_TRUE(colour >= 0 && colour <= 4);
            }
    screen.swap(restored);
    for (int i = 0; i < 50; ++i) frame();
    clickCell(0, 0);
    ASSERT_TRUE(runUntil([&] { return !screen->isState(GameState::Rotating); }, 200));
    for (int i = 0; i < 300; ++i) frame();
}

}  // namespace
}  // namespace gamescreentest
