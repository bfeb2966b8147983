/*
 * Checks how a sound file's bytes are held and how a device's samples are taken from them.
 * SoundFile is tried with files of several sizes, with things that can't be opened, and through
 * moving and reopening. bufferSamples is then checked for both what it returns and where that lies
 * in memory, since a needless copy would give the same values.
 */
#include <gtest/gtest.h>

#include <utility>

#include "TestFiles.h"
#include "audio/SoundFile.h"
#include "audio/WavFile.h"

namespace {

// The effects' files are brought into memory without a copy: the bytes the
// player keeps are the file's, and the samples a device gets point into them.
struct FileCase {
    const char* what;
    // When false, no file is written; open has to fail and leave no bytes.
    bool exists;
    std::vector<std::uint8_t> bytes;
};

TEST(SoundFile, HoldsTheFilesBytesOrRefusesWhatIsNoFile) {
    const std::vector<std::uint8_t> wav = makeWav({1, 2, 3, 4, 5});
    // 12305 bytes, so with pages of 4096 the file ends partway through its fourth.
    std::vector<std::uint8_t> large(3 * 4096 + 17);
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = std::uint8_t(i * 7);
    const FileCase cases[] = {
        {"a small WAV", true, wav},
        {"several pages", true, large},
        {"an empty file", true, {}},
        {"a missing file", false, {}},
    };
    for (const FileCase& c : cases) {
        // A new folder for each case, so the missing file can't be found as a leftover of the one
        // before.
        TempFolder folder;
        if (c.exists) folder.write("sound.wav", c.bytes);
        SoundFile file;
        // An empty file opens and a missing one doesn't, though both give no bytes; only the
        // result tells them apart.
        EXPECT_EQ(file.open(folder.name("sound.wav")), c.exists) << c.what;
        const auto bytes = file.bytes();
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), c.bytes) << c.what;
    }
}

TEST(SoundFile, AFolderIsNoSound) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "wav");
    SoundFile file;
    EXPECT_FALSE(file.open(folder.name("wav")));
    EXPECT_TRUE(file.bytes().empty());
}

TEST(SoundFile, MovedBytesStayValidAndReopeningReplacesThem) {
    TempFolder folder;
    folder.write("a.wav", {1, 2, 3});
    folder.write("b.wav", {4, 5});
    SoundFile first;
    ASSERT_TRUE(first.open(folder.name("a.wav")));
    SoundFile second = std::move(first);
    // The move has to empty its source, so that only one object holds the bytes.
    EXPECT_TRUE(first.bytes().empty());
    ASSERT_EQ(second.bytes().size(), 3u);
    EXPECT_EQ(second.bytes()[2], 3);
    ASSERT_TRUE(second.open(folder.name("b.wav")));
    ASSERT_EQ(second.bytes().size(), 2u);
    EXPECT_EQ(second.bytes()[0], 4);
    // A failed open also lets go of the file held before, so old bytes can't pass for the new
    // sound.
    EXPECT_FALSE(second.open(folder.name("missing.wav")));
    EXPECT_TRUE(second.bytes().empty());
}

TEST(WavSamples, WholeSamplesAreTheFilesOwnBytesAndCutOnesArePadded) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        // True when the samples must point into the file itself, false when they must be a padded
        // copy.
        bool fromFile;
        std::vector<std::uint8_t> samples;
    };
    const Case cases[] = {
        {"whole 16-bit", makeWav({1, 2, 3, 4}), true, {1, 2, 3, 4}},
        {"whole 8-bit", makeWav({9}, 8), true, {9}},
        {"16-bit cut short", makeWav({7, 7}, 16, 6), false, {7, 7, 0, 0, 0, 0}},
        {"8-bit cut short", makeWav({7}, 8, 3), false, {7, 128, 128}},
    };
    for (const Case& c : cases) {
        const auto header = parseWavHeader(c.file);
        ASSERT_TRUE(header) << c.what;
        // Has to live as long as `samples`, which points into it when the file is cut short. A
        // header that promises 6 bytes over a file with 2 gets 4 more: zeros for 16 bits, and 128
        // for 8 bits, where that is the silent middle.
        std::vector<std::uint8_t> padded;
        const auto samples = bufferSamples(c.file, *header, padded);
        EXPECT_EQ(std::vector<std::uint8_t>(samples.begin(), samples.end()), c.samples) << c.what;
        // Compares addresses, not contents, as only that shows whether a copy was made.
        EXPECT_EQ(samples.data() == c.file.data() + kWavHeaderSize, c.fromFile) << c.what;
        EXPECT_EQ(padded.empty(), c.fromFile) << c.what << ": a copy only for a cut file";
    }
}

}  // namespace
