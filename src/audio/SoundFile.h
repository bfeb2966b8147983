#pragma once
// A sound effect's file in memory without reading it: the file is mapped
// read-only, so start-up reads only the header of each effect, and the
// samples' pages come in when an output device copies them or the fallback
// plays them. A file that cannot be mapped is read whole instead; either way
// the player keeps one copy of the bytes, the file's own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

class SoundFile {
public:
    SoundFile() = default;
    SoundFile(SoundFile&& other) noexcept;
    SoundFile& operator=(SoundFile&& other) noexcept;
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile();

    // Replaces what was held by the named file's bytes. False, holding
    // nothing, when it is no regular file or cannot be read.
    bool open(const std::string& fileName);
    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    void reset() noexcept;
    bool map(int fd, std::size_t length);
    bool readWhole(int fd, std::size_t length);

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::unique_ptr<std::uint8_t[]> owned_;  // when read whole
};
