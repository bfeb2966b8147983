#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/Falling.h"
#include "game/ShockWave.h"

namespace {

TEST(ShockWave, PushesAPointAHundredPixelsAwayByAboutFive) {
    ShockWave wave;
    wave.trigger(400_fx, 300_fx, ShockWave::kRemovalSpeed);
    for (int i = 0; i < 12; ++i) wave.advance();
    ASSERT_EQ(wave.phase(), 900);
    Fixed x = 500_fx, y = 300_fx;
    EXPECT_TRUE(wave.displace(x, y));
    EXPECT_NEAR(x.raw / 256.0, 505.0, 0.5);
    EXPECT_EQ(y, 300_fx);
    Fixed nearX = 400_fx, nearY = 250_fx;
    wave.displace(nearX, nearY);
    EXPECT_LT(nearY, 250_fx);  // outward, upwards
}

TEST(ShockWave, RunsTwentySixFramesAndIgnoresANewTrigger) {
    ShockWave wave;
    wave.trigger(0_fx, 0_fx, ShockWave::kRemovalSpeed);
    int frames = 0;
    while (wave.active()) {
        if (frames == 5) wave.trigger(100_fx, 100_fx, 10);
        ++frames;
        wave.advance();
    }
    EXPECT_EQ(frames, 26);
    Fixed x = 10_fx, y = 10_fx;
    EXPECT_FALSE(wave.displace(x, y));
    EXPECT_EQ(x, 10_fx);
}

TEST(ShockWave, WithoutPhysicsBodiesStayOnTheirAnchorsButTheWaveRuns) {
    Board board;
    loadBoard(board, "1111 2222 ..../....");
    ShockWave wave;
    wave.trigger(345_fx, 76_fx, ShockWave::kRemovalSpeed);
    for (int i = 0; i < 10; ++i) placeSprites(board, wave, false);
    EXPECT_EQ(wave.phase(), 750);
    const Triangle& t = board.cellAt(0, 1)[Right];
    EXPECT_EQ(t.body.x, t.anchorX);
    placeSprites(board, wave, true);
    EXPECT_GT(t.body.x, t.anchorX);
    const Triangle& hole = board.cellAt(0, 2)[Top];
    EXPECT_EQ(hole.body.x, hole.anchorX);
}

// Every body of the played square sits exactly on its anchor.
::testing::AssertionResult bodiesOnAnchors(const Board& board) {
    for (int r = 0; r < board.rows(); ++r)
        for (int c = 0; c < board.cols(); ++c)
            for (const Triangle& t : board.cellAt(r, c).triangles)
                if (t.body.x != t.anchorX || t.body.y != t.anchorY)
                    return ::testing::AssertionFailure() << "body off its anchor at " << r << "," << c;
    return ::testing::AssertionSuccess();
}

int bodiesOffAnchors(const Board& board) {
    int off = 0;
    for (int r = 0; r < board.rows(); ++r)
        for (int c = 0; c < board.cols(); ++c)
            for (const Triangle& t : board.cellAt(r, c).triangles) off += t.body.x != t.anchorX || t.body.y != t.anchorY;
    return off;
}

// A frame with nothing moving writes no body: a value put there by hand
// stays (the render pass then finds every sprite as it left it). Once the
// board says anchors moved, the next frame puts the bodies on them again.
TEST(ShockWave, AStillBoardsFrameWritesNoBodyUntilAnchorsMove) {
    Board board;
    loadBoard(board, "1111 2222 3333\n4444 1111 2222");
    ShockWave wave;
    placeSprites(board, wave, true);
    Triangle& t = board.cellAt(1, 1)[Bottom];
    t.body.x = t.anchorX + 7_fx;
    for (int frame = 0; frame < 3; ++frame) placeSprites(board, wave, true);
    EXPECT_EQ(t.body.x, t.anchorX + 7_fx);
    board.markAnchorsMoved();
    placeSprites(board, wave, true);
    EXPECT_TRUE(bodiesOnAnchors(board));
}

// The wave pushes the bodies while it runs; the frame after its last one
// puts every body back exactly on its anchor, and the frames after that
// leave them alone again.
TEST(ShockWave, TheFrameAfterTheWavePutsEveryBodyBackOnce) {
    Board board;
    loadBoard(board, "1111 2222 3333\n4444 1111 2222\n3333 4444 1111");
    ShockWave wave;
    placeSprites(board, wave, true);
    wave.trigger(board.cellAt(1, 1)[Top].anchorX, board.cellAt(1, 1)[Top].anchorY, ShockWave::kRemovalSpeed);
    int pushedFrames = 0;
    while (wave.active()) {
        placeSprites(board, wave, true);
        pushedFrames += bodiesOffAnchors(board) > 0;
    }
    EXPECT_GT(pushedFrames, 10);
    // The wave fades out towards its end; a body still off its anchor then
    // must be put back by the next frame all the same.
    board.cellAt(0, 2)[Top].body.x += 2_fx;
    placeSprites(board, wave, true);
    EXPECT_TRUE(bodiesOnAnchors(board));
    Triangle& t = board.cellAt(2, 2)[Left];
    t.body.y = t.anchorY - 3_fx;
    placeSprites(board, wave, true);
    EXPECT_EQ(t.body.y, t.anchorY - 3_fx);
}

// A wave cut short (a new level stops it) or physics switched off while it
// runs leaves pushed bodies behind: the next frame still puts them back.
TEST(ShockWave, PushedBodiesGoBackWhenTheWaveStopsOrPhysicsGoesOff) {
    struct Case {
        const char* name;
        bool stop;
        bool physicsAfter;
    };
    for (const Case& k : {Case{"stopped", true, true}, Case{"physics off", false, false},
                          Case{"stopped, physics off", true, false}}) {
        Board board;
        loadBoard(board, "1111 2222 3333\n4444 1111 2222");
        ShockWave wave;
        wave.trigger(board.cellAt(0, 0)[Right].anchorX, board.cellAt(0, 0)[Right].anchorY,
                     ShockWave::kRemovalSpeed);
        for (int frame = 0; frame < 6; ++frame) placeSprites(board, wave, true);
        ASSERT_GT(bodiesOffAnchors(board), 0) << k.name;
        if (k.stop) wave.stop();
        placeSprites(board, wave, k.physicsAfter);
        EXPECT_TRUE(bodiesOnAnchors(board)) << k.name;
    }
}

// Falling triangles move only their anchors; their bodies follow frame by
// frame through placeSprites, on a board where nothing else moves.
TEST(ShockWave, FallingBodiesFollowTheirAnchorsEveryFrame) {
    Board board;
    loadBoard(board, "1200 3333\n0000 4444");
    Random random{11};
    Falling falling{board, random};
    ShockWave wave;
    placeSprites(board, wave, true);
    ASSERT_TRUE(falling.settle());
    placeSprites(board, wave, true);
    EXPECT_TRUE(bodiesOnAnchors(board));
    const Triangle& t = board.cellAt(1, 0)[Top];
    const Fixed start = t.body.y;
    int frames = 0;
    bool falls = true;
    while (falls && frames < 50) {
        falls = falling.stepFall();
        placeSprites(board, wave, true);
        ASSERT_TRUE(bodiesOnAnchors(board)) << "frame " << frames;
        ++frames;
    }
    EXPECT_FALSE(falls);
    EXPECT_EQ(t.body.y.toInt(), t.restY);
    EXPECT_GT(t.body.y, start);
}

}  // namespace
