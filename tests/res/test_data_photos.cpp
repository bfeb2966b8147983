// The photos as the game uses them: the generated Data%d.dat files, and
// loadPhoto filling the panel's canvas from a scrambled file.
#include "res/DataStream.h"
#include "res/JpegDecoder.h"
#include "res/JpegErrors.h"
#include "res/PhotoKey.h"
#include "res/PhotoLoader.h"
#include "test_jpeg_support.h"

#include <set>
#include <string_view>

namespace {

using namespace jpegtest;

// Reads the photos through the stream and the decoder directly, without loadPhoto, so that size
// and component count are checked on the files themselves and not on a canvas.
TEST(GeneratedPhotos, EveryPhotoDecodesTo168By257AndAllDiffer) {
    const fs::path data = PIVOLTA_TEST_DATA;
    DataStream stream(10, data);
    JpegDecoder decoder;
    // A set drops a picture equal to one already in it, so its final size reaches PhotoCount only
    // if no two photos decode to the same bytes.
    std::set<std::vector<uint8_t>> pictures;
    for (int number = 0; number < PhotoCount; ++number) {
        SCOPED_TRACE("Data" + std::to_string(number) + ".dat");
        ASSERT_TRUE(fs::exists(data / DataCache::fileName(uint32_t(number))));
        stream.open(int16_t(number));
        ASSERT_EQ(decoder.begin(&stream), 0) << decoder.error();
        EXPECT_EQ(decoder.width(), 168);
        EXPECT_EQ(decoder.height(), 257);
        EXPECT_EQ(decoder.components(), 3);
        std::vector<uint8_t> picture;
        const uint8_t* line = nullptr;
        int bytes = 0;
        int status, lines = 0;
        // decodeLine returns 0 with a line, 1 after the last line and another value on an error.
        // The loop stops on both of the latter, so the status is checked after it. The line's
        // memory is not the test's own, so its bytes are copied before the next call.
        while ((status = decoder.decodeLine(line, bytes)) == 0) {
            ++lines;
            picture.insert(picture.end(), line, line + bytes);
        }
        EXPECT_EQ(status, 1) << decoder.error();
        EXPECT_EQ(lines, 257);
        pictures.insert(std::move(picture));
        stream.close();
    }
    EXPECT_EQ(pictures.size(), size_t(PhotoCount));
}

// Gives a test a 168 x 257 canvas painted with 0x11, a value that shows which bytes a load has
// left alone. The photos are made with cjpeg and checked against djpeg; without these tools SetUp
// returns before the canvas exists, and the test body does not run.
class PhotoLoading : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        if (!referenceToolsPresent()) GTEST_SKIP() << "cjpeg/djpeg (libjpeg-turbo-progs) not installed";
        canvas = newImage(168, 257, 0, 0);
        ASSERT_TRUE(canvas && canvas->pixels);
        paintCanvas(0x11);
    }

    void paintCanvas(uint8_t value) {
        std::fill_n(pixelData(*canvas), size_t(rowBytes(*canvas)) * 257, value);
    }
    std::vector<uint8_t> canvasBytes() const {
        return {pixelData(*canvas), pixelData(*canvas) + size_t(rowBytes(*canvas)) * 257};
    }
    // Stores a JPEG the way the game's files hold it. Loading undoes the scrambling, so a plain
    // JPEG written directly would not reach the decoder as one.
    void writePhoto(int number, const std::vector<uint8_t>& jpeg) {
        std::vector<uint8_t> stored(jpeg.size());
        scramblePhoto(jpeg.data(), stored.data(), jpeg.size());
        writeBytes(dir / DataCache::fileName(uint32_t(number)), stored);
    }
    // The reference picture as canvas bytes (blue, green, red).
    std::vector<uint8_t> referenceCanvas(const std::vector<uint8_t>& jpeg) {
        // The reference decoder gives red, green, blue; swapping the first and third byte of a
        // pixel gives the canvas order. Its rows follow each other without padding.
        Picture reference = referenceDecode(jpeg);
        for (size_t i = 0; i + 2 < reference.pixels.size(); i += 3) std::swap(reference.pixels[i], reference.pixels[i + 2]);
        return reference.pixels;
    }

    std::unique_ptr<Image> canvas;
    JpegDecoder decoder;
};

