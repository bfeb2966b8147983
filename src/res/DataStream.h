#pragma once
// One numbered photo file read as a plain JPEG stream: the file is loaded
// whole through its own DataCache and descrambled as the decoder pulls bytes.
#include "res/ByteSource.h"
#include "res/DataCache.h"

#include <cstdint>
#include <filesystem>
#include <memory>

class DataStream : public ByteSource {
public:
    explicit DataStream(int16_t cacheCapacity, std::filesystem::path folder = {});
    ~DataStream() override;

    // Loads file `number` (closing whatever was open). A file that cannot be
    // loaded leaves the stream empty, so a decoder reading it finds no JPEG data.
    void open(int16_t number);
    void close();
    int read(uint8_t* buffer, int maxBytes, int& endReached) override;

    int16_t currentNumber() const { return currentNumber_; }
    int32_t size() const { return size_; }
    int32_t position() const { return position_; }
    DataCache& cache() { return *cache_; }

private:
    std::unique_ptr<DataCache> cache_;
    const uint8_t* data_ = nullptr;
    int32_t size_ = 0;
    int32_t position_ = 0;
    int16_t currentNumber_ = -1;
    uint8_t key_ = 0;
};
