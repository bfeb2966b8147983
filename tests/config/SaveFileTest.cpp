/*
 * Checks how numbered save files are named, scrambled, written and read back. A write goes to a
 * temporary file, is flushed and then renamed over the old file, so a failure at any of these
 * steps leaves the previous save whole. The three system calls can be swapped through
 * FileWriteOps, which lets the tests make each step fail or count the flushes. A read needs at
 * least as many bytes as the caller asks for.
 */
#include "config/SaveFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <numeric>
#include <vector>

namespace {

std::vector<uint8_t> countingRecord(size_t length) {
    std::vector<uint8_t> record(length);
    // Counts up from 7 and wraps at 256, so index 249 holds 0. Neighbouring bytes differ, which
    // makes shifted or missing bytes visible.
    std::iota(record.begin(), record.end(), uint8_t(7));
    return record;
}

class SaveFiles : public testing::Test {
protected:
    // This subfolder does not exist at first, so the first write has to create it.
    std::filesystem::path saves() const { return folder.path() / "saves"; }
    TempFolder folder;
};

TEST(SaveFileName, HasSixDigits) {
    EXPECT_EQ(saveFileName(0), "000000.bin");
    EXPECT_EQ(saveFileName(1003), "001003.bin");
    EXPECT_EQ(saveFileName(5001), "005001.bin");
}

TEST(SaveFileStart, DiffersBetweenTheGamesFiles) {
    // The start value of the key depends on the file number. Each pair must differ, or one file's
    // bytes could be read under another's number.
    const int32_t numbers[] = {0, 1000, 1001, 1002, 1003, 5000, 5001};
    for (int32_t a : numbers)
        for (int32_t b : numbers)
            if (a != b) {
                EXPECT_NE(saveFileStartValue(a), saveFileStartValue(b)) << a << " " << b;
            }
}

TEST_F(SaveFiles, RoundTripCreatesTheFolderAndScramblesTheBytes) {
    const auto record = countingRecord(300);  // long enough for the key to wrap
    ASSERT_TRUE(writeSaveFile(saves(), 1002, record.data(), record.size()));
    const auto onDisk = TempFolder::readBytesAt(saves() / "001002.bin");
    // Equal sizes mean the file holds the scrambled record alone, with no header.
    ASSERT_EQ(onDisk.size(), record.size());
    EXPECT_NE(onDisk, record);
    std::vector<uint8_t> back(record.size());
    ASSERT_TRUE(readSaveFile(saves(), 1002, back.data(), back.size()));
    EXPECT_EQ(back, record);
    EXPECT_FALSE(std::filesystem::exists(saves() / "001002.bin.tmp"));
}

TEST_F(SaveFiles, ReadUnderAnotherNumberDoesNotGiveTheRecord) {
    const auto record = countingRecord(64);
    ASSERT_TRUE(writeSaveFile(saves(), 1000, record.data(), record.size()));
    std::filesystem::copy_file(saves() / "001000.bin", saves() / "001001.bin");
    std::vector<uint8_t> back(record.size());
    // The read itself succeeds, because nothing but the length is checked. The caller has to judge
    // whether the content makes sense.
    ASSERT_TRUE(readSaveFile(saves(), 1001, back.data(), back.size()));
    EXPECT_NE(back, record);
}

TEST_F(SaveFiles, ShortFileFailsLongerFileReadsItsStart) {
    const auto record = countingRecord(180);
    ASSERT_TRUE(writeSaveFile(saves(), 0, record.data(), record.size()));
    // One byte more than the file holds is a failure, one byte less reads the beginning and
    // ignores the rest.
    std::vector<uint8_t> longer(181);
    EXPECT_FALSE(readSaveFile(saves(), 0, longer.data(), longer.size()));
    std::vector<uint8_t> shorter(179);
    ASSERT_TRUE(readSaveFile(saves(), 0, shorter.data(), shorter.size()));
    EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), record.begin()));
    EXPECT_FALSE(readSaveFile(saves(), 5000, shorter.data(), shorter.size()));  // no such file
}

// A disk that fills up half-way through the new bytes.
ssize_t writeHalfThenFail(int fd, const void* data, size_t length) {
    // Short writes put real bytes into the temporary file before the error. If the writer keeps
    // asking for the rest, 180 bytes shrink to 90, 45, 23, 12, 6, 3, 2 and 1, and the last byte
    // fails.
    if (length > 1) return ::write(fd, data, length / 2);
    errno = ENOSPC;
    return -1;
}
// Here all bytes are written, but the flush reports an error, so they may not be on the disk and
// must not replace the old file.
int fsyncFails(int) {
    errno = EIO;
    return -1;
}
// Fails at the last step, when the temporary file is already complete.
int renameFails(const char*, const char*) {
    errno = EXDEV;
    return -1;
}

