/*
 * Keeps numbered data files in memory, each read whole, in a table of fixed capacity. The first
 * count_ entries are the loaded ones, in no fixed order: load appends, unload moves the last entry
 * into the gap, and find searches just that range. The cache owns the blocks, so a pointer from
 * load ends with unload or unloadAll.
 */
#include "res/DataCache.h"

#include <cstdio>
#include <limits>
#include <new>
#include <string>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Reads the whole file into a new block with one spare byte; null on any failure.
std::unique_ptr<uint8_t[]> readWholeFile(const std::filesystem::path& path, int32_t& outSize) {
    FileHandle file{std::fopen(path.c_str(), "rb")};
    if (!file) return nullptr;
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return nullptr;
    const long length = std::ftell(file.get());
    // Strictly below the int32_t maximum, so the length fits outSize and still does with the spare
    // byte added.
    if (length < 0 || length >= std::numeric_limits<int32_t>::max()) return nullptr;
    if (std::fseek(file.get(), 0, SEEK_SET) != 0) return nullptr;
    std::unique_ptr<uint8_t[]> data{new (std::nothrow) uint8_t[size_t(length) + 1]};
    if (!data) return nullptr;
    if (std::fread(data.get(), 1, size_t(length), file.get()) != size_t(length)) return nullptr;
    data[size_t(length)] = 0;
    outSize = int32_t(length);
    return data;
}

}  // namespace

DataCache::DataCache(uint32_t capacity, std::filesystem::path folder)
    : entries_(capacity), capacity_(capacity), folder_(std::move(folder)) {}

DataCache::~DataCache() { unloadAll(); }

std::filesystem::path DataCache::fileName(uint32_t number) {
    return "Data" + std::to_string(number) + ".dat";
}

int DataCache::find(uint32_t number) const {
    for (uint32_t i = 0; i < count_; ++i)
        if (entries_[i].number == number) return int(i);
    return -1;
}

uint8_t* DataCache::load(uint32_t number, int32_t& outSize) {
    // A number already loaded answers null too, not its block.
    if (count_ >= capacity_ || isLoaded(number)) return nullptr;
    int32_t size = 0;
    auto data = readWholeFile(folder_ / fileName(number), size);
    if (!data) return nullptr;
    Entry& entry = entries_[count_++];
    entry.number = number;
    entry.data = std::move(data);
    outSize = size;
    return entry.data.get();
}

bool DataCache::isLoaded(uint32_t number) const { return find(number) >= 0; }

void DataCache::unload(uint32_t number) {
    const int index = find(number);
    if (index < 0) return;
    --count_;
    // With 4, 7, 9 loaded, unloading 4 leaves 9, 7. Only ownership moves, so pointers to the other
    // blocks stay valid.
    entries_[size_t(index)] = std::move(entries_[count_]);
    entries_[count_].data.reset();
}

void DataCache::unloadAll() {
    for (auto& entry : entries_) entry.data.reset();
    count_ = 0;
}
