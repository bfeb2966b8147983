// Start-up reads every record's header, and the headers lie spread over the
// whole data file: reading them through the file's mapping brought nearly all
// of its pages into the process's memory before a single picture was drawn
// (the kernel maps the pages around each one touched). The process's resident
// pages before and after a load show whether the pictures' pages came in.
#include <cstdio>

#include <unistd.h>

#include "platform/MappedFile.h"
#include "test_bitmap_store_support.h"

using namespace storetest;

namespace {

// Resident pages of this process, file pages mapped in included.
long residentPages() {
    long size = 0, resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return -1;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    return read == 2 ? resident : -1;
}

class StorePages : public StoreFolder {};

TEST_F(StorePages, LoadingLeavesThePicturesPagesUntouched) {
    // Pictures of 96 KB each, so that no two headers share a page or the
    // kernel's fault-around window.
    constexpr int records = 200;
    constexpr int side = 181;  // 181 x 181 x 3 = 98,283 bytes
    const Bytes pixels = pattern(side, side, 3, 5);
    Bytes file;
    for (int r = 0; r < records; ++r) {
        const Bytes record = recordBytes(0, side, side, 0, pixels);
        file.insert(file.end(), record.begin(), record.end());
    }
    writeBytes(dir / "bmst.bin", indexBytes(1, records));
    writeBytes(dir / "bmdt0.bin", file);

    const long filePages = long(file.size()) / sysconf(_SC_PAGESIZE);
    const long before = residentPages();
    auto store = load();
    const long after = residentPages();
    ASSERT_GE(before, 0) << "no /proc/self/statm";
    ASSERT_EQ(store->imageCount(), records);
    EXPECT_TRUE(alerts.empty());
    // The store's own tables take a few pages; the file has thousands.
    EXPECT_LT(after - before, filePages / 10)
        << "loading brought " << after - before << " pages in for a file of " << filePages;
    // The pictures themselves are still there to be drawn.
    const Image* last = store->image(records - 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(Bytes(last->pixels->data(), last->pixels->data() + pixels.size()), pixels);
}

// The headers are read from the file by offset; a read reaching past its end
// (a cut file) must fail, never read what lies beyond.
TEST_F(StorePages, ReadingAtAnOffsetStaysInsideTheFile) {
    writeBytes(dir / "bytes.bin", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    const auto file = MappedFile::open(dir / "bytes.bin");
    ASSERT_TRUE(file);
    struct Case {
        std::size_t offset, count;
        bool readable;
        Bytes expected;
    };
    const Case cases[] = {
        {0, 3, true, {1, 2, 3}},
        {6, 3, true, {7, 8, 9}},
        {9, 0, true, {}},
        {7, 3, false, {}},
        {10, 0, false, {}},
        {std::size_t(-1), 2, false, {}},
    };
    for (const auto& c : cases) {
        Bytes out(c.count, 0xEE);
        EXPECT_EQ(file->readAt(c.offset, out.data(), c.count), c.readable) << "offset " << c.offset;
        if (c.readable) {
            EXPECT_EQ(out, c.expected) << "offset " << c.offset;
        }
    }
}

}  // namespace