TEST_F(SaveFiles, FailedWriteKeepsThePreviousFileWhole) {
    const auto oldRecord = countingRecord(180);
    ASSERT_TRUE(writeSaveFile(saves(), 0, oldRecord.data(), oldRecord.size()));
    const auto oldBytes = TempFolder::readBytesAt(saves() / "000000.bin");
    // The content must differ from the old record, since a file that already holds the same bytes
    // is not written again and no failure would occur.
    const std::vector<uint8_t> newRecord(180, 0xEE);

    // Each row breaks one step and leaves the other two real, in the order in which they run.
    const FileWriteOps failures[] = {
        {&writeHalfThenFail, &::fsync, &std::rename},
        {&::write, &fsyncFails, &std::rename},
        {&::write, &::fsync, &renameFails},
    };
    for (const auto& ops : failures) {
        EXPECT_FALSE(writeSaveFile(saves(), 0, newRecord.data(), newRecord.size(), ops));
        EXPECT_EQ(TempFolder::readBytesAt(saves() / "000000.bin"), oldBytes);
        EXPECT_FALSE(std::filesystem::exists(saves() / "000000.bin.tmp"));
    }
}

TEST_F(SaveFiles, UnwritableTemporaryNameKeepsThePreviousFile) {
    const auto oldRecord = countingRecord(16);
    ASSERT_TRUE(writeSaveFile(saves(), 5001, oldRecord.data(), oldRecord.size()));
    std::filesystem::create_directory(saves() / "005001.bin.tmp");  // blocks the temporary file
    const std::vector<uint8_t> newRecord(16, 1);
    EXPECT_FALSE(writeSaveFile(saves(), 5001, newRecord.data(), newRecord.size()));
    std::vector<uint8_t> back(16);
    ASSERT_TRUE(readSaveFile(saves(), 5001, back.data(), back.size()));
    EXPECT_EQ(back, oldRecord);
}

// A global counter, because countingFsync has to keep the signature of fsync and has no argument
// to carry a count.
int fsyncCalls = 0;
int countingFsync(int fd) {
    ++fsyncCalls;
    return ::fsync(fd);
}

// Quitting writes every save file; one that already holds the very bytes is
// left alone, as each flush to the disk costs the player milliseconds. Any
// difference, even of length only, is still written.
TEST_F(SaveFiles, FileAlreadyHoldingTheBytesIsNotRewritten) {
    struct Case {
        const char* name;
        std::vector<uint8_t> next;
        int flushes;
    };
    const auto record = countingRecord(40);
    auto changed = record;
    // Flips one bit in the last byte, so a comparison that stopped early would miss the change.
    changed[39] ^= 1;
    const Case cases[] = {
        {"same bytes", record, 0},
        {"last byte differs", changed, 1},
        {"shorter", countingRecord(39), 1},
        {"longer", countingRecord(41), 1},
    };
    const FileWriteOps counting{&::write, &countingFsync, &std::rename};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the file back to the starting record before each case. It uses the real calls, so
        // its flush is not counted.
        ASSERT_TRUE(writeSaveFile(saves(), 1000, record.data(), record.size()));
        fsyncCalls = 0;
        EXPECT_TRUE(writeSaveFile(saves(), 1000, c.next.data(), c.next.size(), counting));
        EXPECT_EQ(fsyncCalls, c.flushes);
        std::vector<uint8_t> back(c.next.size());
        ASSERT_TRUE(readSaveFile(saves(), 1000, back.data(), back.size()));
        EXPECT_EQ(back, c.next);
        // The size shows that a shorter record leaves no tail of the longer one behind.
        EXPECT_EQ(std::filesystem::file_size(saves() / "001000.bin"), c.next.size());
    }
}

TEST_F(SaveFiles, SaveFolderThatIsAFileFailsQuietly) {
    // A plain file takes the name of the folder, so the folder cannot be created. The result must
    // be false, not an exception.
    folder.writeBytes("saves", {1, 2, 3});
    const auto record = countingRecord(8);
    EXPECT_FALSE(writeSaveFile(saves(), 0, record.data(), record.size()));
}

}  // namespace

namespace {

TEST(SaveFileRead, FolderInPlaceOfTheFileFails) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "000000.bin");
    uint8_t record[4];
    EXPECT_FALSE(readSaveFile(folder.path(), 0, record, sizeof record));
}

}  // namespace
