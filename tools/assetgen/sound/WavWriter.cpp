/*
 * Packs samples into a WAV image in memory and writes byte vectors to disk. The two public
 * functions are independent: encodeWav touches no file and writeFile knows nothing of the format,
 * so a caller passes the result of one to the other.
 */
#include "sound/WavWriter.h"

#include <fstream>

namespace assetgen::sound {
namespace {

// Shifts out the lowest byte first, so the host's byte order does not matter: 44100 in 4 bytes
// gives 44 AC 00 00 in hex.
void putLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts what follows this field: 100 samples make 200 data bytes and a value of 236.
    putLE(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLE(out, 16, 4);
    putLE(out, 1, 2);         // integer PCM
    putLE(out, 1, 2);         // mono
    putLE(out, rate, 4);
    putLE(out, rate * 2, 4);  // bytes per second
    putLE(out, 2, 2);         // block alignment
    putLE(out, 16, 2);        // bits per sample
    putTag(out, "data");
    putLE(out, dataBytes, 4);
    for (std::int16_t sample : samples) putLE(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // Errors land in ec instead of being thrown, for instance when a bare file name has no parent;
    // the stream alone decides the result.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace assetgen::sound
