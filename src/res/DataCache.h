#pragma once
// Whole numbered data files ("Data%d.dat") held in memory by number. The
// photo panel keeps at most one open at a time; the cache only refuses
// double loads and overflow so a caller's slip cannot leak or alias memory.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class DataCache {
public:
    // folder: where the numbered files live; empty means the working folder.
    explicit DataCache(uint32_t capacity, std::filesystem::path folder = {});
    ~DataCache();
    DataCache(const DataCache&) = delete;
    DataCache& operator=(const DataCache&) = delete;

    // The file's bytes (followed by one spare byte) and its size, or null when
    // the cache is full, the number is already loaded, or the file cannot be read in full.
    uint8_t* load(uint32_t number, int32_t& outSize);
    bool isLoaded(uint32_t number) const;
    void unload(uint32_t number);
    void unloadAll();

    uint32_t capacity() const { return capacity_; }
    uint32_t count() const { return count_; }
    static std::filesystem::path fileName(uint32_t number);

private:
    struct Entry {
        uint32_t number = 0;
        std::unique_ptr<uint8_t[]> data;
    };
    int find(uint32_t number) const;

    std::vector<Entry> entries_;
    uint32_t capacity_;
    uint32_t count_ = 0;
    std::filesystem::path folder_;
};
