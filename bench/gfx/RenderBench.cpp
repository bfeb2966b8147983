// The render pass: the idle frame with the game's full sprite list, a busy
// frame, and a redraw of the whole screen.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchScene.h"
#include "gfx/RectList.h"
#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "gfx/SpriteList.h"

using namespace benchscene;

namespace {

struct Scene {
    Images images;
    Screen screen;
    SpriteList list{4000};
    RectList dirty{4000};
    Renderer renderer;
    std::vector<Sprite> sprites;

    explicit Scene(std::size_t count) : sprites(count) { renderer.attach(&screen, &images, &list, &dirty); }

    Sprite& place(std::size_t i, int image, int x, int y) {
        Sprite& s = sprites[i];
        s.frame = Fixed::fromInt(image);
        s.x = Fixed::fromInt(x);
        s.y = Fixed::fromInt(y);
        s.visible = 1;
        renderer.addSprite(&s);
        return s;
    }
};

// A background and 3999 small masked pieces scattered over the screen.
void fillScene(Scene& scene) {
    const int background = scene.images.add(pattern(screenWidth, screenHeight, 0));
    const int piece = scene.images.add(pattern(32, 32, 2));
    scene.place(0, background, 0, 0);
    for (std::size_t i = 1; i < scene.sprites.size(); ++i)
        scene.place(i, piece, static_cast<int>(i * 37 % 768), static_cast<int>(i * 53 % 568));
    Rect out;
    scene.renderer.render(out);
}

void BM_RenderUnchanged4000(benchmark::State& state) {
    Scene scene(4000);
    fillScene(scene);
    Rect out;
    for (auto _ : state) benchmark::DoNotOptimize(scene.renderer.render(out));
    state.counters["sprites"] = 4000;
}
BENCHMARK(BM_RenderUnchanged4000)->Unit(benchmark::kMicrosecond);

// 40 pieces step one pixel right or back each frame, the rest stand still.
void BM_RenderFortyMoving(benchmark::State& state) {
    Scene scene(4000);
    fillScene(scene);
    Rect out;
    int step = 1;
    for (auto _ : state) {
        for (std::size_t i = 1; i <= 40; ++i) scene.sprites[i * 97].x += Fixed::fromInt(step);
        step = -step;
        benchmark::DoNotOptimize(scene.renderer.render(out));
    }
}
BENCHMARK(BM_RenderFortyMoving)->Unit(benchmark::kMicrosecond);

// An opaque background under a full cover of 50 x 50 masked tiles, all
// redrawn through a dirty rectangle the size of the screen.
void BM_RenderFullScreen(benchmark::State& state) {
    Scene scene(1 + 16 * 12);
    const int background = scene.images.add(pattern(screenWidth, screenHeight, 0));
    const int tile = scene.images.add(pattern(50, 50, 2));
    scene.place(0, background, 0, 0);
    std::size_t i = 1;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) scene.place(i++, tile, x * 50, y * 50);
    Rect out;
    scene.renderer.render(out);
    const Rect screen{0, 0, screenWidth - 1, screenHeight - 1};
    for (auto _ : state) benchmark::DoNotOptimize(scene.renderer.render(out, &screen));
    state.SetItemsProcessed(state.iterations() * screenPixels);
}
BENCHMARK(BM_RenderFullScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
