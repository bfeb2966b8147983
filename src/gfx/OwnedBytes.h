#pragma once
// Pixel memory that reads as zeros without a pass over the bytes (see
// gfx/ZeroedPages.h for where it comes from), or, for bytes the caller
// writes at once, plain malloc'd memory. Null when the memory cannot be had,
// never an exception.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "gfx/ZeroedPages.h"

struct FreeBytes {
    std::size_t zeroedSize = 0;  // the size asked of zeroedBytes; 0 for malloc'd bytes
    bool fromMalloc = true;
    void operator()(uint8_t* bytes) const noexcept {
        if (fromMalloc)
            std::free(bytes);
        else
            zeroed::release(bytes, zeroedSize);
    }
};
using OwnedBytes = std::unique_ptr<uint8_t[], FreeBytes>;

inline OwnedBytes zeroedBytes(std::size_t size) {
    return OwnedBytes(zeroed::allocate(size), FreeBytes{size, false});
}

// For bytes the caller writes at once.
inline OwnedBytes unsetBytes(std::size_t size) {
    return OwnedBytes(static_cast<uint8_t*>(std::malloc(size == 0 ? 1 : size)));
}
