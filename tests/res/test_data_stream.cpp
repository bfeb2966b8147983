/*
 * Checks the way from a stored photo file to plain bytes: the key that scrambles them, the cache
 * that loads whole files into a limited number of places, and the stream that hands the bytes out
 * piece by piece. The tests write a file into a temporary folder, scrambled where the stream is to
 * read it, and the stream loads it through its cache and unscrambles it while reading. The cache
 * itself returns the bytes as stored. A stream needs a successful open before read gives anything;
 * without one it reports its end at once.
 */
#include "res/DataCache.h"
#include "res/DataStream.h"
#include "res/PhotoKey.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <numeric>
#include <random>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              (std::string("pivolta_data_") + info->test_suite_name() + "_" + info->name());
        // A run that was broken off may have left its folder behind, and old files in it would
        // make a file that should be missing exist.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void writeFile(uint32_t number, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(dir / DataCache::fileName(number), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Stores plain bytes in scrambled form, for tests that read through DataStream. Tests of the
    // cache alone use writeFile, since no unscrambling happens there.
    void writePhoto(uint32_t number, const std::vector<uint8_t>& plain) const {
        std::vector<uint8_t> stored(plain.size());
        scramblePhoto(plain.data(), stored.data(), plain.size());
        writeFile(number, stored);
    }

    fs::path dir;
};

// The same length and seed give the same bytes again, so a test can rebuild the expected contents
// instead of keeping them.
std::vector<uint8_t> randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> bytes(n);
    for (auto& b : bytes) b = uint8_t(rng());
    return bytes;
}

// The first key is worked out from the stored byte itself. Unless the 256 stored values lead to
// 256 different plain ones, some first byte could not be stored at all.
TEST(PhotoKey, EveryFirstPlainByteHasExactlyOneStoredForm) {
    std::set<int> plains;
    for (int stored = 0; stored < 256; ++stored) plains.insert(stored ^ photoStartKey(uint8_t(stored)));
    EXPECT_EQ(plains.size(), 256u);
}

// 256 different keys and a return to 0 mean that the steps form one single cycle, so the full
// length holds from whichever key a file starts with.
TEST(PhotoKey, StepRunsThroughAll256KeysBeforeRepeating) {
    std::set<int> seen;
    uint8_t key = 0;
    for (int i = 0; i < 256; ++i) {
        seen.insert(key);
        key = photoNextKey(key);
    }
    EXPECT_EQ(seen.size(), 256u);
    EXPECT_EQ(key, 0);
}

TEST(PhotoKey, ScrambleRoundTripsAndActuallyChangesTheBytes) {
    for (size_t size : {size_t(1), size_t(2), size_t(1000)}) {
        const auto plain = randomBytes(size, unsigned(size));
        std::vector<uint8_t> stored(size), back(size);
        scramblePhoto(plain.data(), stored.data(), size);
        unscramblePhoto(stored.data(), back.data(), size);
        EXPECT_EQ(back, plain) << size;
        // By chance about 1000 / 256, or 4 bytes, stay the same, well under the limit of 50. With
        // one or two bytes a single chance match would already be too large a share.
        if (size > 100) {
            size_t same = 0;
            for (size_t i = 0; i < size; ++i) same += stored[i] == plain[i];
            EXPECT_LT(same, size / 20);
        }
    }
}

TEST_F(DataFiles, PiecewiseReadsGiveTheSameBytesAsOneRead) {
    const std::vector<uint8_t> plain{0xFF, 0xD8, 1, 2, 3, 4, 5, 6, 7, 0xFF};
    writePhoto(4, plain);
    DataStream stream(10, dir);

    stream.open(4);
    std::array<uint8_t, 16> whole{};
    int end = 0;
    ASSERT_EQ(stream.read(whole.data(), 16, end), 10);
    EXPECT_EQ(end, 1);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), whole.begin()));

    stream.open(4);  // reopening the open number reloads it from the start
    std::vector<uint8_t> pieces;
    // Ten bytes in pieces of three: after the third read one byte is left, so end stays 0 until
    // the fourth read returns that byte.
    const int expected[] = {3, 3, 3, 1};
    for (int i = 0; i < 4; ++i) {
        uint8_t part[3];
        const int n = stream.read(part, 3, end);
        EXPECT_EQ(n, expected[i]);
        EXPECT_EQ(end, i == 3 ? 1 : 0);
        pieces.insert(pieces.end(), part, part + n);
    }
    EXPECT_EQ(pieces, plain);
    // Reading on after the end is allowed and gives 0 bytes with end set again.
    EXPECT_EQ(stream.read(whole.data(), 16, end), 0);
    EXPECT_EQ(end, 1);
}

// open reports a missing file through currentNumber and not through a return value; a reader that
// does not ask sees an empty file.
TEST_F(DataFiles, MissingFileLeavesAnEmptyStream) {
    DataStream stream(10, dir);
    stream.open(7);
    EXPECT_EQ(stream.currentNumber(), -1);
    uint8_t buffer[8];
    int end = 0;
    EXPECT_EQ(stream.read(buffer, 8, end), 0);
    EXPECT_EQ(end, 1);
}

TEST_F(DataFiles, CloseForgetsTheBytesItFreed) {
    writePhoto(1, randomBytes(100, 1));
    DataStream stream(10, dir);
    stream.open(1);
    uint8_t buffer[10];
    int end = 0;
    ASSERT_EQ(stream.read(buffer, 10, end), 10);
    // 90 of the 100 bytes are still unread here. If the stream kept its position and length after
    // close, the next read would copy from memory already freed.
    stream.close();
    EXPECT_FALSE(stream.cache().isLoaded(1));
    EXPECT_EQ(stream.read(buffer, 10, end), 0);
    EXPECT_EQ(end, 1);
}

TEST_F(DataFiles, CacheRefusesDoubleLoadsAndOverflow) {
    // Eleven files for ten places, with lengths of 5 to 15 bytes, so that the size reported tells
    // which file was loaded.
    for (uint32_t n = 0; n < 11; ++n) writeFile(n, randomBytes(5 + n, n));
    DataCache cache(10, dir);
    int32_t size = -1;
    for (uint32_t n = 0; n < 10; ++n) {
        ASSERT_NE(cache.load(n, size), nullptr) << n;
        EXPECT_EQ(size, int32_t(5 + n));
    }
    EXPECT_EQ(cache.load(10, size), nullptr);
    EXPECT_EQ(cache.load(3, size), nullptr);

    cache.unload(2);  // the last entry moves into the freed place
    EXPECT_FALSE(cache.isLoaded(2));
    EXPECT_TRUE(cache.isLoaded(9));
    EXPECT_EQ(cache.count(), 9u);
    // Unloading a number that is not loaded changes nothing; in particular it must not take out
    // the entry that moved into the freed place.
    cache.unload(2);
    EXPECT_EQ(cache.count(), 9u);

    // The number refused while the cache was full is accepted now that a place is free. Its bytes
    // are compared before unloadAll, which ends the pointer's use.
    const uint8_t* data = cache.load(10, size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(data, data + size), randomBytes(15, 10));
    cache.unloadAll();
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_FALSE(cache.isLoaded(10));
}

TEST_F(DataFiles, UnreadablePathIsNotLoaded) {
    fs::create_directories(dir / DataCache::fileName(3));  // a folder where the file should be
    DataCache cache(2, dir);
    int32_t size = -1;
    EXPECT_EQ(cache.load(3, size), nullptr);
    // A failed load must not use up a place, or repeated failures would fill the cache.
    EXPECT_EQ(cache.count(), 0u);
}

}  // namespace
