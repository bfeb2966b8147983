#pragma once
// The table of every record's header beside a bitmap store's data files
// ("bmhd.bin", layout in res/StoreFormat.h). The writer makes it from the
// files it writes; the loader reads it in one go and takes each header from
// it instead of reading it from the data file. The loader believes a table
// only when it is whole (size, magic, checksum), agrees with the index, and
// its records fill each data file it names exactly; whether a data file is
// as long as the table says is checked as the file is opened.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "res/StoreFormat.h"

class RecordTable {
public:
    // Reads the table at path. False, leaving the table empty, when there is
    // none or it cannot be believed for a store with this index.
    bool read(const std::filesystem::path& path, const storeformat::IndexHeader& index);

    bool empty() const { return fileLengths_.empty() && headers_.empty(); }
    void clear();
    uint64_t fileLength(int file) const { return fileLengths_[std::size_t(file)]; }
    storeformat::RecordHeader header(std::size_t record) const {
        return storeformat::decodeRecordHeader(headers_.data() + record * storeformat::kRecordHeaderSize);
    }

    // The table's bytes for data files of these lengths holding records with
    // these headers (10 bytes each, in record order).
    static std::vector<uint8_t> encode(std::span<const uint64_t> fileLengths,
                                       std::span<const uint8_t> headers);

private:
    bool fillsFilesExactly() const;

    std::vector<uint64_t> fileLengths_;
    std::vector<uint8_t> headers_;  // 10 bytes a record
};
