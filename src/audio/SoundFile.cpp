/*
 * Holds a file's bytes either as a read-only mapping or as a heap copy, behind one pointer and
 * size. open drops the old bytes, checks the file, then tries map and falls back to readWhole. The
 * mapped_ flag tells reset which kind of memory it has to give back.
 */
#include "audio/SoundFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>
#include <utility>

namespace {

struct Descriptor {
    int fd;
    // Closing the descriptor when open returns is fine for a mapped file, because a mapping
    // outlives its descriptor.
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

SoundFile::SoundFile(SoundFile&& other) noexcept { *this = std::move(other); }

SoundFile& SoundFile::operator=(SoundFile&& other) noexcept {
    // Without this check, reset would free the very bytes about to be moved.
    if (this == &other) return *this;
    reset();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, false);
    // Moving the array's owner keeps its address, so the data_ taken over above still points into
    // it.
    owned_ = std::move(other.owned_);
    return *this;
}

SoundFile::~SoundFile() { reset(); }

void SoundFile::reset() noexcept {
    if (mapped_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
    owned_.reset();
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

bool SoundFile::open(const std::string& fileName) {
    reset();
    const Descriptor file{::open(fileName.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return false;
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return false;
    const std::size_t length = std::size_t(info.st_size);
    // Has to come before map, since mmap rejects a length of zero.
    if (length == 0) return true;  // an empty file is still a file; its header is what is missing
    return map(file.fd, length) || readWhole(file.fd, length);
}

bool SoundFile::map(int fd, std::size_t length) {
    void* at = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED) return false;
    data_ = static_cast<const std::uint8_t*>(at);
    size_ = length;
    mapped_ = true;
    return true;
}

bool SoundFile::readWhole(int fd, std::size_t length) {
    std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[length]);
    if (!bytes) return false;
    std::size_t done = 0;
    // pread may return less than asked: if 4096 of 10000 bytes arrive, the next call asks for 5904
    // at offset 4096. A zero means the file has become shorter, and nothing is kept.
    while (done < length) {
        const ssize_t got = ::pread(fd, bytes.get() + done, length - done, off_t(done));
        if (got <= 0) return false;
        done += std::size_t(got);
    }
    owned_ = std::move(bytes);
    data_ = owned_.get();
    size_ = length;
    return true;
}
