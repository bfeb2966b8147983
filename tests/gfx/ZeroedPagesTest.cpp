// Zeroed pixel memory: every block reads as zeros and can be written end to
// end, large blocks sit on 2 MiB boundaries, and a large block is brought in
// by a handful of page faults instead of one per 4 KiB page when the kernel
// has huge pages to give (the headless start-up paid most of its time in
// those faults).
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/OwnedBytes.h"
#include "gfx/ZeroedPages.h"
#include "platform/ZeroedAllocator.h"

namespace {

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Kilobytes of huge pages backing the mapping that holds `address`.
long anonHugeKb(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    std::string line;
    while (std::getline(smaps, line)) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= at && at < to;
            continue;
        }
        if (inside && line.rfind("AnonHugePages:", 0) == 0) return std::stol(line.substr(14));
    }
    return 0;
}

TEST(ZeroedPages, BlocksOfEverySizeStartZeroAndHoldWhatIsWritten) {
    const std::size_t sizes[] = {0, 1, 4096, (1u << 20) - 1, 1u << 20, 800 * 600 * 3, (2u << 20) + 1, 12u << 20};
    for (std::size_t size : sizes) {
        OwnedBytes bytes = zeroedBytes(size);
        ASSERT_NE(bytes, nullptr) << size;
        const std::size_t usable = std::max<std::size_t>(size, 1);
        EXPECT_TRUE(std::all_of(bytes.get(), bytes.get() + usable, [](uint8_t b) { return b == 0; })) << size;
        std::fill(bytes.get(), bytes.get() + usable, uint8_t(0xA5));
        EXPECT_EQ(bytes[usable - 1], 0xA5) << size;
        // A frame (800 x 600, 24 bits) and anything larger sits on whole huge pages.
        if (size >= std::size_t(800 * 600 * 3)) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes.get()) % (std::size_t(2) << 20), 0u) << size;
        }
    }
}

TEST(ZeroedPages, AnAbsurdSizeFailsSoftly) {
    EXPECT_EQ(zeroedBytes(SIZE_MAX - 1), nullptr);
    EXPECT_EQ(zeroedBytes(std::size_t(1) << 62), nullptr);
    platform::ZeroedAllocator<uint32_t> allocator;
    EXPECT_THROW((void)allocator.allocate(SIZE_MAX / 2), std::bad_alloc);
}

TEST(ZeroedPages, ALargeBlockIsBroughtInByAFewFaults) {
    constexpr std::size_t size = 12u << 20;
    const long pages = long(size) / sysconf(_SC_PAGESIZE);
    for (int allocator = 0; allocator < 2; ++allocator) {
        OwnedBytes owned;
        std::vector<uint8_t, platform::ZeroedAllocator<uint8_t>> frame;
        uint8_t* bytes = nullptr;
        if (allocator == 0) {
            owned = zeroedBytes(size);
            bytes = owned.get();
        } else {
            frame = decltype(frame)(size);
            bytes = frame.data();
        }
        ASSERT_NE(bytes, nullptr);
        const long before = minorFaults();
        for (std::size_t at = 0; at < size; at += 4096) static_cast<volatile uint8_t*>(bytes)[at] = 1;
        const long faults = minorFaults() - before;
        if (anonHugeKb(bytes) == 0) GTEST_SKIP() << "the kernel gave no huge pages here; " << faults << " faults";
        // Some faults are a sanitizer's shadow memory, never one per page.
        EXPECT_LT(faults, pages / 4) << (allocator == 0 ? "zeroedBytes" : "ZeroedAllocator") << ": " << faults
                                     << " faults for " << pages << " pages";
    }
}

}  // namespace
