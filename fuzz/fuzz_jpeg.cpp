// Feeds arbitrary bytes to the JPEG decoder and pulls every line it offers,
// reading each byte of each line so a short line buffer shows up under ASan.
// A second pass reads the same bytes as a stored photo file image would be
// read (descrambled), which reaches the decoder with very different headers.
#include "res/ByteSource.h"
#include "res/JpegDecoder.h"
#include "res/PhotoKey.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Huge pictures decode the same code paths as small ones, only slower.
constexpr int MaxLines = 256;

unsigned decodeAll(JpegDecoder& decoder, const uint8_t* data, size_t size) {
    MemorySource source(data, int64_t(size));
    unsigned sum = 0;
    if (decoder.begin(&source) != 0) return unsigned(decoder.error());
    const uint8_t* line = nullptr;
    int lineBytes = 0;
    for (int lines = 0; lines < MaxLines && decoder.decodeLine(line, lineBytes) == 0; ++lines)
        for (int i = 0; i < lineBytes; ++i) sum += line[i];
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static JpegDecoder decoder;  // reused, as the game reuses its one decoder
    volatile unsigned sink = decodeAll(decoder, data, size);
    std::vector<uint8_t> plain(size);
    unscramblePhoto(data, plain.data(), size);
    sink = sink + decodeAll(decoder, plain.data(), plain.size());
    (void)sink;
    return 0;
}
