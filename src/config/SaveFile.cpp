/*
 * Moves fixed-size records between memory and numbered files. Writing scrambles a copy and hands
 * it to the atomic writer; reading fills the caller's memory directly and descrambles it there.
 * Both sides must use the same file number, because the start value is derived from it.
 */
#include "config/SaveFile.h"

#include "config/Scramble.h"

#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

std::string saveFileName(int32_t number) {
    char name[32];
    // Padded to six digits: 1000 gives 001000.bin.
    std::snprintf(name, sizeof name, "%06d.bin", int(number));
    return name;
}

// A different start for every nearby file number, so a record read from the
// wrong file comes out scrambled.
uint8_t saveFileStartValue(int32_t number) { return uint8_t(0xA7u + uint32_t(number) * 29u); }

bool writeSaveFile(const std::filesystem::path& saveFolder, int32_t number, const void* data, size_t length,
                   const FileWriteOps& ops) {
    if (data == nullptr && length > 0) return false;
    // An empty folder means the current directory, which needs no creating.
    if (!saveFolder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(saveFolder, error);
        if (error) return false;
    }
    // The caller's record stays unchanged because only this copy is scrambled.
    std::vector<uint8_t> bytes(length);
    if (length > 0) xorScramble(static_cast<const uint8_t*>(data), bytes.data(), length, saveFileStartValue(number));
    return writeFileAtomically(saveFolder / saveFileName(number), bytes, ops);
}

bool readSaveFile(const std::filesystem::path& saveFolder, int32_t number, void* destination, size_t length) {
    if (destination == nullptr && length > 0) return false;
    const std::filesystem::path file = saveFolder / saveFileName(number);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return false;
    auto* bytes = static_cast<uint8_t*>(destination);
    if (std::fread(bytes, 1, length, in.get()) != length) return false;
    // Runs only after a complete read; the null destination means in place.
    xorScramble(bytes, nullptr, length, saveFileStartValue(number));
    return true;
}
