// The rules on their own value, as the robots use them, against the game's
// board, whose cells mirror what the rules report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "BoardFixture.h"
#include "game/Falling.h"
#include "game/MatchSearch.h"
#include "game/rules/RuleFalling.h"
#include "game/rules/RuleHint.h"
#include "game/rules/RuleMatch.h"
#include "game/rules/RuleTurn.h"

namespace {

std::string ruleText(const RuleBoard& rules) {
    std::string text;
    for (int r = 0; r < rules.size; ++r) {
        for (int c = 0; c < rules.size; ++c) {
            const RuleCell& cell = rules.at(r, c);
            for (int p = 0; p < 4; ++p) text += char('0' + cell.colour[p]);
            text += '/';
            for (int p = 0; p < 4; ++p) text += cell.active ? char('0' + cell.layers[p]) : '.';
            text += ' ';
        }
        text += '\n';
    }
    return text;
}

// Half-emptied boards of each size: settling, refilling and matching on a
// copy of the rule state must end exactly where the game's board ends, draw
// for draw, or a robot's look-ahead would plan on a game that is not played.
const char* kBoards[] = {
    "1200 3333 0000 2121 1000 0220\n"
    "0000 4444 1111/2222 0000 3434 0000\n"
    "2323 0000 ..../.... 1212 0000 4141\n"
    "0000 1234/1111 0000 0000 2222 0000\n"
    "3131 0000 4242 0000 1313/0120 0000\n"
    "0000 2424 0000 3030 0000 1111/2000",
    "1111 2222 3333 4444 1111 2222 3333 4444 1111\n"
    "0000 0000 0000 0000 0000 0000 0000 0000 0000\n"
    "1212/1111 2121 ..../.... 3434 4343 1010 0101 2020 0202\n",
};

TEST(RuleBoardTest, CascadeOnTheRuleCopyMatchesTheGameDrawForDraw) {
    for (const char* text : kBoards) {
        SCOPED_TRACE(text);
        Board board;
        loadBoard(board, text);
        board.colours.reset(4);
        RuleBoard rules = board.ruleState();
        Random gameRandom(77);
        Random ruleRandom(77);
        Falling falling(board, gameRandom);
        MatchSearch search(board, gameRandom);
        for (int round = 0; round < 6; ++round) {
            while (falling.settle()) ASSERT_TRUE(settlePass(rules));
            ASSERT_FALSE(settlePass(rules));
            EXPECT_EQ(falling.refill(), refillBoard(rules, ruleRandom));
            EXPECT_EQ(search.findMatches(), removeMatches(rules, ruleRandom).groups > 0);
            ASSERT_EQ(ruleText(board.ruleState()), ruleText(rules)) << "round " << round;
        }
        EXPECT_EQ(gameRandom.state(), ruleRandom.state());
    }
}

TEST(RuleBoardTest, ACopyIsAValueOfItsOwn) {
    Board board;
    loadBoard(board, "1222/1000 2111 3333\n4444 4444 4444");
    const RuleBoard original = board.ruleState();
    RuleBoard trial = original;
    turnCell(trial, 0, 0, kClockwise);
    Random random(3);
    EXPECT_GT(removeMatches(trial, random).triangles, 0);
    EXPECT_EQ(ruleText(original), ruleText(board.ruleState())) << "the trial left the original alone";
    EXPECT_NE(ruleText(original), ruleText(trial));
}

TEST(RuleBoardTest, TurningMovesColoursRoundAndLeavesLayers) {
    struct Case {
        int direction;
        const char* after;
    };
    const Case cases[] = {{kClockwise, "4123/1200"}, {kAnticlockwise, "2341/1200"}};
    for (const Case& c : cases) {
        Board board;
        loadBoard(board, "1234/1200");
        RuleBoard rules = board.ruleState();
        turnCell(rules, 0, 0, c.direction);
        EXPECT_EQ(ruleText(rules).substr(0, 9), c.after);
        EXPECT_TRUE(rules.checkArea.hasSingle());
        EXPECT_FALSE(rules.checkArea.hasRectangle());
    }
}

TEST(RuleBoardTest, RemovalPeelsLayersAndCountsThem) {
    Board board;
    loadBoard(board, "0111/0210 0001");
    RuleBoard rules = board.ruleState();
    rules.checkArea.setSingle(0, 0);
    Random random(1);
    const MatchReport report = removeMatches(rules, random);
    EXPECT_EQ(report.groups, 1);
    EXPECT_EQ(report.triangles, 4);
    EXPECT_EQ(report.layersPeeled, 2);
    EXPECT_EQ(rules.layersLeft(), 1);
}

// The board-wide scan for a promising cell (what decides whether a board has
// a move) counts every cell's runs once in a table, row by row as needed; it must answer exactly as
// asking each cell position by position does, from every start, on boards of
// each size with holes, empties, the drop shape and colours the table cannot
// hold.
TEST(RuleBoardTest, WholeBoardScanAgreesWithTheCellByCellTest) {
    struct Case {
        int size;
        int coloursDealt;  // values 0..coloursDealt, 0 empty
        int emptyPercent;
        int holePercent;
        int8_t oddColour;   // put in one cell when not 0
        int dealtPercent;   // the other cells hold 1234, which promises nothing
    };
    const Case cases[] = {
        {6, 4, 10, 5, 0, 100}, {9, 4, 40, 10, 0, 100}, {12, 4, 25, 8, 0, 100}, {12, 2, 50, 0, 0, 100},
        {6, 4, 10, 0, 9, 100}, {9, 3, 20, 5, -2, 100}, {6, 4, 30, 5, 0, 4}, {12, 4, 30, 5, 0, 1},
        {9, 4, 20, 0, 7, 3},
    };
    const auto promisingByPosition = [](const RuleBoard& board, int r, int c) {
        if (RuleBoard::isEmpty(board.at(r, c))) return false;
        for (int p = 0; p < kRulePositions; ++p)
            if (isPromising(board, r, c, p)) return true;
        return false;
    };
    Random random(2024);
    int boardsWithMove = 0;
    int boardsWithout = 0;
    for (const Case& k : cases) {
        for (int round = 0; round < 150; ++round) {
            RuleBoard board;
            board.size = k.size;
            for (int r = 0; r < k.size; ++r)
                for (int c = 0; c < k.size; ++c) {
                    RuleCell& cell = board.at(r, c);
                    cell.active = random.below(100) >= k.holePercent;
                    const bool dealt = random.below(100) < k.dealtPercent;
                    for (int p = 0; p < kRulePositions; ++p)
                        cell.colour[p] = int8_t(!dealt                              ? p + 1
                                                : random.below(100) < k.emptyPercent ? 0
                                                                                     : 1 + random.below(k.coloursDealt));
                }
            if (k.oddColour != 0) board.at(random.below(k.size), random.below(k.size)).colour[random.below(4)] = k.oddColour;
            std::optional<RuleCellIndex> first;
            PromisingCells backwards(board);  // rows gathered from the bottom up
            for (int r = k.size - 1; r >= 0; --r)
                for (int c = k.size - 1; c >= 0; --c) {
                    const bool expected = promisingByPosition(board, r, c);
                    ASSERT_EQ(isPromisingCell(board, r, c), expected) << "size " << k.size << " cell " << r << "," << c;
                    ASSERT_EQ(backwards.at(r, c), expected) << "size " << k.size << " cell " << r << "," << c;
                    if (expected) first = RuleCellIndex{r, c};
                    const auto found = firstPromisingFrom(board, r, c);
                    ASSERT_EQ(found.has_value(), first.has_value()) << "size " << k.size << " from " << r << "," << c;
                    if (found) {
                        EXPECT_EQ(found->row, first->row);
                        EXPECT_EQ(found->column, first->column);
                    }
                }
            ++(first ? boardsWithMove : boardsWithout);
        }
    }
    EXPECT_GT(boardsWithMove, 100);
    EXPECT_GT(boardsWithout, 100) << "the deals must also give boards without a move";
}

// A search over a rectangle tries many small fills; each one too small to
// match must take back its marks before the next, so that only the last
// fill's marks remain, whatever removals happened between.
TEST(RuleBoardTest, ASearchLeavesOnlyTheLastFillMarked) {
    Random deal(99);
    for (int round = 0; round < 40; ++round) {
        RuleBoard board;
        board.size = 6;
        board.colours.reset(4);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) {
                board.at(r, c).active = 1;
                for (int p = 0; p < 4; ++p) board.at(r, c).colour[p] = int8_t(1 + deal.below(4));
            }
        board.checkArea.widen(0, 0);
        board.checkArea.widen(5, 5);
        Random random(round);
        const MatchReport report = removeMatches(board, random);
        int marked = 0;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                for (uint8_t m : board.at(r, c).mark) marked += m != 0;
        EXPECT_EQ(marked, report.lastFill < 4 ? report.lastFill : 0) << "round " << round;
    }
}

// The rules are shared with tools that know nothing of pictures or sound.
TEST(RuleBoardTest, RulesIncludeNothingOfDrawingOrSound) {
    const std::filesystem::path folder = std::filesystem::path(PIVOLTA_SOURCE_DIR) / "src/game/rules";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::string line;
        ++files;
        while (std::getline(in, line)) {
            if (line.rfind("#include", 0) != 0) continue;
            for (const char* banned : {"gfx/", "ui/", "audio/", "platform/", "\"game/", "SDL"})
                if (line.find(banned) != std::string::npos && line.find("game/rules/") == std::string::npos)
                    ADD_FAILURE() << entry.path().filename() << ": " << line;
        }
    }
    EXPECT_GT(files, 5);
}

}  // namespace
