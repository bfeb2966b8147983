#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Scaling.h"
#include "platform/sdl/WindowFramebuffer.h"

namespace {

constexpr int pictureWidth = 40;
constexpr int pictureHeight = 30;
constexpr int pitch = pictureWidth * 3 + 4;  // rows with a gap, as the back buffer may have

// On SDL's dummy video driver, whose windows have plain memory surfaces: what
// the game presents must land in the window's pixels exactly as the plain
// rule says, at any window size, and nothing else may change.
class WindowFramebufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, 80, 60, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(framebuffer_.open(window_, pictureWidth, pictureHeight));
        uint32_t noise = 77;
        for (auto& b : picture_) b = uint8_t((noise = noise * 1103515245u + 12345u) >> 16);
    }
    void TearDown() override {
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    uint32_t pictureColour(int x, int y) const {
        const uint8_t* p = &picture_[std::size_t(y) * pitch + std::size_t(x) * 3];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    }
    // The window's pixels as 0x00RRGGBB.
    std::vector<uint32_t> windowPixels() const {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                Uint8 r = 0, g = 0, b = 0;
                Uint32 value = 0;
                std::memcpy(&value, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
                SDL_GetRGB(value, surface->format, &r, &g, &b);
                pixels.push_back(uint32_t(r) << 16 | uint32_t(g) << 8 | b);
            }
        return pixels;
    }
    // What the window shows when the whole picture was presented: each
    // window pixel the picture pixel the pointer would find there, black bars.
    std::vector<uint32_t> expectedWindow() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        const platform::PictureArea area = platform::letterbox(w, h, pictureWidth, pictureHeight);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int px = 0, py = 0;
                const bool on = platform::windowToPicture(x, y, area, pictureWidth, pictureHeight, px, py);
                pixels.push_back(on ? pictureColour(px, py) : 0);
            }
        return pixels;
    }
    bool present(const Rect& rect) { return framebuffer_.present(picture_.data(), pitch, rect); }

    SDL_Window* window_ = nullptr;
    platform::WindowFramebuffer framebuffer_;
    std::vector<uint8_t> picture_ = std::vector<uint8_t>(std::size_t(pitch) * pictureHeight);
};

TEST_F(WindowFramebufferTest, WholePictureAtEveryWindowSize) {
    const Rect whole{0, 0, pictureWidth - 1, pictureHeight - 1};
    for (const auto& size : {std::pair{80, 60}, std::pair{96, 54}, std::pair{41, 77}, std::pair{40, 30}}) {
        SDL_SetWindowSize(window_, size.first, size.second);
        ASSERT_TRUE(present(whole));
        EXPECT_EQ(windowPixels(), expectedWindow()) << size.first << " x " << size.second;
    }
}

TEST_F(WindowFramebufferTest, AChangedRectangleWritesOnlyItsOwnPixels) {
    SDL_SetWindowSize(window_, 96, 54);
    ASSERT_TRUE(present(Rect{0, 0, pictureWidth - 1, pictureHeight - 1}));
    const std::vector<uint32_t> before = windowPixels();
    for (auto& b : picture_) b = uint8_t(b ^ 0xA5);  // the whole picture changes...
    const Rect changed{7, 3, 12, 9};
    ASSERT_TRUE(present(changed));  // ...but only this part is presented
    const std::vector<uint32_t> after = windowPixels();
    const std::vector<uint32_t> full = expectedWindow();
    const platform::PictureArea area = platform::letterbox(96, 54, pictureWidth, pictureHeight);
    for (int y = 0; y < 54; ++y)
        for (int x = 0; x < 96; ++x) {
            int px = 0, py = 0;
            const bool on = platform::windowToPicture(x, y, area, pictureWidth, pictureHeight, px, py);
            const bool inside = on && px >= changed.left && px <= changed.right && py >= changed.top &&
                                py <= changed.bottom;
            const std::size_t i = std::size_t(y) * 96 + std::size_t(x);
            ASSERT_EQ(after[i], inside ? full[i] : before[i]) << x << "," << y;
        }
}

TEST_F(WindowFramebufferTest, AfterAResizeTheWholePictureGoesOutWhateverTheRectangle) {
    ASSERT_TRUE(present(Rect{0, 0, pictureWidth - 1, pictureHeight - 1}));
    ASSERT_TRUE(framebuffer_.send());
    SDL_SetWindowSize(window_, 123, 45);
    ASSERT_TRUE(present(Rect{5, 5, 5, 5}));
    EXPECT_EQ(windowPixels(), expectedWindow());
    EXPECT_TRUE(framebuffer_.wholeQueued());
    ASSERT_TRUE(framebuffer_.send());
    EXPECT_FALSE(framebuffer_.wholeQueued());
}

// The pieces one frame presents reach the window system in one update (one
// wait for the X server), however many there are; more than the queue holds
// send what it has first.
TEST_F(WindowFramebufferTest, PiecesOfOneFrameGoOutInOneUpdate) {
    ASSERT_TRUE(present(Rect{0, 0, pictureWidth - 1, pictureHeight - 1}));
    ASSERT_TRUE(framebuffer_.send());
    EXPECT_EQ(framebuffer_.queuedRects(), 0);
    for (auto& b : picture_) b = uint8_t(b ^ 0x5A);
    ASSERT_TRUE(present(Rect{1, 1, 3, 3}));
    ASSERT_TRUE(present(Rect{30, 20, 35, 25}));
    EXPECT_EQ(framebuffer_.queuedRects(), 2);
    ASSERT_TRUE(framebuffer_.send());
    EXPECT_EQ(framebuffer_.queuedRects(), 0);
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(present(Rect{int16_t(i), 0, int16_t(i), 0}));
    EXPECT_EQ(framebuffer_.queuedRects(), 40 - 32);
    framebuffer_.refresh();
    EXPECT_EQ(framebuffer_.queuedRects(), 0);
    ASSERT_TRUE(present(Rect{0, 0, pictureWidth - 1, pictureHeight - 1}));
    EXPECT_EQ(windowPixels(), expectedWindow());
}

}  // namespace
