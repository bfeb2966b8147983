/*
 * Turns generated pictures into JPEG streams and decodes them in two ways that can be compared
 * byte for byte. A Picture is written as a Netpbm file and encoded by cjpeg; the resulting bytes
 * go to JpegDecoder through decodeWithGame and to djpeg through referenceDecode, and both give a
 * Picture back. The external tools exchange data through files in the fixture's folder, so its
 * SetUp must run before encode or referenceDecode. File names there are fixed and each call
 * overwrites the files of the one before. A failing tool shows as an empty result, which the
 * caller has to check.
 */
#pragma once
// Shared pieces of the JPEG tests: a private temporary folder, synthetic
// pictures, the reference encoder/decoder from libjpeg-turbo-progs, and a
// helper that runs our decoder to the end.
#include "res/ByteSource.h"
#include "res/JpegDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace jpegtest {

namespace fs = std::filesystem;

// Rows run from top to bottom without padding, channels interleaved, so a complete picture has
// width * height * channels bytes. A default one, all zero and empty, stands for failure.
struct Picture {
    int width = 0;
    int height = 0;
    int channels = 0;  // 1 grey, 3 RGB
    std::vector<uint8_t> pixels;
};

// A file that cannot be opened gives an empty vector. The stream buffer iterators skip no
// whitespace, which binary data needs.
inline std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Soft gradients, hard edges, saturated patches and noise: every part of the
// pipeline (clamping, chroma edges, high frequencies) gets exercised.
inline Picture syntheticPicture(int width, int height, int channels, unsigned seed) {
    Picture picture{width, height, channels, std::vector<uint8_t>(size_t(width) * size_t(height) * size_t(channels))};
    // The generator's sequence is fixed by the standard and its raw output is used, so the same
    // seed gives the same picture everywhere.
    std::mt19937 rng(seed);
    uint8_t* p = picture.pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool stripe = ((x / 5) + (y / 7)) % 3 == 0;
            // A 4x4 checkerboard over the picture: at width 168 a square is 42 pixels wide.
            const bool block = (x * 4 / std::max(width, 1) + y * 4 / std::max(height, 1)) % 2 == 0;
            for (int c = 0; c < channels; ++c) {
                // The gradients differ per channel, so chroma varies too: channel 0 rises by 60
                // across and 200 down, channel 2 by 140 and 100.
                int v = (x * (60 + 40 * c)) / std::max(width, 1) + (y * (200 - 50 * c)) / std::max(height, 1);
                if (stripe) v = c == 1 ? 255 : v / 3;
                if (block && c == 2) v = 255 - v;
                // Noise from -12 to 11 can push a value out of the byte range, hence the clamp
                // below.
                v += int(rng() % 24) - 12;
                *p++ = uint8_t(std::clamp(v, 0, 255));
            }
        }
    }
    return picture;
}

inline void writeNetpbm(const fs::path& path, const Picture& picture) {
    std::ofstream out(path, std::ios::binary);
    out << (picture.channels == 1 ? "P5" : "P6") << "\n" << picture.width << " " << picture.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.pixels.data()), std::streamsize(picture.pixels.size()));
}

inline Picture readNetpbm(const fs::path& path) {
    const auto bytes = readBytes(path);
    // The text header fits well within 64 bytes, so the pixels need not be copied into the string
    // stream.
    std::string header(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 64));
    std::istringstream in(header);
    std::string magic;
    Picture picture;
    int maxValue = 0;
    in >> magic >> picture.width >> picture.height >> maxValue;
    if (!in || (magic != "P5" && magic != "P6")) return {};
    picture.channels = magic == "P5" ? 1 : 3;
    // One whitespace byte separates the maximum value from the pixels. For "P6", "168 257", "255"
    // on three lines, reading stops at 14 and the pixels start at 15.
    const size_t offset = size_t(in.tellg()) + 1;
    const size_t size = size_t(picture.width) * size_t(picture.height) * size_t(picture.channels);
    if (bytes.size() < offset + size) return {};
    picture.pixels.assign(bytes.begin() + std::ptrdiff_t(offset), bytes.begin() + std::ptrdiff_t(offset + size));
    return picture;
}

inline bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

inline std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

inline bool referenceToolsPresent() {
    return run("command -v cjpeg >/dev/null 2>&1 && command -v djpeg >/dev/null 2>&1");
}

// What our decoder made of a stream.
struct Decoded {
    int beginResult = 0;
    // Stays 0 when begin fails, so read beginResult first.
    int endResult = 0;  // last decodeLine answer: 1 finished, -1 error
    int error = 0;
    int lines = 0;
    bool linesWellFormed = true;  // every line of the expected length, colour padding byte 0
    Picture picture;
};

inline Decoded decodeWithGame(const std::vector<uint8_t>& stream, JpegDecoder& decoder) {
    Decoded result;
    MemorySource source(stream.data(), int64_t(stream.size()));
    result.beginResult = decoder.begin(&source);
    // Taken before the early return so that header faults keep their code; it is read again after
    // the last line for faults in the scan.
    result.error = decoder.error();
    if (result.beginResult != 0) return result;
    const int channels = decoder.components() == 1 ? 1 : 3;
    result.picture = {decoder.width(), decoder.height(), channels, {}};
    const uint8_t* line = nullptr;
    int lineBytes = 0;
    int status;
    while ((status = decoder.decodeLine(line, lineBytes)) == 0) {
        ++result.lines;
        if (lineBytes != decoder.width() * decoder.bytesPerPixel()) result.linesWellFormed = false;
        if (channels == 1) {
            result.picture.pixels.insert(result.picture.pixels.end(), line, line + lineBytes);
        } else {
            // Colour lines have four bytes per pixel; the first three are kept and the padding
            // byte is only checked. The bound ignores an incomplete pixel at the end.
            for (int x = 0; x + 3 < lineBytes; x += 4) {
                result.picture.pixels.insert(result.picture.pixels.end(), line + x, line + x + 3);
                if (line[x + 3] != 0) result.linesWellFormed = false;
            }
        }
    }
    result.endResult = status;
    result.error = decoder.error();
    return result;
}

inline Decoded decodeWithGame(const std::vector<uint8_t>& stream) {
    JpegDecoder decoder;
    return decodeWithGame(stream, decoder);
}

// A private folder below the system's temporary folder, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("pivolta_jpeg_") + info->test_suite_name() + "_" + info->name();
        // Parameterised suites and tests have a slash in their names, which would otherwise make
        // nested folders.
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::temp_directory_path() / name;
        // Clears what an aborted earlier run may have left under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Encodes the picture with cjpeg and the given options; empty on failure.
    std::vector<uint8_t> encode(const Picture& picture, const std::string& options) {
        const fs::path in = dir / (picture.channels == 1 ? "in.pgm" : "in.ppm");
        const fs::path out = dir / "out.jpg";
        writeNetpbm(in, picture);
        // The picture's own channel count picks grey or colour input, so the options need only
        // carry sampling, quality and the like.
        if (!run("cjpeg " + options + " -outfile " + quoted(out) + " " + quoted(in) + " 2>/dev/null")) return {};
        return readBytes(out);
    }

    // The reference decoding: islow IDCT, chroma replicated.
    Picture referenceDecode(const std::vector<uint8_t>& stream) {
        const fs::path in = dir / "ref.jpg";
        const fs::path out = dir / "ref.pnm";
        writeBytes(in, stream);
        if (!run("djpeg -dct int -nosmooth -pnm -outfile " + quoted(out) + " " + quoted(in) + " 2>/dev/null"))
            return {};
        return readNetpbm(out);
    }

    fs::path dir;
};

}  // namespace jpegtest
