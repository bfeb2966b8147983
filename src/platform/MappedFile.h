#pragma once
// A data file's bytes in memory without reading them all: the file is mapped
// copy-on-write, so only the pages the game draws from or plays are read from
// disk and held, and writing into them never reaches the file. The bitmap
// store's pictures and the sound effects' samples point straight into it. A
// file that cannot be mapped (a file system without mapping) is read whole
// instead, so the caller never needs to know which it got.
//
// Known limit of any mapping: a file cut short by another program while the
// game runs makes a read past its new end fault. The game's data folder is
// its own and is not rewritten while it plays.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

class MappedFile {
public:
    // Null when the path is no regular file or cannot be opened or read.
    static std::shared_ptr<MappedFile> open(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }  // the file's length
    std::span<const uint8_t> bytes() const { return {data_, size_}; }
    // Bytes from data() that may be read: a mapping reaches to the end of its
    // last page (zeros past the file's end), bytes read whole only to the length.
    std::size_t readable() const { return readable_; }
    bool isMapped() const { return mapped_; }
    // Copies count bytes at offset into out by reading the file, not the
    // mapping: a loader that needs a few bytes here and there (the store's
    // record headers) then leaves the pages around them out of memory. False
    // when they are not all in the file.
    bool readAt(std::size_t offset, uint8_t* out, std::size_t count) const;

private:
    MappedFile() = default;
    bool map(int fd, std::size_t length);
    bool readWhole(int fd, std::size_t length);

    uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t readable_ = 0;
    bool mapped_ = false;
    int fd_ = -1;  // kept open while mapped, for readAt
    std::unique_ptr<uint8_t[]> owned_;  // when read whole
};
