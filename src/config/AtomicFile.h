#pragma once
// Replaces a file so that a crash or a full disk at any moment leaves either
// the old file or the new one, never a torn mix: the bytes go to NAME.tmp,
// are flushed to the disk, and only then is NAME.tmp renamed over NAME. A file
// that already holds exactly the bytes is left as it is.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <sys/types.h>

// The system calls that can fail part-way; tests swap in failing ones.
struct FileWriteOps {
    ssize_t (*write)(int fd, const void* data, size_t length);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
};

const FileWriteOps& systemFileWriteOps();

// False when any step failed; the old file is then untouched and the
// temporary file removed.
bool writeFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                         const FileWriteOps& ops = systemFileWriteOps());
