// Throughput of every blitter drawing a whole 800 x 600 picture into the back
// buffer, beside a plain memcpy of the same bytes as the yardstick.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <vector>

#include "BenchScene.h"
#include "gfx/Blit.h"
#include "gfx/ColourRamp.h"

using namespace benchscene;

namespace {

// The table is built on the first call and shared by both palette benchmarks.
ColourRamp& ramp() {
    static ColourRamp table = [] {
        ColourRamp r{};
        buildColourRamp(0x3080C0, r);
        return r;
    }();
    return table;
}

void BM_Memcpy(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(screenPixels) * 3;
    // Filling both vectors touches their memory before the loop, so first-use page faults stay out
    // of the timing. Each holds 800 * 600 * 3 = 1,440,000 bytes.
    std::vector<uint8_t> from(bytes, 1), to(bytes, 2);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        // Makes the copied bytes count as used. Without this and the clobber below, the compiler
        // could drop the repeated, identical copies.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    // Items are pixels here. The summary in main.cpp lists just the benchmarks that have the
    // resulting items_per_second counter.
    state.SetItemsProcessed(state.iterations() * screenPixels);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
// printSummary finds the yardstick by the name BM_Memcpy; under another name the memcpy column
// would show 0.
BENCHMARK(BM_Memcpy);

// smooth: sub-pixel forms draw one row and column less than their picture.
void runBlit(benchmark::State& state, uint8_t type, bool smooth,
             const std::function<void(Surface&, const Image&)>& blit) {
    // A smooth form needs an 801 x 601 picture to cover the full 800 x 600 surface, so the pixel
    // count reported below holds for both kinds.
    auto image = pattern(screenWidth + (smooth ? 1 : 0), screenHeight + (smooth ? 1 : 0), type);
    auto surface = Surface::create(screenWidth, screenHeight);
    // The lock is held across the whole loop, so locking is not part of the measured time.
    surface->lock();
    surface->fill(0x406080);
    for (auto _ : state) {
        // The surface is not refilled between iterations, so a blending blitter works on its own
        // earlier output. The indirect call through std::function happens once per picture, little
        // beside 480,000 pixels.
        blit(*surface, *image);
        benchmark::DoNotOptimize(surface->bits());
        benchmark::ClobberMemory();
    }
    surface->unlock();
    state.SetItemsProcessed(state.iterations() * screenPixels);
}

// The image-to-image counterpart of runBlit, with no surface to lock. The parameter's exact type
// also selects the overload: blitOpaque and blitMasked exist for Surface targets too, and a plain
// &blitOpaque would be ambiguous without it.
void runImageBlit(benchmark::State& state, uint8_t type, void (*blit)(Image&, const Image&, int, int, const Rect*)) {
    auto image = pattern(screenWidth, screenHeight, type);
    auto canvas = newImage(screenWidth, screenHeight, 0, 0);
    for (auto _ : state) {
        blit(*canvas, *image, 0, 0, nullptr);
        benchmark::DoNotOptimize(canvas->pixels->data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * screenPixels);
}

void BM_BlitOpaque(benchmark::State& s) {
    runBlit(s, 0, false, [](Surface& d, const Image& i) { blitOpaque(d, i, 0, 0); });
}
void BM_BlitKeyed(benchmark::State& s) {
    // Type 1 makes pattern() scatter tiles of the key colour, so the blitter meets both drawn and
    // skipped pixels.
    runBlit(s, 1, false, [](Surface& d, const Image& i) { blitKeyed(d, i, 0, 0); });
}
void BM_BlitMasked(benchmark::State& s) {
    runBlit(s, 2, false, [](Surface& d, const Image& i) { blitMasked(d, i, 0, 0); });
}
void BM_BlitMaskedFade(benchmark::State& s) {
    runBlit(s, 2, false, [](Surface& d, const Image& i) { blitMaskedFade(d, i, 0, 0, nullptr, 180); });
}
void BM_BlitPaletteFade(benchmark::State& s) {
    // Type 12 makes pattern() write one index byte per pixel, which the ramp turns into colours.
    runBlit(s, 12, false,
            [](Surface& d, const Image& i) { blitPaletteFade(d, i, 0, 0, nullptr, ramp().data(), 180); });
}
void BM_BlitPalette(benchmark::State& s) {
    runBlit(s, 12, false, [](Surface& d, const Image& i) { blitPalette(d, i, 0, 0, nullptr, ramp().data()); });
}
void BM_BlitBrighten(benchmark::State& s) {
    runBlit(s, 14, false, [](Surface& d, const Image& i) { blitBrighten(d, i, 0, 0); });
}
void BM_BlitShadow(benchmark::State& s) {
    runBlit(s, 14, false, [](Surface& d, const Image& i) { blitShadow(d, i, 0, 0); });
}
void BM_BlitMaskedSmooth(benchmark::State& s) {
    // The smooth flag has to accompany each sub-pixel blitter, since it selects the larger
    // picture.
    runBlit(s, 2, true, [](Surface& d, const Image& i) { blitMaskedSmooth(d, i, 0, 0, nullptr, 100, 37); });
}
void BM_BlitMaskedFadeSmooth(benchmark::State& s) {
    runBlit(s, 2, true,
            [](Surface& d, const Image& i) { blitMaskedFadeSmooth(d, i, 0, 0, nullptr, 100, 37, 180); });
}
void BM_BlitBrightenSmooth(benchmark::State& s) {
    runBlit(s, 14, true,
            [](Surface& d, const Image& i) { blitBrightenSmooth(d, i, 0, 0, nullptr, 100, 37, 180); });
}
void BM_BlitShadowSmooth(benchmark::State& s) {
    runBlit(s, 14, true, [](Surface& d, const Image& i) { blitShadowSmooth(d, i, 0, 0, nullptr, 100, 37); });
}
void BM_ImageBlitOpaque(benchmark::State& s) { runImageBlit(s, 0, &blitOpaque); }
void BM_ImageBlitMasked(benchmark::State& s) { runImageBlit(s, 2, &blitMasked); }

void BM_FillRect(benchmark::State& state) {
    auto surface = Surface::create(screenWidth, screenHeight);
    surface->lock();
    for (auto _ : state) {
        // The rectangle names its last column and row, 799 and 599, so it covers the full surface.
        fillRect(*surface, 0x123456, Rect{0, 0, screenWidth - 1, screenHeight - 1});
        benchmark::DoNotOptimize(surface->bits());
        benchmark::ClobberMemory();
    }
    surface->unlock();
    state.SetItemsProcessed(state.iterations() * screenPixels);
}

}  // namespace

// Benchmarks run in the order of registration, so these follow BM_Memcpy, registered further up,
// and the summary table keeps this order.
BENCHMARK(BM_BlitOpaque);
BENCHMARK(BM_BlitKeyed);
BENCHMARK(BM_BlitMasked);
BENCHMARK(BM_BlitMaskedFade);
BENCHMARK(BM_BlitPaletteFade);
BENCHMARK(BM_BlitPalette);
BENCHMARK(BM_BlitBrighten);
BENCHMARK(BM_BlitShadow);
BENCHMARK(BM_BlitMaskedSmooth);
BENCHMARK(BM_BlitMaskedFadeSmooth);
BENCHMARK(BM_BlitBrightenSmooth);
BENCHMARK(BM_BlitShadowSmooth);
BENCHMARK(BM_ImageBlitOpaque);
BENCHMARK(BM_ImageBlitMasked);
BENCHMARK(BM_FillRect);
