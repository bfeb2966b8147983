/*
 * Makes shared pixel blocks that borrow the caller's bytes, own zeroed ones, or own ones zeroed
 * only past what the caller will fill.
 */
#include "gfx/PixelBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

std::shared_ptr<PixelBuffer> PixelBuffer::create(std::size_t size, uint8_t* externalData) {
    if (externalData != nullptr) {
        return std::shared_ptr<PixelBuffer>(new (std::nothrow) PixelBuffer(nullptr, externalData, size));
    }
    // Picture sizes come from data files; an absurd size must fail softly
    // rather than throw out of the loader.
    OwnedBytes owned = zeroedBytes(size);
    if (!owned) return nullptr;
    // Taken before the move, since the order of arguments is unspecified and get() could then see
    // an emptied owner.
    uint8_t* data = owned.get();
    return std::shared_ptr<PixelBuffer>(new (std::nothrow) PixelBuffer(std::move(owned), data, size));
}

std::shared_ptr<PixelBuffer> PixelBuffer::createToFill(std::size_t size, std::size_t filledBytes) {
    OwnedBytes owned = unsetBytes(size);
    if (!owned) return nullptr;
    uint8_t* data = owned.get();
    const std::size_t filled = std::min(filledBytes, size);
    // Size 0 still owns one byte, cleared here; size 10 with filledBytes 12 clamps to 10 and
    // clears none.
    std::memset(data + filled, 0, (size == 0 ? 1 : size) - filled);
    return std::shared_ptr<PixelBuffer>(new (std::nothrow) PixelBuffer(std::move(owned), data, size));
}
