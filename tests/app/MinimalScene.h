#pragma once
#include <array>

#include "gfx/Renderer.h"
#include "gfx/Sprite.h"

class Application;
class SceneImages;

// A small screen for tests of the whole drawing path: the picture frame,
// title bar and an animated button from the bitmap store (or plain coloured
// blocks when there is no store), a marker that jumps to every left click,
// and the title bar's close button. Sprites, the render pass and present run
// exactly as under the screen manager.
class MinimalScene : public Renderer {
public:
    MinimalScene(Application& application, SceneImages& images);

    bool build() override;
    void update(int elapsedMs);
    bool leftButtonDown(int x, int y) override;
    bool leftButtonUp(int x, int y) override;
    bool keyDown(int key) override;

    int frameCount() const { return frameCount_; }
    const Sprite& marker() const { return sprites_[markerSprite]; }

private:
    enum SpriteRole { boardBack, panelBack, frameOver, titleBar, minimiseButton, fullScreenButton,
                      closeButton, animatedButton, movingBlock, markerSprite, spriteCount };

    void placeFromStore();
    void placeGenerated();
    void place(SpriteRole role, int image, int x, int y, uint8_t anchor = Anchor::TopLeft);
    bool onCloseButton(int x, int y) const;

    Application& application_;
    SceneImages& images_;
    std::array<Sprite, spriteCount> sprites_{};
    bool fromStore_ = false;
    int frameCount_ = 0;
    bool closePressed_ = false;
};
