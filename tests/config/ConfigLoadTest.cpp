/*
 * Checks the byte scrambling on plain memory, then the loading of a scrambled configuration from
 * disk. The ConfigLoad fixture scrambles a text, writes it into its temporary folder and lets
 * loadScrambled turn it back into keys. Writing and loading must use the same start value.
 */
#include "config/ConfigFile.h"
#include "config/Scramble.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Scramble, KeyRunsOnAndWrapsPast255) {
    // XOR with zero leaves the key byte itself, so the output shows the key: it grows by one per
    // byte and keeps its low eight bits. At index 257, 254 + 257 = 511 gives 0xFF.
    const std::vector<uint8_t> zeros(300, 0);
    std::vector<uint8_t> out(zeros.size());
    ASSERT_TRUE(xorScramble(zeros.data(), out.data(), zeros.size(), 0xFE));
    EXPECT_EQ(out[0], 0xFE);
    EXPECT_EQ(out[1], 0xFF);
    EXPECT_EQ(out[2], 0x00);
    EXPECT_EQ(out[257], 0xFF);
    EXPECT_EQ(out[299], uint8_t(0xFE + 299));
}

TEST(Scramble, IsItsOwnInverseAndWorksInPlace) {
    std::vector<uint8_t> data = bytesOf("The same routine hides and reveals.");
    const std::vector<uint8_t> original = data;
    ASSERT_TRUE(xorScramble(data.data(), nullptr, data.size(), 0x33));
    EXPECT_NE(data, original);
    ASSERT_TRUE(xorScramble(data.data(), nullptr, data.size(), 0x33));
    EXPECT_EQ(data, original);
    EXPECT_FALSE(xorScramble(nullptr, data.data(), data.size(), 0x33));
}

class ConfigLoad : public testing::Test {
protected:
    std::filesystem::path writeScrambled(const std::string& text, uint8_t start = kConfigScrambleStart) {
        folder.writeBytes("pivolta.cfg", scrambleConfigBytes(bytesOf(text), start));
        return folder.path() / "pivolta.cfg";
    }
    TempFolder folder;
    ConfigFile config;
};

TEST_F(ConfigLoad, ReadsAScrambledFileLongerThanTheKeyCycle) {
    std::string text = "// " + std::string(400, '=') + "\nTips = { Count = 7 }\nName = \"Pivolta\"\n";
    auto file = writeScrambled(text);
    ASSERT_NE(folder.readBytes("pivolta.cfg"), bytesOf(text));
    ASSERT_TRUE(config.loadScrambled(file, kConfigScrambleStart));
    EXPECT_EQ(config.getInt("Tips.Count", 0), 7);
    EXPECT_EQ(config.getString("Name"), "Pivolta");
}

TEST_F(ConfigLoad, MissingOrEmptyFileFailsAndLeavesNothing) {
    // The stale entry proves that a failed load also empties what an earlier parse left.
    config.parse("stale = 1\n");
    EXPECT_FALSE(config.loadScrambled(folder.path() / "absent.cfg", kConfigScrambleStart));
    EXPECT_TRUE(config.entries().empty());
    folder.writeBytes("empty.cfg", {});
    EXPECT_FALSE(config.loadScrambled(folder.path() / "empty.cfg", kConfigScrambleStart));
    EXPECT_FALSE(config.loadScrambled(folder.path(), kConfigScrambleStart));  // a folder is no file
}

TEST_F(ConfigLoad, ZeroByteInTheTextEndsIt) {
    // The length 13 is given because a string built from the literal alone would end at the zero
    // byte.
    auto file = writeScrambled(std::string("a = 1\n\0b = 2\n", 13));
    ASSERT_TRUE(config.loadScrambled(file, kConfigScrambleStart));
    EXPECT_EQ(config.getInt("a", 0), 1);
    EXPECT_FALSE(config.has("b"));
}

TEST_F(ConfigLoad, WrongStartValueReadsNothingUseful) {
    auto file = writeScrambled("value = 12345\n", 0x10);
    // Loading still succeeds, as the file has bytes. The first one is off by 0x10 ^ 0x11 = 1, so
    // 'v' reads as 'w' and the key is not found.
    ASSERT_TRUE(config.loadScrambled(file, 0x11));
    EXPECT_EQ(config.getInt("value", -1), -1);
}

}  // namespace
