// Streams the decoder must refuse or survive: every header fault with its
// code, unsupported coding processes, garbage before the start, missing
// restart markers, truncation and read errors.
#include "test_jpeg_support.h"
#include "res/JpegErrors.h"

#include <algorithm>
#include <set>

namespace {

using namespace jpegtest;

// Offset of the 0xFF of the first header segment with this marker, walking the
// segments from the start-of-image marker; npos when absent.
size_t segmentOffset(const std::vector<uint8_t>& stream, uint8_t marker) {
    // The walk starts at 2 to step over the two-byte start-of-image marker. It goes on only while
    // marker and length can both still be read and the position holds 0xFF.
    size_t at = 2;
    while (at + 4 <= stream.size() && stream[at] == 0xFF) {
        if (stream[at + 1] == marker) return at;
        // Entropy-coded data follows the scan header and has no length field, so the walk cannot
        // go past it. A search for 0xDA itself has already returned on the line before.
        if (stream[at + 1] == 0xDA) break;
        // The big-endian length counts its own two bytes but not the marker, hence the extra 2: a
        // segment at 2 with length 16 puts the next one at 2 + 2 + 16 = 20.
        at += 2 + size_t(stream[at + 2] << 8 | stream[at + 3]);
    }
    return std::string::npos;
}

// Entropy-coded data starts at the scan header's offset plus 2 for the marker plus its length; a
// length of 12 puts it 14 bytes on. The stream passed in must hold a scan header.
size_t scanDataOffset(const std::vector<uint8_t>& stream) {
    const size_t sos = segmentOffset(stream, 0xDA);
    return sos + 2 + size_t(stream[sos + 2] << 8 | stream[sos + 3]);
}

// The tests damage copies of one picture encoded without and with restart markers. At 2x2 sampling
// an MCU covers 16x16 pixels, so 168x257 gives 11 * 17 = 187 MCUs, and an interval of one MCU puts
// 186 restart markers in the scan.
class JpegErrors : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        if (!referenceToolsPresent()) GTEST_SKIP() << "cjpeg/djpeg (libjpeg-turbo-progs) not installed";
        picture = syntheticPicture(168, 257, 3, 9);
        plain = encode(picture, "-sample 2x2 -quality 80");
        withRestarts = encode(picture, "-sample 2x2 -quality 80 -restart 1B");
        ASSERT_FALSE(plain.empty());
        ASSERT_FALSE(withRestarts.empty());
    }

    Picture picture;
    std::vector<uint8_t> plain;
    std::vector<uint8_t> withRestarts;
};

struct Patch {
    const char* name;
    uint8_t marker;  // segment to patch
    // Offset 0 is the 0xFF, 1 the marker, 2 and 3 the length, and the payload starts at 4. A patch
    // at 1 therefore turns the segment into another kind.
    std::vector<std::pair<int, uint8_t>> bytes;  // offset from the segment's 0xFF, new value
    int expected;
};

