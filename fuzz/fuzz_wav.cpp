// Feeds arbitrary bytes to the sound-effect reader as a WAV file. A header
// that passes must give a buffer of exactly the length it promised, padded
// with silence where the file ends early, and every byte of it is read so a
// short copy shows up under ASan.
#include "audio/WavFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    const auto header = parseWavHeader(file);
    if (!header) return 0;
    if (header->dataLength > size) std::abort();  // the reader promised no more than the file holds
    std::vector<uint8_t> padded;
    const std::span<const uint8_t> samples = bufferSamples(file, *header, padded);
    if (samples.size() != header->dataLength) std::abort();
    unsigned sum = 0;
    for (uint8_t sample : samples) sum += sample;
    return sum == 0xFFFFFFFFu ? 1 : 0;  // keeps the reads
}
