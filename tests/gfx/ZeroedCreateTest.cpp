// A new surface or pixel buffer must read as zeros, and getting there must
// not cost a write over every byte: at start-up the game makes some megabytes
// of them (back buffer, canvas, pictures' masks), and writing each zero
// pages in memory the game may never draw on. Counting the process's minor
// page faults around a large create shows whether its pages were touched.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unistd.h>

#include "gfx/PixelBuffer.h"
#include "gfx/Surface.h"

namespace {

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

bool allZero(const uint8_t* bytes, std::size_t size) {
    return std::all_of(bytes, bytes + size, [](uint8_t b) { return b == 0; });
}

struct ZeroedCreate {
    const char* what;
    std::size_t bytes;
    // Makes the object, answers its bytes (null when it failed) and keeps it alive.
    std::function<const uint8_t*(std::shared_ptr<void>& keep)> create;
};

TEST(ZeroedCreate, LargeBuffersStartZeroWithoutTheirPagesWritten) {
    constexpr int side = 2048;  // 12 MB of 24-bit pixels
    const std::size_t surfaceBytes = std::size_t(Surface::pitchFor(side)) * (side + 1);
    const ZeroedCreate cases[] = {
        {"Surface::create", surfaceBytes,
         [](std::shared_ptr<void>& keep) -> const uint8_t* {
             std::shared_ptr<Surface> surface = Surface::create(side, side);
             keep = surface;
             return surface ? surface->bits() : nullptr;
         }},
        {"PixelBuffer::create", std::size_t(12) << 20,
         [](std::shared_ptr<void>& keep) -> const uint8_t* {
             auto buffer = PixelBuffer::create(std::size_t(12) << 20);
             keep = buffer;
             return buffer ? buffer->data() : nullptr;
         }},
    };
    const long pages = long(std::size_t(12) << 20) / sysconf(_SC_PAGESIZE);
    for (const auto& c : cases) {
        std::shared_ptr<void> keep;
        const long before = minorFaults();
        const uint8_t* bytes = c.create(keep);
        const long faults = minorFaults() - before;
        ASSERT_NE(bytes, nullptr) << c.what;
        // Some faults come from the allocator's own bookkeeping (and a
        // sanitizer's shadow memory), never one per page.
        EXPECT_LT(faults, pages / 4) << c.what << " touched " << faults << " of " << pages << " pages";
        EXPECT_TRUE(allZero(bytes, c.bytes)) << c.what;
    }
}

// A buffer reused from freed memory must be zero as well, not hold the
// previous owner's pixels.
TEST(ZeroedCreate, SmallBuffersMadeAfterOthersWereFreedAreZero) {
    for (int round = 0; round < 2; ++round) {
        auto surface = Surface::create(20, 10);
        ASSERT_NE(surface->bits(), nullptr);
        EXPECT_TRUE(allZero(surface->bits(), std::size_t(surface->pitch()) * 11)) << "round " << round;
        surface->lock();
        surface->fill(0xFFFFFF);
        surface->unlock();
        auto buffer = PixelBuffer::create(600);
        ASSERT_NE(buffer, nullptr);
        EXPECT_TRUE(allZero(buffer->data(), 600)) << "round " << round;
        std::fill(buffer->data(), buffer->data() + 600, uint8_t(0xAB));
    }
}

}  // namespace
