#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/MappedFile.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class MappedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("pivolta-mapped-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path write(const std::string& name, const Bytes& bytes) const {
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    std::streamsize(bytes.size()));
        return path;
    }
    static Bytes contents(const MappedFile& file) { return Bytes(file.bytes().begin(), file.bytes().end()); }

    std::filesystem::path folder;
};

// Pictures and sounds both come through here: whatever the file holds is
// what the caller sees, to its last byte, and what is not a readable file
// gives nothing at all.
TEST_F(MappedFileTest, HoldsTheFilesBytesOrNothingForWhatIsNoFile) {
    Bytes pages(3 * 4096 + 17);
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i] = std::uint8_t(i * 7);
    struct Case {
        const char* what;
        bool exists;
        Bytes bytes;
    };
    const Case cases[] = {
        {"a few bytes", true, {1, 2, 3, 4, 5}},
        {"several pages and a piece", true, pages},
        {"an empty file", true, {}},
        {"a missing file", false, {}},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = folder / "file.bin";
        std::filesystem::remove(path);
        if (c.exists) write("file.bin", c.bytes);
        const auto file = MappedFile::open(path);
        ASSERT_EQ(file != nullptr, c.exists) << c.what;
        if (!file) continue;
        EXPECT_EQ(file->size(), c.bytes.size()) << c.what;
        EXPECT_EQ(contents(*file), c.bytes) << c.what;
        EXPECT_GE(file->readable(), file->size()) << c.what;
    }
}

// A folder opens for reading and has a length of its own on many file
// systems; it must not pass for an empty (or any) file.
TEST_F(MappedFileTest, AFolderIsNoFile) {
    std::filesystem::create_directories(folder / "sounds.wav");
    EXPECT_EQ(MappedFile::open(folder / "sounds.wav"), nullptr);
}

// The bytes are handed out writable; the data file on disk, which the next
// start reads again, must keep its own whatever is written into them.
TEST_F(MappedFileTest, WritingIntoTheBytesNeverReachesTheFile) {
    const std::filesystem::path path = write("data.bin", {10, 20, 30});
    {
        const auto file = MappedFile::open(path);
        ASSERT_TRUE(file);
        file->data()[1] = 99;
        EXPECT_EQ(contents(*file), (Bytes{10, 99, 30}));
    }
    const auto again = MappedFile::open(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(contents(*again), (Bytes{10, 20, 30}));
}

// Bytes handed on (a sound's samples to its device) stay valid as long as
// anyone holds the file, even after the name is gone from the folder.
TEST_F(MappedFileTest, BytesOutliveTheFilesName) {
    const std::filesystem::path path = write("click.wav", {1, 2, 3});
    const auto file = MappedFile::open(path);
    ASSERT_TRUE(file);
    std::filesystem::remove(path);
    EXPECT_EQ(contents(*file), (Bytes{1, 2, 3}));
}

}  // namespace