TEST_F(PhotoLoading, FillsTheCanvasInBlueGreenRedOrder) {
    const auto jpeg = encode(syntheticPicture(168, 257, 3, 21), "-sample 2x2 -quality 90");
    writePhoto(7, jpeg);
    DataStream stream(10, dir);
    ASSERT_TRUE(loadPhoto(decoder, stream, 7, *canvas));
    const auto expected = referenceCanvas(jpeg);
    const auto actual = canvasBytes();
    // Holds because a canvas row is 168 x 3 = 504 bytes with no padding, so both pictures can be
    // compared index by index.
    ASSERT_EQ(actual.size(), expected.size());
    int worst = 0;
    for (size_t i = 0; i < actual.size(); ++i) worst = std::max(worst, std::abs(int(actual[i]) - int(expected[i])));
    // Two JPEG decoders may round differently, so a difference of one step per byte is accepted.
    // Keeping the worst difference gives one failure instead of thousands.
    EXPECT_LE(worst, 1);
    EXPECT_EQ(stream.currentNumber(), -1) << "the file is let go after loading";
    EXPECT_EQ(stream.cache().count(), 0u);
}

TEST_F(PhotoLoading, NumbersOutsideTheSetShowPhotoOne) {
    const auto jpeg = encode(syntheticPicture(168, 257, 3, 22), "-sample 2x2");
    writePhoto(1, jpeg);
    DataStream stream(10, dir);
    for (int number : {-1, 51, 1000}) {
        // Painting over the previous result makes sure that the byte checked below comes from this
        // load. Photo 1 is the one file in the folder, so success means it was the one read.
        paintCanvas(0x11);
        EXPECT_TRUE(loadPhoto(decoder, stream, number, *canvas)) << number;
        EXPECT_EQ(canvasBytes()[0], referenceCanvas(jpeg)[0]) << number;
    }
}

TEST_F(PhotoLoading, MissingOrDamagedPhotoLeavesTheCanvasAsItWas) {
    auto damaged = encode(syntheticPicture(168, 257, 3, 23), "-sample 2x2 -restart 1");
    // The start of the file is still good, so decoding gets under way before it fails. The canvas
    // can stay unchanged only if lines decoded before the failure do not remain on it.
    damaged.resize(damaged.size() * 2 / 3);  // the next restart marker never comes
    writePhoto(2, damaged);
    writeBytes(dir / DataCache::fileName(3), {0x00, 0x01, 0x02});  // not a JPEG at all
    DataStream stream(10, dir);
    const auto before = canvasBytes();
    // The same decoder and stream serve all three numbers, so a failed load must leave both fit
    // for the next one.
    for (int number : {2, 3, 4}) {
        EXPECT_FALSE(loadPhoto(decoder, stream, number, *canvas)) << number;
        EXPECT_EQ(canvasBytes(), before) << number;
        EXPECT_NE(decoder.error(), 0) << number;
    }
    // A missing file reads as an empty stream, so the decoder ends without having found the marker
    // that starts a JPEG.
    EXPECT_EQ(decoder.error(), JpegError::NoStartOfImage);  // photo 4 does not exist
}

TEST_F(PhotoLoading, SmallerPhotoFillsTheTopLeftAndLeavesTheRest) {
    const auto jpeg = encode(syntheticPicture(100, 60, 3, 24), "-sample 2x1");
    writePhoto(5, jpeg);
    DataStream stream(10, dir);
    ASSERT_TRUE(loadPhoto(decoder, stream, 5, *canvas));
    const auto reference = referenceCanvas(jpeg);
    const auto actual = canvasBytes();
    const int stride = rowBytes(*canvas);
    EXPECT_NEAR(actual[0], reference[0], 1);
    // The photo's last pixel is at row 59, column 99. The reference has rows of 300 bytes, the
    // canvas rows of 504, so the same pixel is at 17,997 in one and 30,033 in the other.
    EXPECT_NEAR(actual[size_t(59 * stride + 99 * 3)], reference[size_t(59 * 100 * 3 + 99 * 3)], 1);
    // The first byte right of the photo, and below it the first byte of the row under the photo,
    // still hold the paint from SetUp.
    EXPECT_EQ(actual[size_t(59 * stride + 100 * 3)], 0x11);
    EXPECT_EQ(actual[size_t(60 * stride)], 0x11);
}

}  // namespace
