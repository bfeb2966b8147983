#pragma once
// An allocator for large byte buffers that must start out zero: the memory
// comes from gfx/ZeroedPages.h (fresh pages the kernel has zeroed already,
// on huge pages for a frame-sized buffer), and value-initialising an element
// writes nothing. A vector<uint8_t, ZeroedAllocator<uint8_t>>(n) is then all zeros
// without a pass over it, and its pages are only brought in when first
// written, not at start-up.
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "gfx/ZeroedPages.h"

namespace platform {

template <typename T>
struct ZeroedAllocator {
    static_assert(std::is_trivial_v<T>, "only for plain bytes and numbers, whose zero is all zero bits");
    using value_type = T;

    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        uint8_t* memory = zeroed::allocate(count * sizeof(T));
        if (!memory) throw std::bad_alloc();
        return reinterpret_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t count) noexcept {
        zeroed::release(reinterpret_cast<uint8_t*>(memory), count * sizeof(T));
    }

    // Value-initialisation: calloc's memory is zero already.
    template <typename U>
    void construct(U*) noexcept {}
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const ZeroedAllocator<U>&) const noexcept { return true; }
};

}  // namespace platform
