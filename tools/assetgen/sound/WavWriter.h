#pragma once
// Writes 16-bit mono PCM in the canonical 44-byte-header layout the game reads.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen::sound {

inline constexpr int kEffectRate = 44100;

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate = kEffectRate);
bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace assetgen::sound
