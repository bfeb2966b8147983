// The keyboard and gamepad cell cursor: it starts at the centre or where the
// mouse last pointed, stays on the board, is shown by the hover marker, and
// its point is the centre of its own cell, so a key turn is a mouse turn.
#include "GameScreenTestFixture.h"

namespace gamescreentest {
namespace {

TEST_F(GameScreenTest, CursorStartsAtTheCentreAndStaysOnTheBoard) {
    startGame(kStrategyMode);
    setBoard(quietRows());
    const int size = screen->board().size();
    int x = 0, y = 0;
    EXPECT_FALSE(screen->cursorPoint(x, y)) << "no cursor before the first key";
    ASSERT_TRUE(screen->moveCursor(1, 1));
    ASSERT_TRUE(screen->cursorPoint(x, y));
    EXPECT_EQ(x, cellX(size / 2)) << "the first move only places the cursor";
    EXPECT_EQ(y, cellY(size / 2));
    EXPECT_TRUE(screen->effects().hover.sprite.visible);
    const struct {
        int rows, columns, row, column;
    } steps[] = {{-100, 0, 0, size / 2}, {0, -1, 0, size / 2 - 1}, {100, 100, size - 1, size - 1},
                 {-1, -1, size - 2, size - 2}};
    for (const auto& s : steps) {
        ASSERT_TRUE(screen->moveCursor(s.rows, s.columns));
        ASSERT_TRUE(screen->cursorPoint(x, y));
        const auto cell = screen->board().cellUnderPoint(x, y);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->row, s.row);
        EXPECT_EQ(cell->column, s.column);
        EXPECT_EQ(screen->effects().hover.sprite.x.toInt(), screen->board().cellAt(s.row, s.column).x);
        EXPECT_EQ(screen->effects().hover.sprite.y.toInt(), screen->board().cellAt(s.row, s.column).y);
    }
}

TEST_F(GameScreenTest, CursorCarriesOnFromTheMouseAndTurnsThatCell) {
    startGame(kStrategyMode);
    setBoard(quietRows());
    screen->mouseMove(cellX(1), cellY(2));
    ASSERT_TRUE(screen->moveCursor(0, 1));
    int x = 0, y = 0;
    ASSERT_TRUE(screen->cursorPoint(x, y));
    EXPECT_EQ(x, cellX(2));
    EXPECT_EQ(y, cellY(2));
    screen->buttonDown(x, y);
    EXPECT_TRUE(screen->leftButtonUp(x, y));
    EXPECT_TRUE(screen->isState(GameState::Rotating));
    EXPECT_EQ(screen->record().clickCount, 1);
}

// H then Enter must turn the promising cell: the hint hands the cursor its
// cell, but the marker stays where the mouse left it.
TEST_F(GameScreenTest, HintHandsTheCursorItsCell) {
    useTestLevels(*screen);
    startGame(kStrategyMode);
    std::string text;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) text += r == 4 && c == 1 ? "1114/0000 " : "1234/0000 ";
        text += "\n";
    }
    setBoard(text);
    screen->mouseMove(cellX(5), cellY(0));
    const int markerX = screen->effects().hover.sprite.x.toInt();
    ASSERT_TRUE(screen->requestHint());
    int x = 0, y = 0;
    ASSERT_TRUE(screen->cursorPoint(x, y));
    EXPECT_EQ(x, cellX(screen->record().hintColumn));
    EXPECT_EQ(y, cellY(screen->record().hintRow));
    EXPECT_EQ(screen->effects().hover.sprite.x.toInt(), markerX);
}

}  // namespace
}  // namespace gamescreentest

namespace gamescreentest {
namespace {

// The keyboard cursor must read on every colour of triangle, so its picture
// is the hover marker inside a frame of black and white rings, opaque
// whatever lies below; the mouse keeps the plain marker.
class CursorLook : public GameScreenTest {
protected:
    const Image* shownPicture() const { return store->image(screen->effects().hover.sprite.frame.toInt()); }
    int markerNumber() const { return kHoverMarkerBase + clampSizeClass(screen->record().sizeClass); }

    // The colour and mask of the picture's pixel `inset` pixels inside its
    // border, halfway along the given side.
    struct Pixel {
        int blue, green, red, mask;
    };
    static Pixel ring(const Image& picture, int side, int inset) {
        const int w = picture.width, h = picture.height;
        const int x = side == 0 ? inset : side == 1 ? w - 1 - inset : w / 2 + 3;
        const int y = side == 2 ? inset : side == 3 ? h - 1 - inset : h / 2 + 3;
        const uint8_t* p = pixelData(picture) + (y * w + x) * 3;
        return {p[0], p[1], p[2], maskData(picture) ? maskData(picture)[y * w + x] : 0};
    }
};

TEST_F(CursorLook, KeysShowABlackAndWhiteFrameAndTheMouseThePlainMarker) {
    startGame(kStrategyMode);
    setBoard(quietRows());
    ASSERT_TRUE(screen->moveCursor(0, 0));
    const Image* cursor = shownPicture();
    ASSERT_NE(cursor, nullptr);
    ASSERT_NE(screen->effects().hover.sprite.frame.toInt(), markerNumber()) << "the keys show their own picture";
    const Image* marker = store->image(markerNumber());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(cursor->width, marker->width) << "it lies where the marker would";
    EXPECT_EQ(cursor->height, marker->height);
    for (int side = 0; side < 4; ++side) {
        const Pixel outer = ring(*cursor, side, 0), inner = ring(*cursor, side, 3);
        EXPECT_EQ(outer.mask, 0) << "side " << side << ": opaque over any colour";
        EXPECT_EQ(inner.mask, 0) << "side " << side;
        EXPECT_LT(std::max({outer.red, outer.green, outer.blue}), 48) << "side " << side << ": a black ring";
        EXPECT_GT(std::min({inner.red, inner.green, inner.blue}), 220) << "side " << side << ": a white ring";
    }

    screen->mouseMove(cellX(1), cellY(1));
    EXPECT_TRUE(screen->effects().hover.sprite.visible);
    EXPECT_EQ(screen->effects().hover.sprite.frame.toInt(), markerNumber()) << "the mouse keeps the plain marker";
    ASSERT_TRUE(screen->moveCursor(0, 1));
    EXPECT_EQ(shownPicture(), cursor) << "the picture is made once";
}

}  // namespace
}  // namespace gamescreentest
