/*
 * Opens a regular file and gives its bytes either as a private mapping or, when mapping fails, as
 * a heap copy. open() tries map() first and readWhole() second, and the destructor undoes
 * whichever took hold. The descriptor outlives open() only beside a mapping, so fd_ also tells
 * readAt() where to take its bytes from.
 */
#include "platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <utility>

namespace {

// Closes the descriptor on every way out unless a mapping keeps it.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Hands the descriptor over and leaves -1, so the destructor does not close it.
    int release() { return std::exchange(fd, -1); }
};

std::size_t pageSize() {
    const long page = ::sysconf(_SC_PAGESIZE);
    return page > 0 ? std::size_t(page) : 4096;
}

}  // namespace

std::shared_ptr<MappedFile> MappedFile::open(const std::filesystem::path& path) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return nullptr;
    struct stat info {};
    // A folder opens, and its length is whatever its file system says.
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return nullptr;
    std::shared_ptr<MappedFile> result(new (std::nothrow) MappedFile());
    if (!result) return nullptr;
    const std::size_t length = std::size_t(info.st_size);
    // mmap refuses a length of zero, so an empty file returns here with data() null and size() 0.
    if (length == 0) return result;  // nothing to map; an empty file is still a file
    if (result->map(file.fd, length)) {
        result->fd_ = file.release();
        return result;
    }
    // A failed map() has set no members, so the object is still blank for this second try.
    if (result->readWhole(file.fd, length)) return result;
    return nullptr;
}

bool MappedFile::map(int fd, std::size_t length) {
    void* at = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED) return false;
    const std::size_t page = pageSize();
    data_ = static_cast<uint8_t*>(at);
    size_ = length;
    // Rounded up to whole pages: 5000 bytes with 4096-byte pages make 8192 readable.
    readable_ = (length + page - 1) / page * page;
    mapped_ = true;
    return true;
}

bool MappedFile::readWhole(int fd, std::size_t length) {
    owned_.reset(new (std::nothrow) uint8_t[length]);
    if (!owned_) return false;
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd, owned_.get() + done, length - done, off_t(done));
        // Zero means the file ended before the length fstat gave; going on would loop for ever.
        if (got <= 0) return false;
        done += std::size_t(got);
    }
    data_ = owned_.get();
    size_ = readable_ = length;
    return true;
}

bool MappedFile::readAt(std::size_t offset, uint8_t* out, std::size_t count) const {
    // Subtracting after the first test cannot wrap, whereas offset + count could.
    if (offset > size_ || count > size_ - offset) return false;
    if (fd_ < 0) {
        std::memcpy(out, data_ + offset, count);
        return true;
    }
    std::size_t done = 0;
    while (done < count) {
        // pread leaves the descriptor's file position alone, so calls do not depend on each other.
        const ssize_t got = ::pread(fd_, out + done, count - done, off_t(offset + done));
        if (got <= 0) return false;
        done += std::size_t(got);
    }
    return true;
}

MappedFile::~MappedFile() {
    if (mapped_) ::munmap(data_, size_);
    if (fd_ >= 0) ::close(fd_);
}
