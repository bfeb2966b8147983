/*
 * Drives a real application with a small scene and checks the pixels that reach the headless
 * screen. Messages posted to the platform are handled while runUntilFrame runs, pass through the
 * application's hooks into the scene and show up in the presented frame. The scene has no bitmap
 * store, so its pictures are plain colours the tests can name.
 */
#include <gtest/gtest.h>

#include "MinimalScene.h"
#include "SceneImages.h"
#include "app/Application.h"
#include "gfx/RectList.h"
#include "gfx/SpriteList.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using platform::MessageKind;
using platform::WindowMessage;

// The application with a small scene in place of the screen manager: the
// whole path from input through sprites, the render pass and present.
class SceneApplication : public Application {
public:
    explicit SceneApplication(platform::Platform& platform) : Application(platform) {}
    bool init() override {
        setShowUpdateTime(false);
        // attach comes before build, because build adds sprites and needs the lists and pictures
        // handed over here.
        scene.attach(this, &images, &sprites, &rects);
        return scene.build();
    }
    void update(int elapsedMs) override { scene.update(elapsedMs); }
    void leftButtonDown(int x, int y) override { scene.leftButtonDown(x, y); }
    void leftButtonUp(int x, int y) override { scene.leftButtonUp(x, y); }
    void keyDown(int key) override { scene.keyDown(key); }

    SceneImages images{nullptr};
    SpriteList sprites{100};
    RectList rects{100};
    // Declared after images because it is constructed with a reference to it.
    MinimalScene scene{*this, images};
};

class RendererScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.create("Pivolta", "Pivolta", 800, 600));
        app.show();
        app.beginRun();
        // The first frame is played here, so the tests measure what changes afterwards and not the
        // first drawing of the scene.
        ASSERT_TRUE(app.runUntilFrame());
    }
    // Press and release are both waiting before the frame runs, so one call handles the whole
    // click.
    void click(int x, int y) {
        platform.post(WindowMessage::pointer(MessageKind::ButtonDown, x, y));
        platform.post(WindowMessage::pointer(MessageKind::ButtonUp, x, y));
        app.runUntilFrame();
    }
    // The frame is packed with three bytes a pixel, blue first: (300, 200) starts at (200 * 800 +
    // 300) * 3 = 480,900.
    const uint8_t* shownPixel(int x, int y) const { return platform.frame().data() + (y * 800 + x) * 3; }

    platform::HeadlessPlatform platform;
    SceneApplication app{platform};
};

TEST_F(RendererScene, ClickMovesTheMarkerAndOnlyTheChangedAreaIsPresented) {
    click(300, 200);
    EXPECT_EQ(app.scene.marker().x.toInt(), 300);
    EXPECT_EQ(shownPixel(300, 200)[0], 0xF0) << "the marker reached the screen";
    // 0x3C is the blue byte of the backdrop colour 0x141a3c. The moving block shares this row but
    // is still near the left edge, at x 28 in the second frame.
    EXPECT_EQ(shownPixel(250, 300)[0], 0x3C) << "its old place shows the background again";
    const Rect presented = platform.lastPresented();
    EXPECT_LT(presented.width() * presented.height(), 800 * 600 / 2) << "not the whole picture each frame";
}

TEST_F(RendererScene, TitleBarDragsAndItsCloseButtonCloses) {
    EXPECT_EQ(app.dragAreaCount(), 1);
    // Inside the drag area, which reaches from x 132 to 734, so the scene never sees the press.
    click(400, 10);
    EXPECT_EQ(app.scene.marker().x.toInt(), 250) << "a press on the title bar is a window drag";
    click(790, 10);
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(RendererScene, ArrowKeysMoveTheMarkerThroughKeyAction) {
    platform.post(WindowMessage::keyDown(39));  // Right
    platform.post(WindowMessage::keyDown(104, false));  // keypad 8 with Num Lock off reaches keyAction as up
    app.runUntilFrame();
    // One step is 8 pixels: right from 250 to 258, and up from 300 to 292.
    EXPECT_EQ(app.scene.marker().x.toInt(), 258);
    EXPECT_EQ(app.scene.marker().y.toInt(), 292);
}

}  // namespace
