/*
 * Plays 300 random turns on a dealt 9 by 9 board and checks the board after each one. The fixture
 * owns the board and the objects that work on it, and receives the search's events itself, so
 * peeled layers, groups and score add up over the whole run. Each turn is stepped to its end, the
 * cascade then runs until still and the wave is played out; only then are the resting state and
 * the layer count checked.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "BoardFixture.h"
#include "game/BoardEffects.h"
#include "game/CellTurn.h"
#include "game/Falling.h"
#include "game/LevelLoader.h"
#include "game/MatchSearch.h"
#include "game/Score.h"
#include "game/ShockWave.h"

namespace {

// The pieces wired together the way the game screen runs them: turn, then
// remove, settle and refill until the board is still. Many turns on a dealt
// board must always come to rest, keep the layer count honest and leave every
// triangle idle and shown by the visibility rule.
class PlaySequence : public ::testing::Test, public MatchEvents {
protected:
    // Random and board come first because members are built in the order declared and those below
    // take both. The fixed seed makes each run repeat.
    Random random{4242};
    Board board;
    MatchSearch search{board, random};
    Falling falling{board, random};
    BoardEffects effects{board, random};
    CellTurn turn;
    Score score;
    int peeled = 0;
    int groups = 0;

    void layerPeeled() override { ++peeled; }
    void coloursLeft(int count) override { score.colourBonus(count); }
    void groupRemoved(int size) override {
        // Four triangles give 10 points and five give 15, with no time bar involved.
        ++groups;
        score.value += size * (size + 1) / 2;
    }

    void SetUp() override {
        search.setEffects(&effects);
        search.setEvents(this);
    }

    // Frames until the board is still; -1 when it never settles.
    int runUntilStill() {
        // Starting as Done means a board where nothing matches, slides or refills returns 0
        // frames.
        enum { Removing, Settling, Refilling, Done } state = Done;
        if (search.findMatches()) state = Removing;
        else if (falling.settle()) state = Settling;
        else if (falling.refill()) state = Refilling;
        int frames = 0;
        // The limit turns an endless cascade into a failed test instead of a hang.
        while (state != Done && frames < 5000) {
            ++frames;
            placeSprites(board, effects.wave, true);
            switch (state) {
            case Removing:
                if (effects.stepRemoval()) break;
                if (falling.settle()) state = Settling;
                else {
                    // The result can be ignored: Refilling is entered either way, and its search
                    // decides whether the cascade ends.
                    falling.refill();
                    state = Refilling;
                }
                break;
            case Settling:
                if (falling.stepFall()) break;
                // Matches go before further sliding. When settle moves something, the state stays
                // Settling and the next frames step that fall.
                if (search.findMatches()) state = Removing;
                else if (!falling.settle()) {
                    falling.refill();
                    state = Refilling;
                }
                break;
            case Refilling:
                if (falling.stepFall()) break;
                state = search.findMatches() ? Removing : Done;
                break;
            case Done: break;
            }
        }
        return state == Done ? frames : -1;
    }

    // Layer values below zero count as 0, so they cannot cancel out real layers elsewhere.
    int layersOnBoard() const {
        int layers = 0;
        for (int r = 0; r < board.rows(); ++r)
            for (int c = 0; c < board.cols(); ++c)
                for (const Triangle& t : board.cellAt(r, c).triangles) layers += t.layers > 0 ? t.layers : 0;
        return layers;
    }

    void expectAtRest() {
        for (int r = 0; r < board.rows(); ++r)
            for (int c = 0; c < board.cols(); ++c) {
                const Cell& cell = board.cellAt(r, c);
                for (const Triangle& t : cell.triangles) {
                    ASSERT_TRUE(t.animation == TriangleState::Idle || t.animation == TriangleState::Rested)
                        << int(t.animation) << " at " << r << "," << c;
                    // Inactive cells need only be idle; their colours and positions are not
                    // checked.
                    if (!cell.active) continue;
                    ASSERT_EQ(bool(t.body.visible), t.colour != 0) << r << "," << c;
                    ASSERT_EQ(t.body.x, t.anchorX);
                    ASSERT_EQ(t.body.y, t.anchorY);
                    // Colour 0 is an empty place and always allowed; another colour must be among
                    // the first count entries.
                    bool inPlay = t.colour == 0;
                    for (int k = 0; k < board.colours.count; ++k) inPlay |= t.colour == board.colours.entries[k];
                    ASSERT_TRUE(inPlay) << "colour " << int(t.colour) << " left the game";
                }
            }
    }
};

TEST_F(PlaySequence, ManyTurnsAlwaysComeToRest) {
    std::string field;
    // The tests go from left to right: cell 3 gets 0 although 3 divides by three, cell 0 gets 3
    // and cell 6 gets 2.
    for (int i = 0; i < 81; ++i) field += (i % 7 == 3 ? "0 " : i % 5 == 0 ? "3 " : i % 3 == 0 ? "2 " : "1 ");
    LevelDefinition level;
    level.size = 9;
    level.numColors = 3;
    level.numBows = 4;
    std::istringstream values(field);
    for (int32_t v; values >> v;) level.field.push_back(v);
    ASSERT_TRUE(sanitizeLevel(level));
    const int32_t total = loadLevel(board, level);
    startLevel(board, level);
    colourBoard(board, random, level.numBows);
    ASSERT_EQ(layersOnBoard(), total);

    // A generator of its own keeps the chosen cells independent of how many numbers the cascades
    // draw.
    Random chooser(7);
    int turns = 0;
    for (int i = 0; i < 300; ++i) {
        int r, c;
        do {
            r = chooser.below(9);
            c = chooser.below(9);
        } while (!board.cellAt(r, c).active);
        turn.rotate(board, r, c, chooser.below(2));
        int frames = 0;
        while (turn.stepTurn(board) && frames < 100) ++frames;
        ASSERT_LT(frames, 100);
        ++turns;
        const int still = runUntilStill();
        ASSERT_GE(still, 0) << "turn " << i << " never came to rest";
        while (effects.wave.active()) placeSprites(board, effects.wave, true);
        // Placed once more with the wave over, so that the sprites stand exactly on their anchors.
        placeSprites(board, effects.wave, true);
        expectAtRest();
        ASSERT_EQ(layersOnBoard(), total - peeled);
    }
    // Without these, a run in which nothing ever matched would pass too.
    EXPECT_GT(groups, 0);
    EXPECT_GT(peeled, 0);
    EXPECT_GT(score.value, 0);
}

}  // namespace
