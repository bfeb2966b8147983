#include "config/FileBytes.h"

#include <cstdio>
#include <memory>

// Plain stdio: streams would throw on a folder given as the file.
bool readFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return false;
    uint8_t chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    return !std::ferror(in.get());
}
