#pragma once
// Byte and bit input of the JPEG decoder. Once the source is exhausted the
// reader keeps delivering 0xFF 0xD9, so a truncated stream always runs into
// an end-of-image marker instead of off the end of a buffer.
#include "res/ByteSource.h"

#include <cstdint>

namespace jpeg {

class Input {
public:
    void attach(ByteSource* source);
    void detach() { source_ = nullptr; }
    bool readFailed() const { return readFailed_; }

    uint8_t byte() {
        if (position_ == end_) refill();
        return buffer_[position_++];
    }
    uint16_t word() {
        const uint8_t high = byte();
        return uint16_t(high << 8 | byte());
    }

    // Entropy-coded data. Bits stay left-aligned in a 64-bit buffer. When a
    // marker interrupts the data, it is remembered and zero bits follow.
    void resetBits() {
        bits_ = 0;
        bitCount_ = 0;
    }
    void ensureBits(int count) {
        if (bitCount_ < count) fillBits();
    }
    uint32_t peekBits(int count) const { return uint32_t(bits_ >> (64 - count)); }
    void skipBits(int count) {
        bits_ <<= count;
        bitCount_ -= count;
    }
    // The marker met inside entropy-coded data (0 when none), and forgetting it.
    uint8_t pendingMarker() const { return marker_; }
    void clearMarker() { marker_ = 0; }

private:
    void refill();
    void fillBits();

    static constexpr int Capacity = 4096;
    ByteSource* source_ = nullptr;
    bool sourceDone_ = true;
    bool readFailed_ = false;
    bool endPatternHigh_ = true;
    int position_ = 0;
    int end_ = 0;
    uint64_t bits_ = 0;
    int bitCount_ = 0;
    uint8_t marker_ = 0;
    uint8_t buffer_[Capacity + 8] = {};
};

}  // namespace jpeg
