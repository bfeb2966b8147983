// Every pixel of our decoder against libjpeg-turbo's djpeg over a corpus made
// at test time with cjpeg: all supported samplings, grey, qualities from 5 to
// 100, restart intervals of one MCU and of whole MCU rows, odd picture sizes.
#include "test_jpeg_support.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace jpegtest;

struct Layout {
    const char* name;
    const char* options;  // cjpeg sampling option, empty for grey input
    bool grey;
};

constexpr Layout layouts[] = {
    {"444", "-sample 1x1", false}, {"422", "-sample 2x1", false}, {"440", "-sample 1x2", false},
    {"420", "-sample 2x2", false}, {"grey", "", true},
};

struct Size {
    int width;
    int height;
};

constexpr Size sizes[] = {{1, 1}, {7, 9}, {168, 257}, {640, 480}};

struct Restart {
    const char* name;
    const char* options;
};

constexpr Restart restarts[] = {{"none", ""}, {"1mcu", "-restart 1B"}, {"row", "-restart 1"}};

constexpr int qualities[] = {5, 30, 75, 92, 100};

class JpegConformance : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        if (!referenceToolsPresent()) GTEST_SKIP() << "cjpeg/djpeg (libjpeg-turbo-progs) not installed";
    }

    void compareOne(const Size& size, const Layout& layout, int quality, const Restart& restart, unsigned seed) {
        const std::string label = std::to_string(size.width) + "x" + std::to_string(size.height) + " " +
                                  layout.name + " q" + std::to_string(quality) + " restart " + restart.name;
        const Picture source = syntheticPicture(size.width, size.height, layout.grey ? 1 : 3, seed);
        const auto stream = encode(source, std::string(layout.options) + " -quality " + std::to_string(quality) +
                                               " " + restart.options);
        ASSERT_FALSE(stream.empty()) << label;
        const Picture reference = referenceDecode(stream);
        ASSERT_EQ(reference.width, size.width) << label;

        const Decoded ours = decodeWithGame(stream, decoder);
        ASSERT_EQ(ours.beginResult, 0) << label << " error " << ours.error;
        ASSERT_EQ(ours.endResult, 1) << label << " error " << ours.error;
        EXPECT_EQ(ours.lines, size.height) << label;
        EXPECT_TRUE(ours.linesWellFormed) << label;
        ASSERT_EQ(ours.picture.channels, reference.channels) << label;
        ASSERT_EQ(ours.picture.pixels.size(), reference.pixels.size()) << label;

        // Same integer transform, same upsampling, same colour conversion: every
        // sample must come out exactly, so an off-by-one anywhere shows here.
        int worst = 0;
        size_t worstAt = 0;
        for (size_t i = 0; i < reference.pixels.size(); ++i) {
            const int difference = std::abs(int(ours.picture.pixels[i]) - int(reference.pixels[i]));
            if (difference > worst) worst = difference, worstAt = i;
        }
        EXPECT_EQ(worst, 0) << label << ": sample " << worstAt << " differs by " << worst;
    }

    JpegDecoder decoder;  // one decoder for the whole corpus: begin must reset everything
};

class JpegCorpus : public JpegConformance, public ::testing::WithParamInterface<Size> {};

TEST_P(JpegCorpus, MatchesTheReferenceDecoderForEverySamplingQualityAndRestartInterval) {
    const Size size = GetParam();
    unsigned seed = unsigned(size.width * 31 + size.height);
    for (const Layout& layout : layouts)
        for (const Restart& restart : restarts)
            for (int quality : qualities) {
                // The big picture only needs a few qualities; the corpus stays quick.
                if (size.width == 640 && quality != 5 && quality != 75 && quality != 100) continue;
                compareOne(size, layout, quality, restart, seed++);
                if (HasFatalFailure()) return;
            }
}

INSTANTIATE_TEST_SUITE_P(Sizes, JpegCorpus, ::testing::ValuesIn(sizes), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

TEST_F(JpegConformance, OptimisedTablesAndSixteenBitQuantisationDecodeToo) {
    // -optimize gives per-picture Huffman tables; quality 1 needs 16-bit quantisation entries (SOF1).
    const Layout layout{"420", "-sample 2x2 -optimize", false};
    compareOne({168, 257}, layout, 1, {"none", ""}, 77);
    compareOne({168, 257}, {"grey-opt", "-optimize", true}, 1, {"none", ""}, 78);
}

TEST_F(JpegConformance, PhotoSizedColourPictureYieldsFullLinesWithZeroPadding) {
    const auto stream = encode(syntheticPicture(168, 257, 3, 5), "-sample 2x2 -quality 85");
    const Decoded ours = decodeWithGame(stream, decoder);
    ASSERT_EQ(ours.beginResult, 0);
    EXPECT_EQ(ours.lines, 257);
    EXPECT_EQ(ours.endResult, 1);
    EXPECT_TRUE(ours.linesWellFormed);  // 672 bytes each, every 4th byte 0
    EXPECT_EQ(decoder.bytesPerPixel() * decoder.width(), 672);
    const uint8_t* line = nullptr;
    int bytes = 0;
    EXPECT_EQ(decoder.decodeLine(line, bytes), -1) << "nothing more after the end";
}

}  // namespace
