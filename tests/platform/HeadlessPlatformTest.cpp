/*
 * Presents known pictures to the headless platform and reads its frame back to see which pixels
 * arrived. The fixture makes an 800 x 600 window whose frame starts at zero, so a nonzero pixel is
 * one that was copied. Other tests cover the clipping alone, the hand-driven clock and message
 * queue, and a frame saved as PNG.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/PictureRect.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr int width = 800;
constexpr int height = 600;
// 800 pixels of 3 bytes with no padding, so one offset finds the same pixel in picture and frame.
constexpr int pitch = 2400;

// A picture whose every pixel differs from the frame's initial black.
std::vector<uint8_t> patternPicture() {
    // One row more than is shown. The values run from 1 to 251 and are never 0, which
    // changedPixels() relies on to count each copied pixel.
    std::vector<uint8_t> picture(std::size_t(pitch) * (height + 1));
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = uint8_t(1 + i % 251);
    return picture;
}

class HeadlessPresent : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(platform.createWindow("t", width, height), platform::WindowResult::Created); }

    int changedPixels() const {
        int count = 0;
        for (std::size_t i = 0; i < platform.frame().size(); i += 3) {
            if (platform.frame()[i] || platform.frame()[i + 1] || platform.frame()[i + 2]) ++count;
        }
        return count;
    }
    bool pixelCopied(int x, int y) const {
        const std::size_t at = std::size_t(y) * pitch + std::size_t(x) * 3;
        return platform.frame()[at] == picture[at] && platform.frame()[at + 2] == picture[at + 2];
    }

    platform::HeadlessPlatform platform;
    std::vector<uint8_t> picture = patternPicture();
};

TEST_F(HeadlessPresent, OnePixelRectCopiesOnePixel) {
    // Right and bottom are inclusive, so equal edges still cover one pixel.
    platform.present(picture.data(), pitch, width, height, Rect{10, 10, 10, 10});
    EXPECT_EQ(changedPixels(), 1);
    EXPECT_TRUE(pixelCopied(10, 10));
}

TEST_F(HeadlessPresent, WholePictureCopiesEverything) {
    platform.present(picture.data(), pitch, width, height, Rect{0, 0, 799, 599});
    EXPECT_EQ(changedPixels(), width * height);
    EXPECT_EQ(platform.frame().size(), std::size_t(width * height * 3));
}

// The frame's zeros come with its memory, not from a pass over it: a window
// made again must still start black, not show the last picture.
TEST_F(HeadlessPresent, AWindowMadeAgainStartsBlack) {
    // Fill the frame with nonzero bytes first, or leftovers from the old window could not be
    // noticed.
    platform.present(picture.data(), pitch, width, height, Rect{0, 0, 799, 599});
    ASSERT_EQ(changedPixels(), width * height);
    ASSERT_EQ(platform.createWindow("t", width, height), platform::WindowResult::Created);
    EXPECT_EQ(changedPixels(), 0);
    EXPECT_EQ(platform.frame().size(), std::size_t(width * height * 3));
}

TEST_F(HeadlessPresent, RectPartlyOutsideCopiesOnlyTheInside) {
    // Columns -5..4 clip to 0..4 and rows 590..700 to 590..599, leaving 5 x 10 pixels.
    platform.present(picture.data(), pitch, width, height, Rect{-5, 590, 4, 700});
    EXPECT_EQ(changedPixels(), 5 * 10);
    EXPECT_TRUE(pixelCopied(0, 599));
    EXPECT_TRUE(pixelCopied(4, 590));
    EXPECT_EQ(platform.lastPresented(), (Rect{0, 590, 4, 599}));
}

TEST_F(HeadlessPresent, RectWhollyOutsideCopiesNothing) {
    platform.present(picture.data(), pitch, width, height, Rect{800, 0, 900, 10});
    // Right is less than left here, so the rect is empty although it lies inside the picture.
    // Neither call may count as a present.
    platform.present(picture.data(), pitch, width, height, Rect{5, 5, 4, 4});
    EXPECT_EQ(changedPixels(), 0);
    EXPECT_EQ(platform.presentCount(), 0);
}

TEST(PictureRect, ClipsToEachEdge) {
    Rect inside;
    ASSERT_TRUE(platform::clipToPicture(Rect{-10, -10, 10, 10}, 800, 600, inside));
    EXPECT_EQ(inside, (Rect{0, 0, 10, 10}));
    ASSERT_TRUE(platform::clipToPicture(Rect{790, 590, 900, 700}, 800, 600, inside));
    EXPECT_EQ(inside, (Rect{790, 590, 799, 599}));
    // The right edge, -1, ends just short of column 0.
    EXPECT_FALSE(platform::clipToPicture(Rect{-10, 0, -1, 10}, 800, 600, inside));
}

TEST(HeadlessPlatform, ClockMovesOnlyWhenToldOrWhileWaitingOnAnEmptyQueue) {
    platform::HeadlessPlatform platform;
    EXPECT_EQ(platform.ticks(), 0u);
    platform.advance(45);
    EXPECT_EQ(platform.ticks(), 45u);
    platform.post(platform::WindowMessage::keyDown('A'));
    platform.waitForMessage(30);
    EXPECT_EQ(platform.ticks(), 45u) << "a waiting message ends the wait at once";
    platform::WindowMessage message;
    // Taking the message empties the queue, so the next wait runs its full 30 ms: 45 + 30 = 75.
    ASSERT_TRUE(platform.pollMessage(message));
    EXPECT_EQ(message.key, 'A');
    platform.waitForMessage(30);
    EXPECT_EQ(platform.ticks(), 75u);
    EXPECT_EQ(platform.counterValue() * 1000 / platform.counterFrequency(), 75u);
}

TEST(HeadlessPlatform, SavedFrameReadsBackAsTheSamePicture) {
    const auto folder = std::filesystem::temp_directory_path() / ("pv-headless-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    platform::HeadlessPlatform platform;
    ASSERT_EQ(platform.createWindow("t", 8, 4), platform::WindowResult::Created);
    std::vector<uint8_t> picture(8 * 3 * 5);
    // The step of 7 wraps at 256 without repeating within the 96 visible bytes, so swapped rows or
    // channels would show.
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = uint8_t(i * 7);
    platform.present(picture.data(), 24, 8, 4, Rect{0, 0, 7, 3});
    const std::string path = (folder / "frame.png").string();
    ASSERT_TRUE(platform.saveFrame(path));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // Set after the header is read, because that call fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it. BGR makes libpng return the bytes in the picture's
    // order.
    image.format = PNG_FORMAT_BGR;
    EXPECT_EQ(image.width, 8u);
    EXPECT_EQ(image.height, 4u);
    std::vector<uint8_t> read(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr));
    // Only the four visible rows, 96 bytes, are compared; the spare fifth is not part of the
    // frame.
    EXPECT_EQ(read, std::vector<uint8_t>(picture.begin(), picture.begin() + 8 * 3 * 4));
    EXPECT_FALSE(platform.saveFrame((folder / "missing" / "x.png").string()));
    std::filesystem::remove_all(folder);
}

}  // namespace
