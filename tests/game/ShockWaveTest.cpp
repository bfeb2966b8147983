#include <gtest/gtest.h>

#include "BoardFixture.h"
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

}  // namespace