TEST_F(JpegErrors, EachHeaderFaultGivesItsCode) {
    // Frame header offsets: 4 precision, 5-6 height, 7-8 width, 9 component count, then three
    // bytes per component for id, sampling and quantisation table. So 0x20 0x01 at 5 makes a
    // height of 0x2001 = 8193, and 14 is the second component's sampling. Three components need a
    // length of 8 + 3 * 3 = 17, so 18 is wrong, while 14 = 8 + 3 * 2 agrees with two components
    // and leaves only their number to refuse.
    const Patch patches[] = {
        {"precision 12", 0xC0, {{4, 12}}, JpegError::SamplePrecision},
        {"height 0", 0xC0, {{5, 0}, {6, 0}}, JpegError::Height},
        {"height 8193", 0xC0, {{5, 0x20}, {6, 0x01}}, JpegError::Height},
        {"width 0", 0xC0, {{7, 0}, {8, 0}}, JpegError::Width},
        {"width 8193", 0xC0, {{7, 0x20}, {8, 0x01}}, JpegError::Width},
        {"five components", 0xC0, {{9, 5}}, JpegError::TooManyComponents},
        {"frame length", 0xC0, {{3, 18}}, JpegError::FrameHeaderLength},
        {"two components", 0xC0, {{3, 14}, {9, 2}}, JpegError::ComponentCount},
        {"luma 3x1", 0xC0, {{11, 0x31}}, JpegError::Sampling},
        {"chroma 2x1", 0xC0, {{14, 0x21}}, JpegError::Sampling},
        {"frame quant number 4", 0xC0, {{12, 4}}, JpegError::QuantTableNumber},
        {"frame quant undefined", 0xC0, {{12, 2}}, JpegError::MissingQuantTable},
        {"lossless frame", 0xC0, {{1, 0xC3}}, JpegError::FrameTypeUnsupported},
        {"hierarchical frame", 0xC0, {{1, 0xC5}}, JpegError::FrameTypeUnsupported},
        {"arithmetic frame", 0xC0, {{1, 0xC9}}, JpegError::ArithmeticCoding},
        {"quant number 4", 0xDB, {{4, 0x04}}, JpegError::QuantTableNumber},
        {"quant precision 2", 0xDB, {{4, 0x20}}, JpegError::QuantSegmentLength},
        {"quant length 1", 0xDB, {{2, 0}, {3, 1}}, JpegError::QuantSegmentTooShort},
        {"quant length short", 0xDB, {{3, 66}}, JpegError::QuantSegmentLength},
        {"huffman class 2", 0xC4, {{4, 0x20}}, JpegError::HuffmanTableNumber},
        {"huffman number 4", 0xC4, {{4, 0x04}}, JpegError::HuffmanTableNumber},
        {"huffman oversubscribed", 0xC4, {{5, 1}, {6, 0}}, JpegError::HuffmanTooManyCodes},
        {"huffman 256 codes", 0xC4, {{20, 255}}, JpegError::HuffmanTooManyCodes},
        {"huffman length 1", 0xC4, {{2, 0}, {3, 1}}, JpegError::HuffmanSegmentLength},
        {"huffman length short", 0xC4, {{3, 20}}, JpegError::HuffmanSegmentLength},
        {"scan of no component", 0xDA, {{4, 0}}, JpegError::ScanHeader},
        {"scan length", 0xDA, {{3, 13}}, JpegError::ScanHeader},
        {"scan unknown component", 0xDA, {{5, 0x77}}, JpegError::ScanComponentUnknown},
        {"scan component twice", 0xDA, {{7, 1}}, JpegError::ScanComponentUnknown},
        {"scan huffman undefined", 0xDA, {{6, 0x33}}, JpegError::MissingHuffmanTable},
        {"segment length 1", 0xE0, {{2, 0}, {3, 1}}, JpegError::SegmentLength},
        {"restart marker in headers", 0xE0, {{1, 0xD3}}, JpegError::UnexpectedMarker},
        {"end of image before scan", 0xE0, {{1, 0xD9}}, JpegError::UnexpectedMarker},
        {"second start of image", 0xE0, {{1, 0xD8}}, JpegError::UnexpectedMarker},
        {"reserved marker", 0xE0, {{1, 0x05}}, JpegError::UnexpectedMarker},
        {"arithmetic conditioning", 0xE0, {{1, 0xCC}}, JpegError::ArithmeticCoding},
    };
    // One decoder takes all the faults in turn, so state left over from one stream would show up
    // in the next result.
    JpegDecoder decoder;
    for (const Patch& patch : patches) {
        // A fresh copy per patch keeps the faults from adding up.
        auto stream = plain;
        const size_t at = segmentOffset(stream, patch.marker);
        ASSERT_NE(at, std::string::npos) << patch.name;
        for (const auto& [offset, value] : patch.bytes) stream[at + size_t(offset)] = value;
        const Decoded result = decodeWithGame(stream, decoder);
        EXPECT_EQ(result.beginResult, -1) << patch.name;
        EXPECT_EQ(result.error, patch.expected) << patch.name;
        const uint8_t* line = nullptr;
        int bytes = 0;
        // A refused stream must not hand out lines, so asking anyway has to give an error, not 0.
        EXPECT_EQ(decoder.decodeLine(line, bytes), -1) << patch.name;
    }
    // The same decoder recovers fully on the next good stream.
    const Decoded good = decodeWithGame(plain, decoder);
    EXPECT_EQ(good.endResult, 1);
    EXPECT_EQ(good.error, 0);
}

