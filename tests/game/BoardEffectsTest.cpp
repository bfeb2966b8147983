/*
 * Checks the board's visual effects by stepping them one frame at a time and reading sprites,
 * delays and live counts. The shard pool and a single flying layer are first driven alone. The
 * fixture then connects BoardEffects to a MatchSearch, so a successful findMatches starts the
 * removal effects and stepRemoval carries them on until it returns false. Fixed seeds make the
 * random parts repeat, and the open-ended loops have a frame cap so that an endless effect fails
 * the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BoardFixture.h"
#include "game/BoardEffects.h"
#include "game/MatchSearch.h"

namespace {

Sprite bodyAt(int x, int y) {
    Sprite body;
    body.x = Fixed::fromInt(x);
    body.y = Fixed::fromInt(y);
    return body;
}

TEST(ShardPool, StopsSpawningWhenTwoHundredAndFortyEightAreLive) {
    Random random(9);
    ShardPool pool(random);
    // One burst is eight shards: 30 bursts make 240, the next makes 248, and the one after that
    // must add none.
    for (int i = 0; i < 30; ++i) pool.spawn(Top, 10, 0, bodyAt(305, 36), 1000, 0);
    EXPECT_EQ(pool.liveCount(), 240);
    pool.spawn(Top, 10, 0, bodyAt(305, 36), 1000, 0);
    EXPECT_EQ(pool.liveCount(), 248);
    const uint32_t before = random.state();
    pool.spawn(Top, 10, 0, bodyAt(305, 36), 1000, 0);
    EXPECT_EQ(pool.liveCount(), 248);
    EXPECT_EQ(random.state(), before);  // a burst that is not shown draws nothing
}

TEST(ShardPool, FragmentsWaitFlyFadeAndFreeTheirPlace) {
    Random random(9);
    ShardPool pool(random);
    pool.spawn(Right, 10, 2, bodyAt(345, 36), 2, 0);
    // The reference stays on place 0 while its shard waits, flies and is freed. The last spawn is
    // read from the same place, which shows that freed places are used again.
    const Shard& s = pool.shard(0);
    EXPECT_EQ(s.sprite.x.toInt(), 345 + 20);  // the middle of a right triangle
    EXPECT_EQ(s.sprite.y.toInt(), 36 + 40);
    EXPECT_GE(s.sprite.frame.toInt(), 560);
    EXPECT_LT(s.sprite.frame.toInt(), 568);
    int frames = 0;
    while (!s.sprite.visible && frames < 10) {
        pool.update();
        ++frames;
    }
    EXPECT_EQ(frames, 3);  // a delay of 2 runs out on the third step
    // The frame count carries on from the wait above, so waiting and flying together must fit in
    // 100 frames.
    while (pool.liveCount() > 0 && frames < 100) {
        pool.update();
        ++frames;
    }
    EXPECT_EQ(pool.liveCount(), 0);
    EXPECT_FALSE(s.sprite.visible);
    pool.spawn(Top, 10, 0, bodyAt(0, 0), 0, 2);
    EXPECT_EQ(pool.liveCount(), 8);
    EXPECT_GE(pool.shard(0).sprite.frame.toInt(), 576);
}

TEST(FlyingLayer, RisesForAboutTwentyStepsThenFadesAway) {
    FlyingLayer piece;
    Sprite layer = bodyAt(400, 200);
    layer.frame = Fixed::fromInt(500);
    piece.launch(layer, Fixed::fromInt(-2), Fixed::fromInt(2), FlyingLayers::gravity(), 10, 0);
    EXPECT_TRUE(piece.sprite.visible);
    EXPECT_EQ(piece.sprite.frame.toInt(), 500);
    piece.step();  // the delay
    // Phase 3 is the rise, 4 the fall and 0 the finished state. If the step above had not used up
    // the delay, the piece would not be in phase 3, the count would stay 0 and the lower bound
    // would fail.
    int rising = 0;
    while (piece.phase == 3 && rising < 100) {
        piece.step();
        ++rising;
    }
    EXPECT_GE(rising, 19);
    EXPECT_LE(rising, 22);
    // Screen y grows downwards, so a smaller y means the piece has ended its rise higher than it
    // started.
    EXPECT_LT(piece.sprite.y, Fixed::fromInt(200));
    EXPECT_LT(piece.sprite.x, Fixed::fromInt(400));
    int falling = 0;
    while (piece.phase == 4 && falling < 100) {
        piece.step();
        ++falling;
    }
    EXPECT_EQ(piece.phase, 0);
    EXPECT_FALSE(piece.sprite.visible);
    EXPECT_LT(falling, 30);
}

class EffectsTest : public ::testing::Test {
protected:
    // Members are built in the order written here, and the effects and the search are both
    // constructed from the board and the generator, so those two must stay first.
    Board board;
    Random random{21};
    BoardEffects effects{board, random};
    MatchSearch search{board, random};
    void SetUp() override { search.setEffects(&effects); }
};

TEST_F(EffectsTest, ARemovalBurstsFliesAndLingersUntilDone) {
    loadBoard(board, "1110/1000 0001 0000\n2200 0000 3300");
    // loadBoard puts the palette back to four colours, so a test that wants another number has to
    // set it after loading.
    board.colours.reset(3);
    board.checkArea.setSingle(0, 0);
    ASSERT_TRUE(search.findMatches());
    EXPECT_TRUE(effects.wave.active());
    // Top, right and bottom of the first cell join the left of its neighbour in a group of four,
    // and 4 * 8 shards make 32. Only the top triangle carries a layer, so a single flying piece is
    // in use.
    EXPECT_EQ(effects.shards.liveCount(), 32);
    EXPECT_TRUE(effects.flying[0].busy());
    EXPECT_FALSE(effects.flying[1].busy());
    const Triangle& top = board.cellAt(0, 0)[Top];
    EXPECT_TRUE(top.body.visible);
    EXPECT_FALSE(top.layerOne.visible);
    effects.stepRemoval();
    EXPECT_FALSE(top.body.visible);  // a delay of one frame
    // Starts at 1 because the step above already used a frame.
    int frames = 1;
    while (effects.stepRemoval() && frames < 500) ++frames;
    EXPECT_LT(frames, 500);
    EXPECT_FALSE(effects.flying.busy());
    EXPECT_EQ(effects.shards.liveCount(), 0);
}

TEST_F(EffectsTest, TheSecondGroupBurstsThirteenFramesLater) {
    loadBoard(board, "1110 3331 0003\n0000 0000 0000");
    board.colours.reset(4);
    // The checked cell belongs to both groups: its left triangle completes colour 1 with the first
    // cell, and its other three complete colour 3 with the third cell. That makes eight triangles
    // and 64 shards.
    board.checkArea.setSingle(0, 1);
    ASSERT_TRUE(search.findMatches());
    ASSERT_EQ(effects.shards.liveCount(), 64);
    std::vector<int> delays;
    for (int i = 0; i < 64; ++i) delays.push_back(effects.shards.shard(i).delay);
    // Counting the delays leaves open which group comes first in the pool; it only matters that
    // one half waits 1 frame and the other 13.
    EXPECT_EQ(std::count(delays.begin(), delays.end(), 1), 32);
    EXPECT_EQ(std::count(delays.begin(), delays.end(), 13), 32);
}

TEST_F(EffectsTest, CellsVanishInARandomOrderTwoFramesApart) {
    loadBoard(board, "1111 2222 ..../.... 3333\n4444 1111 2222 3333");
    effects.cellsVanish();
    std::vector<int> delays;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            const Cell& cell = board.cellAt(r, c);
            if (!cell.active) {
                EXPECT_EQ(cell.animation, CellState::Idle);
                continue;
            }
            EXPECT_EQ(cell.animation, CellState::WaitingToFade);
            delays.push_back(cell.vanishDelay);
        }
    std::vector<int> sorted = delays;
    std::sort(sorted.begin(), sorted.end());
    // Seven cells are active, so the sorted delays must be 0, 2, 4 and so on up to 12, with no gap
    // and no value used twice.
    for (size_t k = 0; k < sorted.size(); ++k) EXPECT_EQ(sorted[k], int(2 * k));
    EXPECT_NE(delays, sorted);  // shuffled (for this seed)
    int frames = 0;
    while (effects.stepVanish() && frames < 500) ++frames;
    EXPECT_LT(frames, 500);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            const Cell& cell = board.cellAt(r, c);
            if (!cell.active) continue;
            EXPECT_FALSE(cell.background.visible);
            EXPECT_FALSE(cell[Top].body.visible);
            EXPECT_EQ(cell[Top].body.drawMode, DrawMode::OwnType);
        }
}

TEST_F(EffectsTest, CatchlightSweepsOnlyOverLayers) {
    effects.catchlight.setParameters(3000, 2);
    loadBoard(board, "1111 2222 3333\n4444 1111 2222");
    int sweeps = 0;
    // update returns whether a sweep began, so the sum counts the sweeps. No triangle on this
    // board has a layer, and the count must stay 0 however long it runs.
    for (int frame = 0; frame < 500; ++frame) sweeps += effects.catchlight.update(board);
    EXPECT_EQ(sweeps, 0);

    loadBoard(board, "1111/1100 2222 3333\n4444 1111/0011 2222");
    effects.catchlight.reset();
    // This shorter interval applies to the first sweep only; the gap after it is again based on
    // the 3000 ms set at the top.
    effects.catchlight.setInterval(1000);
    std::vector<int> sweepFrames;
    for (int frame = 1; frame <= 400; ++frame)
        if (effects.catchlight.update(board)) sweepFrames.push_back(frame);
    ASSERT_GE(sweepFrames.size(), 2u);
    EXPECT_EQ(sweepFrames[0], 34);  // 34 * 30 ms passes the first 1000 ms
    // 3000 ms at 30 ms a frame is 100 frames, so the second sweep must follow 101 to 129 frames
    // after the first, well within the 400 frames run.
    EXPECT_GT(sweepFrames[1] - sweepFrames[0], 3000 / 30);
    EXPECT_LT(sweepFrames[1] - sweepFrames[0], 3000 / 30 + 30);
}

TEST_F(EffectsTest, AGlintShowsThreeImagesThenRests) {
    loadBoard(board, "1111/1000");
    Triangle& t = board.cellAt(0, 0)[Top];
    Catchlight::startGlint(t, Top, 2, 0);
    std::vector<int> images;
    for (int i = 0; i < 12; ++i) {
        Catchlight::stepGlint(t);
        images.push_back(t.layerOne.frame.toInt());
    }
    // Pictures 504, 508 and 512 are held for two steps each, then the layer returns to its resting
    // picture 500 and stays there for the other six steps.
    EXPECT_EQ(images, (std::vector<int>{504, 504, 508, 508, 512, 512, 500, 500, 500, 500, 500, 500}));
    EXPECT_EQ(t.glint.phase, GlintPhase::None);
}

TEST_F(EffectsTest, HoverMarksOnlyActiveCells) {
    // The size is given as 9 because two cells in the first row would otherwise choose a board of
    // 6, whose left edge is 305 and not 321.
    loadBoard(board, "1111 ..../....", 9);
    effects.hover.setSizeClass(1);
    EXPECT_EQ(effects.hover.sprite.frame.toInt(), 632);
    effects.hover.hover(board, 0, 0);
    EXPECT_TRUE(effects.hover.sprite.visible);
    EXPECT_EQ(effects.hover.sprite.x.toInt(), 321);
    effects.hover.hover(board, 0, 1);
    EXPECT_FALSE(effects.hover.sprite.visible);
    // Rows run from 0 to 8 here, so 9 is the first one off the board and must hide the marker, not
    // read a cell.
    effects.hover.hover(board, 9, 0);
    EXPECT_FALSE(effects.hover.sprite.visible);
}

}  // namespace
