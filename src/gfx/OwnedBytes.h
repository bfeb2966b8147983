#pragma once
// Pixel memory from the C allocator. A new surface or buffer must read as
// zeros, and calloc gives that without a pass over the bytes: a block this
// large comes as fresh pages the kernel has zeroed, which are only brought in
// when first drawn on (as platform/ZeroedAllocator.h does for the headless
// frame). Null when the memory cannot be had, never an exception.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

struct FreeBytes {
    void operator()(uint8_t* bytes) const noexcept { std::free(bytes); }
};
using OwnedBytes = std::unique_ptr<uint8_t[], FreeBytes>;

inline OwnedBytes zeroedBytes(std::size_t size) {
    return OwnedBytes(static_cast<uint8_t*>(std::calloc(size == 0 ? 1 : size, 1)));
}

// For bytes the caller writes at once.
inline OwnedBytes unsetBytes(std::size_t size) {
    return OwnedBytes(static_cast<uint8_t*>(std::malloc(size == 0 ? 1 : size)));
}
