/*
 * Builds and animates a small scene out of ten sprites, with pictures either from the bitmap store
 * or filled with plain colours at run time. build chooses the source once, and update follows that
 * choice when it animates the button. The input methods only change sprite positions or the close
 * state; the new positions are shown by a later update, which ends in redraw.
 */
#include "MinimalScene.h"

#include "app/Application.h"
#include "SceneImages.h"
#include "platform/KeyAction.h"

namespace {

// Store images the scene shows (see the data set's image list).
constexpr int boardBackdrop = 62;
constexpr int sidePanel = 63;
constexpr int screenFrame = 64;
constexpr int titleBarImage = 65;
constexpr int minimiseImage = 67;
constexpr int fullScreenImage = 69;
constexpr int closeImage = 73;
// With 24 pictures the animation runs from 88 to 111.
constexpr int hintFirstFrame = 88;
constexpr int hintFrameCount = 24;
constexpr int markerImage = 177;

// The title bar by which the window is dragged, as the game registers it.
constexpr Rect titleDragArea{132, 0, 734, 19};
constexpr Rect closeArea{778, 0, 799, 19};

}  // namespace

MinimalScene::MinimalScene(Application& application, SceneImages& images)
    : application_(application), images_(images) {}

bool MinimalScene::build() {
    // Asking for the last hint picture, 88 + 24 - 1 = 111, tells whether the animation can run to
    // its end. If one of the three is absent, the whole scene uses generated pictures, never a
    // mixture.
    fromStore_ = images_.hasStoreImage(boardBackdrop) && images_.hasStoreImage(hintFirstFrame + hintFrameCount - 1) &&
                 images_.hasStoreImage(markerImage);
    if (fromStore_) placeFromStore();
    else placeGenerated();
    // The renderer gets the addresses of the array's elements, in SpriteRole order from the
    // backdrop to the marker, so later changes to sprites_ need no new call.
    for (Sprite& sprite : sprites_) addSprite(&sprite);
    application_.addDragArea(titleDragArea);
    return true;
}

void MinimalScene::placeFromStore() {
    place(boardBack, boardBackdrop, 0, 0);
    place(panelBack, sidePanel, 500, 0);
    place(animatedButton, hintFirstFrame, 620, 470, Anchor::Centre);
    place(movingBlock, markerImage, 0, 300, Anchor::Centre);
    place(frameOver, screenFrame, 0, 0);
    place(titleBar, titleBarImage, 0, 0);
    place(minimiseButton, minimiseImage, 734, 0);
    place(fullScreenButton, fullScreenImage, 756, 0);
    place(closeButton, closeImage, 778, 0);
    place(markerSprite, markerImage, 250, 300, Anchor::Centre);
}

void MinimalScene::placeGenerated() {
    place(boardBack, images_.addFilled(800, 600, 0x141a3c), 0, 0);
    place(titleBar, images_.addFilled(778, 20, 0x7a5a22), 0, 0);
    place(closeButton, images_.addFilled(22, 20, 0xb03020), 778, 0);
    place(animatedButton, images_.addFilled(60, 60, 0x3c8c5a), 620, 470, Anchor::Centre);
    place(movingBlock, images_.addFilled(40, 40, 0xe0a030), 0, 300, Anchor::Centre);
    place(markerSprite, images_.addFilled(16, 16, 0xf0f0f0), 250, 300, Anchor::Centre);
}

void MinimalScene::place(SpriteRole role, int image, int x, int y, uint8_t anchor) {
    Sprite& sprite = sprites_[role];
    sprite.frame = Fixed::fromInt(image);
    sprite.x = Fixed::fromInt(x);
    sprite.y = Fixed::fromInt(y);
    sprite.anchor = anchor;
    // addFilled answers -1 when it cannot make a picture; such a sprite is hidden.
    sprite.visible = image >= 0 ? 1 : 0;
}

void MinimalScene::update(int /*elapsedMs*/) {
    ++frameCount_;
    updateSprites();
    Sprite& block = sprites_[movingBlock];
    // Runs from x 20 to 476 in steps of 4 and then starts again: update 114 gives 20 + 456, update
    // 115 gives 20 + 0.
    block.x = Fixed::fromInt(20 + (frameCount_ * 4) % 460);
    if (fromStore_) {
        // Each picture stays for two updates, so the cycle takes 48: update 47 shows 88 + 23 = 111
        // and update 48 is back at 88.
        sprites_[animatedButton].frame = Fixed::fromInt(hintFirstFrame + (frameCount_ / 2) % hintFrameCount);
    } else {
        // Blinks by 15 updates: visible up to update 14, hidden from 15 to 29, visible again from
        // 30.
        sprites_[animatedButton].visible = (frameCount_ / 15) % 2 == 0;
    }
    redraw();
}

bool MinimalScene::onCloseButton(int x, int y) const { return closeArea.contains(x, y); }

bool MinimalScene::leftButtonDown(int x, int y) {
    closePressed_ = onCloseButton(x, y);
    if (!closePressed_) {
        sprites_[markerSprite].x = Fixed::fromInt(x);
        sprites_[markerSprite].y = Fixed::fromInt(y);
    }
    return true;
}

bool MinimalScene::leftButtonUp(int x, int y) {
    // Closing takes a press and a release on the button. Sliding off before the release cancels
    // it, and the flag is cleared either way.
    if (closePressed_ && onCloseButton(x, y)) application_.close();
    closePressed_ = false;
    return true;
}

bool MinimalScene::keyDown(int key) {
    // Indexed by the action number; entry 0 only fills the place before action 1. Action 2 moves
    // by (0, -8), which is up, and action 5 by (8, 0), which is right.
    static constexpr int stepX[] = {0, -8, 0, 8, -8, 8, -8, 0, 8};
    static constexpr int stepY[] = {0, -8, -8, -8, 0, 0, 8, 8, 8};
    const int action = keyAction(key);
    // Keeps the index inside the nine entries; other keys leave the marker where it is.
    if (action >= 1 && action <= 8) {
        sprites_[markerSprite].x += Fixed::fromInt(stepX[action]);
        sprites_[markerSprite].y += Fixed::fromInt(stepY[action]);
    }
    return true;
}
