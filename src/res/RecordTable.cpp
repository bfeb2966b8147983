#include "res/RecordTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

using namespace storeformat;

namespace {

// The whole of a small file, or nothing: a table larger than any a store of
// 65535 records can have is no table.
bool readSmallFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
              uint64_t(info.st_size) <= tableSize(0xFFFF, 0xFFFF);
    if (ok) {
        bytes.resize(std::size_t(info.st_size));
        std::size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            ok = got > 0;
            if (ok) done += std::size_t(got);
        }
    }
    ::close(fd);
    return ok;
}

}  // namespace

void RecordTable::clear() {
    fileLengths_.clear();
    headers_.clear();
}

bool RecordTable::read(const std::filesystem::path& path, const IndexHeader& index) {
    clear();
    std::vector<uint8_t> bytes;
    if (!readSmallFile(path, bytes) || bytes.size() < kTableHeadSize) return false;
    const uint8_t* p = bytes.data();
    const bool believable = std::equal(kTableMagic.begin(), kTableMagic.end(), p) &&
                            readU16(p + 4) == index.fileCount && readU16(p + 6) == index.recordCount &&
                            bytes.size() == tableSize(index.fileCount, index.recordCount) &&
                            readU32(p + 8) == checksum(p + kTableHeadSize, bytes.size() - kTableHeadSize);
    if (!believable) return false;
    const uint8_t* lengths = p + kTableHeadSize;
    for (int f = 0; f < index.fileCount; ++f) fileLengths_.push_back(readU64(lengths + f * kTableFileLengthSize));
    bytes.erase(bytes.begin(), bytes.begin() + long(kTableHeadSize + std::size_t(index.fileCount) * kTableFileLengthSize));
    headers_ = std::move(bytes);
    if (fillsFilesExactly()) return true;
    clear();
    return false;
}

// Walks the records through the files as the loader would read them: each
// must lie whole inside its file (the pad byte after odd data may be missing
// at a file's end), and together they must end exactly at every file's end.
// A table that passes can never make the loader step outside a data file.
bool RecordTable::fillsFilesExactly() const {
    std::size_t file = 0;
    uint64_t position = 0;
    const std::size_t records = headers_.size() / kRecordHeaderSize;
    for (std::size_t r = 0; r < records; ++r) {
        while (file < fileLengths_.size() && position == fileLengths_[file]) {
            ++file;
            position = 0;
        }
        if (file == fileLengths_.size()) return false;
        const RecordHeader h = header(r);
        const uint64_t size = dataSize(h.type, h.width, h.height);
        const uint64_t remaining = fileLengths_[file] - position;
        if (remaining < kRecordHeaderSize || remaining - kRecordHeaderSize < size) return false;
        const bool padded = (size & 1) && remaining > kRecordHeaderSize + size;
        position += kRecordHeaderSize + size + (padded ? 1 : 0);
    }
    for (; file < fileLengths_.size(); ++file, position = 0)
        if (position != fileLengths_[file]) return false;
    return true;
}

std::vector<uint8_t> RecordTable::encode(std::span<const uint64_t> fileLengths, std::span<const uint8_t> headers) {
    std::vector<uint8_t> out(kTableHeadSize + fileLengths.size() * kTableFileLengthSize);
    std::copy(kTableMagic.begin(), kTableMagic.end(), out.begin());
    writeU16(out.data() + 4, uint16_t(fileLengths.size()));
    writeU16(out.data() + 6, uint16_t(headers.size() / kRecordHeaderSize));
    for (std::size_t f = 0; f < fileLengths.size(); ++f)
        writeU64(out.data() + kTableHeadSize + f * kTableFileLengthSize, fileLengths[f]);
    out.insert(out.end(), headers.begin(), headers.end());
    writeU32(out.data() + 8, checksum(out.data() + kTableHeadSize, out.size() - kTableHeadSize));
    return out;
}