TEST_F(JpegErrors, RestartIntervalSegmentMustHoldFourBytes) {
    auto stream = withRestarts;
    const size_t at = segmentOffset(stream, 0xDD);
    ASSERT_NE(at, std::string::npos);
    // The length covers itself and the two-byte interval, 2 + 2 = 4. Its high byte is 0, so
    // changing the low byte is enough to make it 5.
    stream[at + 3] = 5;
    EXPECT_EQ(decodeWithGame(stream).error, JpegError::RestartSegmentLength);
}

TEST_F(JpegErrors, GarbageBeforeTheStartIsSkippedOnlyWithinTheFirst512Bytes) {
    const Decoded clean = decodeWithGame(plain);
    ASSERT_EQ(clean.endResult, 1);
    // 510 is the largest size that may pass: the start marker then occupies bytes 510 and 511 and
    // ends exactly at 512. With 600 it lies wholly outside.
    for (size_t garbage : {size_t(20), size_t(509), size_t(510), size_t(600)}) {
        std::vector<uint8_t> stream(garbage, 0x5A);
        stream[garbage / 2] = 0xFF;  // a lone 0xFF that does not start the image
        stream.insert(stream.end(), plain.begin(), plain.end());
        const Decoded result = decodeWithGame(stream);
        if (garbage + 2 <= 512) {
            EXPECT_EQ(result.endResult, 1) << garbage;
            EXPECT_EQ(result.picture.pixels, clean.picture.pixels) << garbage;
        } else {
            EXPECT_EQ(result.beginResult, -1) << garbage;
            EXPECT_EQ(result.error, JpegError::NoStartOfImage) << garbage;
        }
    }
    EXPECT_EQ(decodeWithGame({}).error, JpegError::NoStartOfImage);
}

TEST_F(JpegErrors, ProgressiveAndArithmeticStreamsAreRefused) {
    JpegDecoder decoder;
    const Decoded progressive = decodeWithGame(encode(picture, "-progressive"), decoder);
    EXPECT_EQ(progressive.beginResult, -1);
    // The frame type is refused only after its header has been parsed, which is why these queries
    // have answers although begin failed.
    EXPECT_TRUE(decoder.progressive());
    EXPECT_EQ(decoder.width(), 168);  // its frame header was read
    EXPECT_EQ(progressive.error, JpegError::FrameTypeUnsupported);

    const Decoded arithmetic = decodeWithGame(encode(picture, "-arithmetic"), decoder);
    EXPECT_EQ(arithmetic.beginResult, -1);
    EXPECT_EQ(arithmetic.error, JpegError::ArithmeticCoding);
}

// Removes the n-th restart marker of the entropy-coded data.
std::vector<uint8_t> withoutRestartMarker(std::vector<uint8_t> stream, int n) {
    // The search starts behind the headers, where table bytes could look like a marker. Inside the
    // scan a data byte 0xFF is followed by a stuffed 0x00, so 0xFF with 0xD0 to 0xD7 is a real
    // marker.
    for (size_t i = scanDataOffset(stream); i + 1 < stream.size(); ++i) {
        // The countdown comes last in the condition so that it runs for matched markers only: with
        // n = 2 the first two markers bring it to 0 and the third is removed.
        if (stream[i] == 0xFF && stream[i + 1] >= 0xD0 && stream[i + 1] <= 0xD7 && n-- == 0) {
            stream.erase(stream.begin() + std::ptrdiff_t(i), stream.begin() + std::ptrdiff_t(i + 2));
            break;
        }
    }
    return stream;
}

