#include "config/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    bool close() {
        if (fd_ < 0) return true;
        int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

bool writeAll(const FileWriteOps& ops, int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ops.write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += size_t(written);
    }
    return true;
}

// The rename itself is only durable once the folder's entry is on disk.
void syncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

// True when target is a file of exactly these bytes. Quitting saves every
// file whether or not the player changed anything, and each write costs two
// flushes to the disk; an identical file is already as safe as a new one.
bool holdsBytes(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
    FileDescriptor file(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) return false;
    uint8_t chunk[4096];
    size_t done = 0;
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return done == bytes.size();
        if (done + size_t(got) > bytes.size() || std::memcmp(chunk, bytes.data() + done, size_t(got)) != 0)
            return false;
        done += size_t(got);
    }
}

}  // namespace

const FileWriteOps& systemFileWriteOps() {
    static const FileWriteOps ops{&::write, &::fsync, &std::rename};
    return ops;
}

bool writeFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                         const FileWriteOps& ops) {
    if (holdsBytes(target, bytes)) return true;
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.valid()) return false;
    bool written = writeAll(ops, file.get(), bytes) && ops.fsync(file.get()) == 0;
    written = file.close() && written;
    if (!written || ops.rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}
