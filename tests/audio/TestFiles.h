/*
 * Gives audio tests real files on disk whose contents are built byte by byte in memory. A test
 * makes an image with makeWav, may damage it by resizing or by patching a field with putU16, and
 * stores it through a TempFolder, whose files last as long as that object.
 */
#pragma once
// A fresh temporary folder per test, and small WAV images for it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        // The random suffix keeps tests that run at the same time out of each other's folders.
        path_ = std::filesystem::temp_directory_path() / ("pivolta-audio-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The overload with an error code is used so that a failed removal doesn't throw out of
        // the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // Opening truncates an existing file, and the stream closes on return, so the bytes are
        // there for a reader straight after the call.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string name(const std::string& relative) const { return (path_ / relative).string(); }

private:
    std::filesystem::path path_;
};

// Stores the low 16 bits with the low byte first, as WAV fields need: 22050 is 0x5622 and becomes
// 22 56. Both bytes must already exist in the vector, as nothing is grown here.
inline void putU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void putU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    putU16(out, at, value & 0xFFFF);
    putU16(out, at + 2, value >> 16);
}

// A canonical mono PCM WAV; `lengthField` overrides the stored sample length.
inline std::vector<std::uint8_t> makeWav(const std::vector<std::uint8_t>& samples, std::uint16_t bits = 16,
                                         std::int64_t lengthField = -1) {
    std::vector<std::uint8_t> out(44);
    const std::uint32_t rate = 22050;
    const std::uint16_t align = bits / 8;
    const char* tags[] = {"RIFF", "WAVE", "fmt ", "data"};
    const std::size_t tagAt[] = {0, 8, 12, 36};
    for (int i = 0; i < 4; ++i) std::copy(tags[i], tags[i] + 4, out.begin() + static_cast<std::ptrdiff_t>(tagAt[i]));
    // The RIFF size leaves out the first 8 bytes of the file, so 2 sample bytes give 38. It
    // follows the real samples even when lengthField states another length.
    putU32(out, 4, static_cast<std::uint32_t>(36 + samples.size()));
    putU32(out, 16, 16);
    putU16(out, 20, 1);
    putU16(out, 22, 1);
    putU32(out, 24, rate);
    putU32(out, 28, rate * align);
    putU16(out, 32, align);
    putU16(out, 34, bits);
    // A negative lengthField means the true length, so 0 can still be stored as a deliberate
    // value.
    putU32(out, 40, lengthField >= 0 ? static_cast<std::uint32_t>(lengthField) : static_cast<std::uint32_t>(samples.size()));
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}
