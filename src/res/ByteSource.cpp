/*
 * Serves a memory block in successive pieces, moving position_ forward until a read at the end
 * answers 0.
 */
#include "res/ByteSource.h"

#include <algorithm>
#include <cstring>

int MemorySource::read(uint8_t* buffer, int maxBytes, int& endReached) {
    const int64_t n = std::clamp<int64_t>(size_ - position_, 0, std::max(maxBytes, 0));
    if (n > 0) std::memcpy(buffer, data_ + position_, size_t(n));
    position_ += n;
    endReached = position_ >= size_ ? 1 : 0;
    return int(n);
}
