/*
 * Reads the fixed-offset WAV header and cuts the samples out of the file image. parseWavHeader
 * does the size checks that its reads rely on, and bufferSamples uses the resulting length to
 * return either a view of the file or a padded copy.
 */
#include "audio/WavFile.h"

#include <algorithm>

namespace {

// Little-endian: bytes 0x44 0xAC give 0xAC44, or 44100. The caller guarantees that the bytes
// exist.
std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

}  // namespace

std::optional<WavHeader> parseWavHeader(std::span<const std::uint8_t> file) {
    if (file.size() < kWavHeaderSize) return std::nullopt;
    WavHeader header;
    header.format.formatTag = readU16(file, 20);
    header.format.channels = readU16(file, 22);
    header.format.sampleRate = readU32(file, 24);
    header.format.byteRate = readU32(file, 28);
    header.format.blockAlign = readU16(file, 32);
    header.format.bitsPerSample = readU16(file, 34);
    header.dataLength = readU32(file, 40);
    // Compared with the whole file, header included, so up to 44 bytes may be lacking: a 1000-byte
    // file promising 980 passes, holds 956, and bufferSamples adds 24.
    if (header.dataLength > file.size()) return std::nullopt;
    return header;
}

std::span<const std::uint8_t> bufferSamples(std::span<const std::uint8_t> file, const WavHeader& header,
                                            std::vector<std::uint8_t>& padded) {
    const std::span<const std::uint8_t> held =
        file.size() > kWavHeaderSize
            ? file.subspan(kWavHeaderSize, std::min<std::size_t>(header.dataLength, file.size() - kWavHeaderSize))
            : std::span<const std::uint8_t>{};
    if (held.size() == header.dataLength) return held;
    // The samples the file holds, then silence for what a cut file lacks:
    // each byte is written once.
    const std::uint8_t silence = header.format.bitsPerSample == 8 ? 128 : 0;
    // Reserving the final length first keeps resize from reallocating and copying the samples
    // again.
    padded.reserve(header.dataLength);
    padded.assign(held.begin(), held.end());
    padded.resize(header.dataLength, silence);
    return padded;
}
