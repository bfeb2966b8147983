#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/WindowScaleChoice.h"

namespace {

class WindowScaleChoice : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("pv-scale-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void writeRaw(const std::string& text) {
        std::filesystem::create_directories(folder);
        std::ofstream(windowScaleFile(folder), std::ios::binary) << text;
    }
    std::filesystem::path folder;
};

TEST_F(WindowScaleChoice, AChoiceIsRememberedAndForgotten) {
    EXPECT_EQ(rememberedWindowScale(folder), 0);  // a first start: the desktop decides
    ASSERT_TRUE(rememberWindowScale(folder, 3));  // creates the save folder
    EXPECT_EQ(rememberedWindowScale(folder), 3);
    ASSERT_TRUE(rememberWindowScale(folder, 2));
    EXPECT_EQ(rememberedWindowScale(folder), 2);
    ASSERT_TRUE(rememberWindowScale(folder, 0));
    EXPECT_EQ(rememberedWindowScale(folder), 0);
    EXPECT_FALSE(std::filesystem::exists(windowScaleFile(folder)));
    EXPECT_FALSE(rememberWindowScale(folder, largestWindowScale + 1));
    EXPECT_EQ(rememberedWindowScale(folder), 0);
}

// The file lives next to the player's saves, so it must never be mistaken
// for one of them and a damaged copy only means "let the desktop decide".
TEST_F(WindowScaleChoice, ADamagedFileMeansNoChoice) {
    EXPECT_EQ(windowScaleFile(folder).filename(), "window-scale");
    const char* damaged[] = {"", "x", "2x", "-2", "0", "9", "99999999999999999999", " 2", "\x02"};
    for (const char* text : damaged) {
        writeRaw(text);
        EXPECT_EQ(rememberedWindowScale(folder), 0) << '"' << text << '"';
    }
    writeRaw("4\n");
    EXPECT_EQ(rememberedWindowScale(folder), 4);
    EXPECT_EQ(rememberedWindowScale({}), 0);
}

}  // namespace
