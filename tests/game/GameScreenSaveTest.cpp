#include "GameScreenTestFixture.h"

#include <fstream>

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
