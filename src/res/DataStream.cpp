/*
 * Serves one scrambled photo file from memory, undoing the XOR as bytes are copied out. open
 * derives the starting key from the file's first byte and read advances it once per byte, so bytes
 * must be taken in order and rereading needs another open.
 */
#include "res/DataStream.h"

#include "res/PhotoKey.h"

#include <algorithm>

DataStream::DataStream(int16_t cacheCapacity, std::filesystem::path folder)
    : cache_(std::make_unique<DataCache>(uint32_t(std::max<int16_t>(cacheCapacity, 0)), std::move(folder))) {}

DataStream::~DataStream() { close(); }

void DataStream::open(int16_t number) {
    close();
    data_ = nullptr;
    size_ = 0;
    position_ = 0;
    if (number < 0) return;
    int32_t size = 0;
    data_ = cache_->load(uint32_t(number), size);
    if (!data_) return;
    size_ = size;
    key_ = size_ > 0 ? photoStartKey(data_[0]) : 0;
    // Set only after a successful load, so closing after a failed open finds nothing to unload.
    currentNumber_ = number;
}

void DataStream::close() {
    if (currentNumber_ == -1) return;
    if (cache_->isLoaded(uint32_t(currentNumber_))) cache_->unload(uint32_t(currentNumber_));
    currentNumber_ = -1;
    // The bytes went with the cache entry; never hand out a dangling pointer.
    data_ = nullptr;
    size_ = 0;
    position_ = 0;
}

int DataStream::read(uint8_t* buffer, int maxBytes, int& endReached) {
    const int n = std::max(0, std::min(maxBytes, size_ - position_));
    for (int i = 0; i < n; ++i) {
        buffer[i] = data_[position_ + i] ^ key_;
        key_ = photoNextKey(key_);
    }
    position_ += n;
    endReached = position_ >= size_ ? 1 : 0;
    return n;
}
