// The cell cursor of keyboard and gamepad play. It is the hover marker moved
// by keys instead of the pointer, and a key "click" goes through the same
// buttonDown / buttonUp as the mouse at the centre of the cursor's cell, so
// both ways of playing share every rule.
//
// The gold marker is enough for the mouse, whose pointer shows where it is,
// but alone it melts into the yellow triangles. The keys' cursor is the same
// marker inside black and white rings, made once per cell size into a spare
// picture slot of the store; opaque rings of both extremes stand out on every
// colour a board can have.
#include <algorithm>
#include <cstring>

#include "game/GameScreen.h"
#include "res/BitmapStore.h"

namespace {
bool boardHidden(GameState state) {
    const int s = int(state);
    return (s >= int(GameState::LevelCompleted) && s <= int(GameState::TimeUp)) || state == GameState::GameOver;
}

// Ring by ring from the border inwards; the smaller cells get thinner rings,
// so that the marker's own picture still shows inside.
constexpr uint8_t kWideRings[] = {0, 0, 255, 255, 255, 0};
constexpr uint8_t kNarrowRings[] = {0, 255, 255, 0};
constexpr int kWideFrom = 64;  // pixels across
constexpr int kRings = int(sizeof kWideRings);

// Paints ring `inset` (0 at the border) of the picture opaque in one shade.
void paintRing(Image& picture, int inset, uint8_t shade) {
    const int w = picture.width, h = picture.height;
    uint8_t* pixels = pixelData(picture);
    uint8_t* mask = maskData(picture);
    auto paint = [&](int x, int y) {
        std::memset(pixels + (y * w + x) * 3, shade, 3);
        if (mask) mask[y * w + x] = 0;
    };
    for (int x = inset; x < w - inset; ++x) {
        paint(x, inset);
        paint(x, h - 1 - inset);
    }
    for (int y = inset; y < h - inset; ++y) {
        paint(inset, y);
        paint(w - 1 - inset, y);
    }
}
}  // namespace

bool GameScreen::moveCursor(int rows, int columns) {
    const int size = board_.size();
    if (size <= 0) return false;
    if (cursorRow_ < 0 || cursorColumn_ < 0 || cursorRow_ >= size || cursorColumn_ >= size) {
        cursorRow_ = cursorColumn_ = int16_t(size / 2);
        rows = columns = 0;
    }
    cursorRow_ = int16_t(std::clamp(cursorRow_ + rows, 0, size - 1));
    cursorColumn_ = int16_t(std::clamp(cursorColumn_ + columns, 0, size - 1));
    if (boardHidden(state_)) {
        effects_.hover.hide();
    } else {
        showCursorLook(true);
        effects_.hover.hover(board_, cursorRow_, cursorColumn_);
    }
    return true;
}

bool GameScreen::cursorPoint(int& x, int& y) const {
    const int size = board_.size();
    if (cursorRow_ < 0 || cursorColumn_ < 0 || cursorRow_ >= size || cursorColumn_ >= size) return false;
    const BoardGeometry& g = board_.geometry();
    x = g.left + cursorColumn_ * g.side + g.half;
    y = g.top + cursorRow_ * g.side + g.half;
    return true;
}

// Without a spare slot or a whole marker picture the keys keep the plain
// marker: fainter, but the game goes on.
void GameScreen::showCursorLook(bool keys) {
    const int sizeClass = clampSizeClass(record_.sizeClass);
    const int marker = kHoverMarkerBase + sizeClass;
    int& made = cursorPictures_[sizeClass];
    if (keys && made < 0 && store_ != nullptr) {
        const Image* plain = store_->image(marker);
        if (plain != nullptr && pixelData(*plain) != nullptr && plain->width > 2 * kRings &&
            plain->height > 2 * kRings) {
            const int slot = store_->addImage(plain->width, plain->height, plain->colourKey, DrawMode::Masked,
                                              nullptr, nullptr, -1);
            Image* picture = slot >= 0 ? store_->image(store_->imageCount() + slot) : nullptr;
            if (picture != nullptr && pixelData(*picture) != nullptr && maskData(*picture) != nullptr) {
                const std::size_t area = std::size_t(plain->width) * std::size_t(plain->height);
                std::memcpy(pixelData(*picture), pixelData(*plain), area * 3);
                if (maskData(*plain) != nullptr) std::memcpy(maskData(*picture), maskData(*plain), area);
                else std::memset(maskData(*picture), 0, area);
                const bool wide = std::min(plain->width, plain->height) >= kWideFrom;
                const uint8_t* shades = wide ? kWideRings : kNarrowRings;
                const int rings = wide ? int(sizeof kWideRings) : int(sizeof kNarrowRings);
                for (int inset = 0; inset < rings; ++inset) paintRing(*picture, inset, shades[inset]);
                made = store_->imageCount() + slot;
            } else if (slot >= 0) {
                store_->releaseImage(slot);
            }
        }
    }
    effects_.hover.sprite.frame = Fixed::fromInt(keys && made >= 0 ? made : marker);
}
