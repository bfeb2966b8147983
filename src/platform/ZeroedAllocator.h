#pragma once
// An allocator for large byte buffers that must start out zero: the memory
// comes from calloc, which for buffers this size hands out fresh pages the
// kernel has zeroed already, and value-initialising an element writes
// nothing. A vector<uint8_t, ZeroedAllocator<uint8_t>>(n) is then all zeros
// without a pass over it, and its pages are only brought in when first
// written, not at start-up.
#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

template <typename T>
struct ZeroedAllocator {
    static_assert(std::is_trivial_v<T>, "only for plain bytes and numbers, whose zero is all zero bits");
    using value_type = T;

    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        void* memory = std::calloc(count, sizeof(T));
        if (!memory) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }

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