TEST_F(JpegErrors, MissingOrMisorderedRestartMarkerFailsWith228) {
    // Marker numbers run from 0 to 7 and wrap, so these are the first marker, the last one before
    // the wrap, and number 40 % 8 = 0 after five full rounds.
    for (int n : {0, 7, 40}) {
        const Decoded result = decodeWithGame(withoutRestartMarker(withRestarts, n));
        // The headers are intact, so begin succeeds and the fault shows only while lines are
        // decoded.
        EXPECT_EQ(result.beginResult, 0) << n;
        EXPECT_EQ(result.endResult, -1) << n;
        EXPECT_EQ(result.error, JpegError::RestartMarker) << n;
        EXPECT_LT(result.lines, 257) << n;
    }
    auto misordered = withRestarts;
    for (size_t i = scanDataOffset(misordered); i + 1 < misordered.size(); ++i)
        if (misordered[i] == 0xFF && misordered[i + 1] == 0xD2) {
            // The first 0xD2 is the third marker of the scan. A marker is still present there, but
            // its number is out of turn.
            misordered[i + 1] = 0xD5;
            break;
        }
    EXPECT_EQ(decodeWithGame(misordered).error, JpegError::RestartMarker);
}

TEST_F(JpegErrors, TruncatedStreamsNeverCrashAndEndPredictably) {
    const size_t scanStart = scanDataOffset(plain);
    JpegDecoder decoder;
    // Every length is tried through the headers and the first eight scan bytes, then every 37th.
    for (size_t cut = 0; cut < plain.size(); cut += (cut < scanStart + 8 ? 1 : 37)) {
        const std::vector<uint8_t> stream(plain.begin(), plain.begin() + std::ptrdiff_t(cut));
        const Decoded result = decodeWithGame(stream, decoder);
        // Cuts that lose only the last one to three header bytes fall in neither branch; there the
        // test asks only that the decoder returns.
        if (cut + 3 < scanStart) {
            EXPECT_EQ(result.beginResult, -1) << cut;  // headers incomplete
            EXPECT_NE(result.error, 0) << cut;
        } else if (cut >= scanStart) {
            // Without restart intervals the missing data reads as zero bits: every line still comes.
            EXPECT_EQ(result.endResult, 1) << cut;
            EXPECT_EQ(result.lines, 257) << cut;
        }
    }
    const size_t restartScan = scanDataOffset(withRestarts);
    // A marker is due after each MCU here, so missing data cannot pass as zero bits. The bound
    // keeps more than 200 bytes cut off, so no nearly complete stream is tried.
    for (size_t cut = restartScan + 50; cut + 200 < withRestarts.size(); cut += 211) {
        const std::vector<uint8_t> stream(withRestarts.begin(), withRestarts.begin() + std::ptrdiff_t(cut));
        const Decoded result = decodeWithGame(stream, decoder);
        EXPECT_EQ(result.endResult, -1) << cut;
        EXPECT_EQ(result.error, JpegError::RestartMarker) << cut;
    }
}

// Serves the bytes for a given number of reads, then answers -1. It holds the vector by reference,
// so the vector must outlive it.
class FailingSource : public ByteSource {
public:
    FailingSource(const std::vector<uint8_t>& bytes, int goodReads) : bytes_(bytes), goodReads_(goodReads) {}
    int read(uint8_t* buffer, int maxBytes, int& endReached) override {
        // With goodReads 1 the first call sees 1 and goes on, the second sees 0 and fails. A
        // failed read leaves the buffer and endReached untouched.
        if (goodReads_-- <= 0) return -1;
        const int n = int(std::min<size_t>(size_t(maxBytes), bytes_.size() - position_));
        std::copy_n(bytes_.begin() + std::ptrdiff_t(position_), n, buffer);
        position_ += size_t(n);
        endReached = position_ >= bytes_.size();
        return n;
    }

private:
    const std::vector<uint8_t>& bytes_;
    int goodReads_;
    size_t position_ = 0;
};

