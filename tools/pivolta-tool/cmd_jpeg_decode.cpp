// jpeg-decode IN OUT: runs the game's own decoder over a plain JPEG file and
// writes what it produced as PPM (colour) or PGM (grey), byte for byte.
#include "ToolCommand.h"
#include "res/ByteSource.h"
#include "res/JpegDecoder.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Reaching the end of the file sets only the eof and fail bits, so bad() singles out real read
// errors. An empty file reads successfully.
bool readFile(const char* path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

int runJpegDecode(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pivolta-tool jpeg-decode IN OUT\n");
        return 2;
    }
    std::vector<uint8_t> input;
    if (!readFile(argv[1], input)) {
        std::fprintf(stderr, "jpeg-decode: cannot read '%s'\n", argv[1]);
        return 1;
    }
    MemorySource source(input.data(), int64_t(input.size()));
    JpegDecoder decoder;
    if (decoder.begin(&source) != 0) {
        // Decoder errors go to stdout as a result of the command, while usage and file errors go
        // to stderr.
        std::printf("error %d\n", decoder.error());
        return 1;
    }
    const bool grey = decoder.components() == 1;
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t(decoder.width()) * size_t(decoder.height()) * (grey ? 1 : 3));
    const uint8_t* line = nullptr;
    int lineBytes = 0;
    int status;
    // Status 0 means a line was delivered, a negative value is an error, and a positive one ends
    // the picture normally.
    while ((status = decoder.decodeLine(line, lineBytes)) == 0) {
        if (grey) {
            pixels.insert(pixels.end(), line, line + lineBytes);
        } else {
            // Colour lines hold four bytes per pixel and PPM wants three, so the fourth is
            // dropped: 8 bytes in become 6 out.
            for (int x = 0; x + 3 < lineBytes; x += 4) pixels.insert(pixels.end(), line + x, line + x + 3);
        }
    }
    if (status < 0) {
        std::printf("error %d\n", decoder.error());
        return 1;
    }
    // Opened only after the whole picture has decoded, so a damaged JPEG does not wipe an existing
    // OUT.
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
        std::fprintf(stderr, "jpeg-decode: cannot write '%s'\n", argv[2]);
        return 1;
    }
    std::fprintf(out, "%s\n%d %d\n255\n", grey ? "P5" : "P6", decoder.width(), decoder.height());
    const bool written = std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
    // fclose stands first so that it runs even after a short write; it can also report buffered
    // data that failed to reach the disk.
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "jpeg-decode: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}

const tool::ToolCommandRegistration registration{{"jpeg-decode", "IN OUT", &runJpegDecode}};

}  // namespace
