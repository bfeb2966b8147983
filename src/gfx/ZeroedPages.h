#pragma once
// Zeroed memory for pixels, and how it is given back. Blocks of a megabyte
// and more (the back buffer, the headless frame, large canvases) are mapped
// straight from the kernel on a 2 MiB boundary and marked for huge pages:
// such a block is brought in by one page fault per 2 MiB instead of one per
// 4 KiB the first time it is drawn on, and on machines where a fault is
// dear those faults were most of the headless start-up. Where the kernel
// gives no huge pages the mapping behaves as calloc's would. Smaller blocks
// come from calloc. Either way nothing writes the zeros: fresh pages are
// zero already.
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace zeroed {

inline constexpr std::size_t kHugePage = std::size_t(2) << 20;
inline constexpr std::size_t kMappedFrom = std::size_t(1) << 20;

// The length mapped for a block of `size` bytes, 0 when it comes from calloc.
inline std::size_t mappedLength(std::size_t size) {
    if (size < kMappedFrom) return 0;
    if (size > SIZE_MAX - 2 * kHugePage) return SIZE_MAX;  // never satisfiable: allocate() fails
    return (size + kHugePage - 1) / kHugePage * kHugePage;
}

// Null when the memory cannot be had. Give it back with release(bytes, size).
inline uint8_t* allocate(std::size_t size) {
    const std::size_t length = mappedLength(size);
    if (length == 0) return static_cast<uint8_t*>(std::calloc(size == 0 ? 1 : size, 1));
    if (length == SIZE_MAX) return nullptr;
    // Map a huge page more than needed, then cut the ends off so the block
    // starts on a 2 MiB boundary.
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(std::uintptr_t(kHugePage) - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const std::size_t tail = kHugePage - (aligned - start);
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + length), tail);
    auto* bytes = reinterpret_cast<uint8_t*>(aligned);
    madvise(bytes, length, MADV_HUGEPAGE);  // a hint: without huge pages the block is still good
    return bytes;
}

inline void release(uint8_t* bytes, std::size_t size) noexcept {
    if (bytes == nullptr) return;
    const std::size_t length = mappedLength(size);
    if (length == 0)
        std::free(bytes);
    else
        munmap(bytes, length);
}

}  // namespace zeroed
