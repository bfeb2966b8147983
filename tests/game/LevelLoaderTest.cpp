/*
 * Follows a level from its keys to a coloured board, then checks level progress and the board's
 * own drawing state. The level tests put keys in a table, read them with readLevel, let
 * sanitizeLevel bring them into range, and give the result to loadLevel, which builds cells and
 * layers and returns the number of layers to peel. Where colours matter, startLevel sets the
 * colours in play before colourBoard deals them from a seeded Random. The last tests cover level
 * numbers, restored boards and the colour map.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "BoardFixture.h"
#include "game/LevelLoader.h"

namespace {

// Level keys as a table; remembers which keys were asked for.
class TableSource : public LevelSource {
public:
    // The transparent comparison lets a string_view key be looked up without first making a string
    // of it.
    std::map<std::string, std::string, std::less<>> values;
    // Mutable because the getters are const but still note each key, whether or not the table
    // holds it.
    mutable std::set<std::string, std::less<>> asked;

    int32_t getInt(std::string_view key, int32_t defaultValue) const override {
        asked.emplace(key);
        auto it = values.find(key);
        // A value that does not start with a number makes stoi throw, so tables must hold numbers
        // under the keys read this way.
        return it == values.end() ? defaultValue : std::stoi(it->second);
    }
    // The separator argument is ignored: values are split at white space, and reading stops at the
    // first piece that is not a number. A missing key gives an empty list.
    std::vector<int32_t> getIntList(std::string_view key, char) const override {
        asked.emplace(key);
        std::vector<int32_t> list;
        auto it = values.find(key);
        if (it == values.end()) return list;
        std::istringstream in(it->second);
        int32_t v;
        while (in >> v) list.push_back(v);
        return list;
    }
};

// Puts a space between the copies but none at the ends. With a one-character value, entry i
// therefore stands at offset 2 * i, which lets a test overwrite single entries. A count of 0 gives
// an empty text.
std::string repeat(const std::string& value, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? " " : "") + value;
    return text;
}

TableSource levelZero(int size, const std::string& field, int colours = 3, int bows = 0) {
    TableSource source;
    source.values["mode0.Level0.Size"] = std::to_string(size);
    source.values["mode0.Level0.NumColors"] = std::to_string(colours);
    source.values["mode0.Level0.NumBows"] = std::to_string(bows);
    source.values["mode0.Level0.Field"] = field;
    return source;
}

TEST(LevelLoader, ReadsTheIndicatorKeysOfTheModeOnly) {
    TableSource source;
    source.values["mode0.Level5.Indicator.Time"] = "7";
    source.values["mode0.Level5.Indicator.Pos"] = "300";
    source.values["mode0.Level5.StrategyIndicator.Click"] = "3";
    LevelDefinition arcade = readLevel(source, 5, kArcadeMode);
    EXPECT_EQ(arcade.indicatorPeriod, 7);
    EXPECT_EQ(arcade.indicatorPos, 300);
    EXPECT_TRUE(source.asked.count("mode0.Level5.Indicator.Time"));
    EXPECT_FALSE(source.asked.count("mode0.Level5.StrategyIndicator.Click"));
    // Forgetting the arcade keys lets the checks below see just what the strategy read asks for.
    source.asked.clear();
    LevelDefinition strategy = readLevel(source, 5, kStrategyMode);
    EXPECT_EQ(strategy.indicatorPeriod, 3);
    // The table does hold a position of 300, but it belongs to the arcade indicator, so strategy
    // mode keeps 0.
    EXPECT_EQ(strategy.indicatorPos, 0);
    EXPECT_FALSE(source.asked.count("mode0.Level5.Indicator.Time"));
}

TEST(LevelLoader, BuildsTheFieldWithHolesAndLayers) {
    // The list fills the board row by row: the fourth entry, 0, is the hole at (0, 3), and the
    // thirty 3s fill rows 1 to 5.
    TableSource source = levelZero(6, "1 1 1 0 1 1 " + repeat("3", 30));
    LevelDefinition level = readLevel(source, 0, kStrategyMode);
    ASSERT_TRUE(sanitizeLevel(level));
    Board board;
    // A value of 3 puts two layers on each of a cell's four triangles, 8 peels in all; a value of
    // 1 adds none. Thirty cells of 3 make 240.
    EXPECT_EQ(loadLevel(board, level), 30 * 8);
    EXPECT_EQ(board.size(), 6);
    EXPECT_FALSE(board.cellAt(0, 3).active);
    EXPECT_TRUE(board.cellAt(0, 4).active);
    EXPECT_EQ(board.cellAt(1, 0)[Left].layers, 2);
    EXPECT_EQ(board.cellAt(1, 0).x, 305);
    EXPECT_EQ(board.cellAt(1, 0).y, 36 + 80);
    EXPECT_EQ(levelTotal(level), 240);
}

TEST(LevelLoader, AllThreesOnSixBySixNeedTwoHundredAndEightyEightPeels) {
    LevelDefinition level = readLevel(levelZero(6, repeat("3", 36)), 0, kStrategyMode);
    sanitizeLevel(level);
    Board board;
    EXPECT_EQ(loadLevel(board, level), 288);
    EXPECT_FLOAT_EQ(percentPerLayer(288), 100.0f / 288);
    // A board without layers has a total of 0, which must give 0 percent and not a division by
    // zero.
    EXPECT_EQ(percentPerLayer(0), 0.0f);
}

TEST(LevelLoader, BadDataIsRejectedOrClampedWithoutLeavingTheBoard) {
    struct Case {
        int size;
        std::string field;
        int colours, bows;
        bool accepted;
        int expectedSize, expectedColours, expectedTotal;
    };
    // Sizes 7, 0 and 13 are refused and leave a 6 by 6 level without layers. In the fourth case
    // three 2s give 3 * 4 * 1 = 12 peels. In the fifth, 9 becomes 3 and gives 4 * 2 = 8, -4
    // becomes a hole, and one colour is raised to two. In the last, seven colours are cut to four.
    const Case cases[] = {
        {7, repeat("2", 49), 3, 0, false, 6, 3, 0},
        {0, "", 3, 0, false, 6, 3, 0},
        {13, repeat("1", 169), 3, 0, false, 6, 3, 0},
        {12, "2 2 2", 3, 0, true, 12, 3, 12},             // short field: the rest are holes
        {6, "9 -4 " + repeat("1", 34), 1, 0, true, 6, 2, 8},  // clamped values and colours
        {9, repeat("1", 81), 7, 5000, true, 9, 4, 0},       // more bows than cells
    };
    for (const Case& c : cases) {
        LevelDefinition level = readLevel(levelZero(c.size, c.field, c.colours, c.bows), 0, kArcadeMode);
        EXPECT_EQ(sanitizeLevel(level), c.accepted) << c.size;
        Board board;
        // Refused levels go through the same steps as accepted ones, since what sanitizeLevel
        // leaves behind must still load, start and take colours.
        EXPECT_EQ(loadLevel(board, level), c.expectedTotal) << c.size;
        EXPECT_EQ(board.size(), c.expectedSize);
        startLevel(board, level);
        EXPECT_EQ(board.colours.count, c.expectedColours);
        Random random(3);
        colourBoard(board, random, level.numBows);
        for (int r = 0; r < board.rows(); ++r)
            for (int col = 0; col < board.cols(); ++col) {
                const Cell& cell = board.cellAt(r, col);
                for (int p = 0; p < 4; ++p) {
                    // Dealing must give every active cell four real colours and leave holes at 0,
                    // even with 5000 bows asked for on 81 cells.
                    if (cell.active) {
                        EXPECT_GE(cell.colour(p), 1);
                    } else {
                        EXPECT_EQ(cell.colour(p), 0);
                    }
                }
            }
    }
    LevelDefinition clamped = readLevel(levelZero(6, "9 -4"), 0, kArcadeMode);
    sanitizeLevel(clamped);
    EXPECT_EQ(clamped.cellValue(0, 0), 3);
    EXPECT_EQ(clamped.cellValue(0, 1), 0);
    // The field has only two entries here; positions past its end read as 0, a hole.
    EXPECT_EQ(clamped.cellValue(5, 5), 0);
}

// With bows at 0, expectOpeningRules also demands two pairs of neighbours in each cell; with -1 it
// checks just the general rules.
struct Colouring {
    int colours;
    int bows;
};

// Touching across a cell side, two cells never start with one colour; and
// (apart from bow cells) no cell starts with three of a kind.
void expectOpeningRules(const Board& board, const Colouring& k, uint32_t seed) {
    for (int r = 0; r < board.rows(); ++r)
        for (int c = 0; c < board.cols(); ++c) {
            const Cell& cell = board.cellAt(r, c);
            if (!cell.active) continue;
            // Looking only up and left still covers each touching pair once, as the other cell of
            // the pair is visited too. Sides facing a hole are free.
            if (r > 0 && board.cellAt(r - 1, c).active) {
                EXPECT_NE(cell.colour(Top), board.cellAt(r - 1, c).colour(Bottom)) << "seed " << seed;
            }
            if (c > 0 && board.cellAt(r, c - 1).active) {
                EXPECT_NE(cell.colour(Left), board.cellAt(r, c - 1).colour(Right)) << "seed " << seed;
            }
            for (int p = 0; p < 4; ++p) {
                EXPECT_GE(cell.colour(p), 1);
                EXPECT_LE(cell.colour(p), k.colours);
                int same = 0;
                // The count includes position p itself, so 2 means one partner and 3 would be
                // three of a kind.
                for (int q = 0; q < 4; ++q) same += cell.colour(q) == cell.colour(p);
                EXPECT_LE(same, 2) << "seed " << seed;
            }
            if (k.bows == 0) {
                // Two pairs of neighbours.
                const bool topLeft = cell.colour(Top) == cell.colour(Left) && cell.colour(Right) == cell.colour(Bottom);
                const bool topRight = cell.colour(Top) == cell.colour(Right) && cell.colour(Left) == cell.colour(Bottom);
                EXPECT_TRUE(topLeft || topRight) << cellToken(cell);
                EXPECT_NE(cell.colour(Top), cell.colour(Bottom));
            }
        }
}

TEST(LevelLoader, OpeningColouringsKeepTheBorderAndNoThreeRules) {
    const Colouring colourings[] = {{2, -1}, {3, -1}, {4, -1}, {2, 0}, {3, 0}, {4, 0}};
    std::string field = repeat("1", 81);
    // Entry 10 of a field nine wide is cell (1, 1), 44 is (4, 8) and 45 is (5, 0). The last
    // becomes a cell with one layer, so layered cells are dealt under the same rules.
    field[2 * 10] = '0';  // a few holes
    field[2 * 44] = '0';
    field[2 * 45] = '2';
    for (const Colouring& k : colourings)
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            LevelDefinition level = readLevel(levelZero(9, field, k.colours, k.bows), 0, kStrategyMode);
            sanitizeLevel(level);
            Board board;
            loadLevel(board, level);
            startLevel(board, level);
            Random random(seed);
            colourBoard(board, random, level.numBows);
            expectOpeningRules(board, k, seed);
            EXPECT_FALSE(board.cellAt(1, 1).active);
            EXPECT_EQ(cellToken(board.cellAt(1, 1)), "..../....");
        }
}

TEST(LevelLoader, BowCellsBreakThePatternAndOneSeedDealsOneBoard) {
    for (int colours = 2; colours <= 4; ++colours) {
        LevelDefinition level = readLevel(levelZero(6, repeat("1", 36), colours, 36), 0, kStrategyMode);
        sanitizeLevel(level);
        Board a, b;
        for (Board* board : {&a, &b}) {
            loadLevel(*board, level);
            startLevel(*board, level);
            // Random is made anew for each board, so both deals start from the same state. One
            // object shared by the two would move on after the first board.
            Random random(77);
            colourBoard(*board, random, level.numBows);
        }
        EXPECT_EQ(boardText(a), boardText(b));
        int unpaired = 0;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) {
                const Cell& cell = a.cellAt(r, c);
                const bool paired = (cell.colour(Top) == cell.colour(Left) && cell.colour(Right) == cell.colour(Bottom)) ||
                                    (cell.colour(Top) == cell.colour(Right) && cell.colour(Left) == cell.colour(Bottom));
                // Counts cells outside the two-pairs pattern. One colour all round passes the pair
                // test, so equal top and bottom are counted separately.
                unpaired += !paired || cell.colour(Top) == cell.colour(Bottom);
            }
        EXPECT_GT(unpaired, 0) << colours;
        Board other;
        loadLevel(other, level);
        startLevel(other, level);
        Random random(78);
        colourBoard(other, random, level.numBows);
        EXPECT_NE(boardText(a), boardText(other));
    }
}

}  // namespace

#include "game/LevelProgress.h"

namespace {


// Levels count from 0, so 29 is the last of 30 and play goes on at 10, while a continue level of
// -1 ends it with a negative result. The highest level played never drops when a lower one is
// replayed, but the current level follows the last one played. Finishing everything sets the
// highest to 30 - 1 = 29 and the current level back to 0.
TEST(LevelProgress, PlayContinuesAtTheContinueLevelOrEnds) {
    EXPECT_EQ(nextLevel(29, 30, 10), 10);
    EXPECT_EQ(nextLevel(3, 30, 10), 4);
    EXPECT_LT(nextLevel(29, 30, -1), 0);
    EXPECT_EQ(firstLevel(-3), 0);
    EXPECT_EQ(firstLevel(7), 7);
    int16_t maxLevel = -1, current = -1;
    recordLevelPlayed(4, maxLevel, current);
    recordLevelPlayed(2, maxLevel, current);
    EXPECT_EQ(maxLevel, 4);
    EXPECT_EQ(current, 2);
    recordAllLevelsDone(30, maxLevel, current);
    EXPECT_EQ(maxLevel, 29);
    EXPECT_EQ(current, 0);
}

TEST(Board, ARestoredBoardKeepsItsLayersAndHoles) {
    Board board;
    loadBoard(board, "1234/2100 ..../.... 4321/0000");
    board.cellAt(0, 0).x = 0;  // as after a fresh start: places unknown
    // Rebuilding must work out the screen place again from row and column, while colours, layers
    // and holes stay as they were loaded.
    board.rebuildPlayedCells();
    EXPECT_EQ(cellToken(board.cellAt(0, 0)), "1234/2100");
    EXPECT_EQ(board.cellAt(0, 0).x, 305);
    EXPECT_TRUE(board.cellAt(0, 0)[Top].layerTwo.visible);
    EXPECT_FALSE(board.cellAt(0, 1).active);
    board.showTriangles(false);
    EXPECT_FALSE(board.cellAt(0, 2)[Top].body.visible);
    board.showTriangles(true);
    EXPECT_TRUE(board.cellAt(0, 2)[Top].body.visible);
}

TEST(Board, ColoursAreTintedThroughThePlayersColourMap) {
    // Entry n - 1 gives the ramp for colour n: colour 1 at the top takes ramp 6 and colour 4 at
    // the left takes ramp 0. Without a map, colour n takes ramp n - 1.
    uint8_t colourMap[4] = {6, 1, 2, 0};
    Board board;
    loadBoard(board, "1234");
    const TrianglePalette& palette = board.palette();
    EXPECT_EQ(board.cellAt(0, 0)[Top].body.palette, palette.ramps[0].data());
    EXPECT_EQ(board.cellAt(0, 0)[Left].body.palette, palette.ramps[3].data());
    board.setColourMap(colourMap);
    loadBoard(board, "1234");
    EXPECT_EQ(board.cellAt(0, 0)[Top].body.palette, palette.ramps[6].data());
    EXPECT_EQ(board.cellAt(0, 0)[Left].body.palette, palette.ramps[0].data());
    // The board reads the caller's array again when it retints, so a change made here shows
    // without another setColourMap. The array must therefore outlive its use by the board.
    colourMap[0] = 5;
    board.retintPlayed();
    EXPECT_EQ(board.cellAt(0, 0)[Top].body.palette, palette.ramps[5].data());
}

}  // namespace
