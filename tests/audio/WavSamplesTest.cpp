#include <gtest/gtest.h>

#include "TestFiles.h"
#include "audio/WavFile.h"

namespace {

// A device's buffer is made from the samples inside the mapped file; only a
// file cut short inside its samples needs a padded copy.
TEST(WavSamples, WholeSamplesAreTheFilesOwnBytesAndCutOnesArePadded) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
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
        std::vector<std::uint8_t> padded;
        const auto samples = bufferSamples(c.file, *header, padded);
        EXPECT_EQ(std::vector<std::uint8_t>(samples.begin(), samples.end()), c.samples) << c.what;
        EXPECT_EQ(samples.data() == c.file.data() + kWavHeaderSize, c.fromFile) << c.what;
        EXPECT_EQ(padded.empty(), c.fromFile) << c.what << ": a copy only for a cut file";
    }
}

}  // namespace
