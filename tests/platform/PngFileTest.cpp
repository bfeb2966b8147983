// Screenshots (the game's blue, green, red rows) and the store export's RGBA
// pictures go through one PNG writer; both must read back as they were.
#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <vector>

#include "platform/PngFile.h"

namespace {

std::filesystem::path scratch(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string("pivolta-png-") + name);
}

// The file as RGBA rows, or nothing when it is not a readable PNG.
std::vector<uint8_t> readRgba(const std::filesystem::path& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    width = int(image.width);
    height = int(image.height);
    return pixels;
}

TEST(PngFile, GameRowsAreWrittenAsRgbWithThePitchSkipped) {
    // 2 x 2 pixels, blue-green-red, with two spare bytes at the end of each row.
    const uint8_t bits[] = {10, 20, 30, 40, 50, 60, 0xEE, 0xEE,  //
                            70, 80, 90, 1,  2,  3,  0xEE, 0xEE};
    const auto path = scratch("bgr.png");
    ASSERT_TRUE(platform::writePng(path.string(), bits, 8, 2, 2));
    int width = 0, height = 0;
    const auto rgba = readRgba(path, width, height);
    ASSERT_EQ(rgba.size(), 16u);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    const std::vector<uint8_t> expected = {30, 20, 10, 255, 60, 50, 40, 255, 90, 80, 70, 255, 3, 2, 1, 255};
    EXPECT_EQ(rgba, expected);
    std::filesystem::remove(path);
}

TEST(PngFile, RgbaPicturesKeepTheirTransparency) {
    const uint8_t bits[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0};
    const auto path = scratch("rgba.png");
    ASSERT_TRUE(platform::writePng(path.string(), bits, 12, 3, 1, platform::PngPixels::Rgba32));
    int width = 0, height = 0;
    const auto rgba = readRgba(path, width, height);
    ASSERT_EQ(rgba.size(), 12u);
    EXPECT_EQ(std::vector<uint8_t>(bits, bits + 12), rgba);
    std::filesystem::remove(path);
}

TEST(PngFile, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    const uint8_t bits[3] = {};
    const auto folder = scratch("no-such-folder");
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(platform::writePng((folder / "x.png").string(), bits, 3, 1, 1));
    EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
    EXPECT_FALSE(platform::writePng(scratch("empty.png").string(), bits, 3, 0, 1));
    EXPECT_FALSE(platform::writePng(scratch("null.png").string(), nullptr, 3, 1, 1));
}

}  // namespace