TEST_F(JpegErrors, ReadErrorOfTheSourceGives232) {
    // The stream must be larger than one read delivers, or the second, failing read would never be
    // asked for.
    ASSERT_GT(plain.size(), 4096u * 2);
    JpegDecoder decoder;
    FailingSource atOnce(plain, 0);
    EXPECT_EQ(decoder.begin(&atOnce), -1);
    EXPECT_EQ(decoder.error(), JpegError::ReadError);

    FailingSource later(plain, 1);
    ASSERT_EQ(decoder.begin(&later), 0);
    const uint8_t* line = nullptr;
    int bytes = 0;
    int status;
    // Lines decoded from the first read may still arrive. Unlike a truncated stream, a read error
    // must end in -1 and not be filled up with zero bits.
    while ((status = decoder.decodeLine(line, bytes)) == 0) {}
    EXPECT_EQ(status, -1);
    EXPECT_EQ(decoder.error(), JpegError::ReadError);
}

// A hand-made 8x8 grey stream: quantisation all 1, a DC table with one code
// (size 0) and an AC table whose code '0' means "15 zeros, then a 1-bit value".
std::vector<uint8_t> handMadeStream(const std::vector<uint8_t>& scanData) {
    std::vector<uint8_t> s{0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};
    s.insert(s.end(), 64, 1);
    // Huffman lengths are 2 + 1 + 16 counts + symbols: 20 for one symbol, 21 for two. The AC
    // counts give one 1-bit and one 2-bit code, so '0' is 0xF1 and '10' is 0x00, end of block.
    const std::vector<uint8_t> rest{
        0xFF, 0xC0, 0, 11, 8, 0, 8, 0, 8, 1, 1, 0x11, 0,  // frame 8x8, one component
        0xFF, 0xC4, 0, 20, 0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00,
        0xFF, 0xC4, 0, 21, 0x10, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF1, 0x00,
        0xFF, 0xDA, 0, 8, 1, 1, 0x00, 0, 63, 0};
    s.insert(s.end(), rest.begin(), rest.end());
    // The scan bytes go in as given, so the caller does the 0xFF stuffing and the padding of the
    // last byte.
    s.insert(s.end(), scanData.begin(), scanData.end());
    s.insert(s.end(), {0xFF, 0xD9});
    return s;
}

TEST(JpegHandMade, RunPastTheLastCoefficientFailsWith227) {
    // DC '0'; then three times ZRL+1 ('0' '1') reaching position 49; a fourth would pass 63.
    // Bits: 0 01 01 01 01, padded with ones: 0010 1010 1111 1111 -> 0x2A 0xFF (stuffed).
    const Decoded overrun = decodeWithGame(handMadeStream({0x2A, 0xFF, 0x00}));
    EXPECT_EQ(overrun.beginResult, 0);
    EXPECT_EQ(overrun.endResult, -1);
    // Each 0xF1 moves 16 places, so the values land on 16, 32 and 48; the fourth would land on 64,
    // one past the last coefficient.
    EXPECT_EQ(overrun.error, JpegError::CoefficientOverrun);

    // DC '0', three runs to position 48, then end of block '10': 0 01 01 01 10 -> 0010 1011 0111 1111.
    const Decoded fine = decodeWithGame(handMadeStream({0x2B, 0x7F}));
    EXPECT_EQ(fine.endResult, 1);
    EXPECT_EQ(fine.lines, 8);
    EXPECT_EQ(fine.picture.pixels.size(), 64u);
}

TEST(JpegDecoderState, NothingIsDeliveredBeforeBegin) {
    JpegDecoder decoder;
    const uint8_t* line = nullptr;
    int bytes = 0;
    EXPECT_EQ(decoder.decodeLine(line, bytes), -1);
    // A null source is reported with the same code as an empty stream.
    EXPECT_EQ(decoder.begin(nullptr), -1);
    EXPECT_EQ(decoder.error(), JpegError::NoStartOfImage);
}

}  // namespace
