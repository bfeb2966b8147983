#pragma once
#include <cstdint>

// Where the JPEG decoder takes its bytes from. Photos come descrambled from a
// DataStream; tools and tests feed plain memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Places up to maxBytes bytes in buffer and answers how many (0 ... maxBytes),
    // or -1 on a read error. endReached becomes 1 when no byte is left after this call.
    virtual int read(uint8_t* buffer, int maxBytes, int& endReached) = 0;
};

// A ByteSource over bytes the caller keeps alive.
class MemorySource : public ByteSource {
public:
    MemorySource(const uint8_t* data, int64_t size) : data_(data), size_(size) {}
    int read(uint8_t* buffer, int maxBytes, int& endReached) override;

private:
    const uint8_t* data_;
    int64_t size_;
    int64_t position_ = 0;
};
