#pragma once
// Effects are read in the canonical 44-byte-header layout and nothing else of
// the file is parsed: the format block at offset 20, the sample length at 40,
// the samples from 44.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/WaveFormat.h"

inline constexpr std::size_t kWavHeaderSize = 44;

struct WavHeader {
    WaveFormat format;
    std::uint32_t dataLength = 0;
};

// None when the header is cut short or promises more samples than the file holds.
std::optional<WavHeader> parseWavHeader(std::span<const std::uint8_t> file);

// The buffer contents: dataLength bytes from offset 44. A file holding them
// all gives its own bytes, uncopied; one that ends early gives a copy made in
// `padded`, with silence (128 for 8-bit samples, 0 otherwise) for the rest.
std::span<const std::uint8_t> bufferSamples(std::span<const std::uint8_t> file, const WavHeader& header,
                                            std::vector<std::uint8_t>& padded);
