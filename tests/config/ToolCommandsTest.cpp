// The configuration and save commands of pivolta-tool, run as a modder would.
#include "config/ConfigFile.h"
#include "config/SaveFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

const std::string kTool = std::string(PIVOLTA_BINARY_DIR) + "/pivolta-tool";

struct RunResult {
    int exitCode;
    std::string output;
};

RunResult runTool(const std::string& arguments) {
    // The shell splits this string at spaces, so one argument string can carry several tool
    // arguments. Error messages are dropped, which leaves only standard output to compare.
    std::string command = kTool + " " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    std::string output;
    // Appending by length rather than as a C string keeps zero bytes, which decoded saves contain.
    char buffer[256];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    int status = ::pclose(pipe);
    // A tool ended by a signal has no exit code and gives -1, the same value as a pipe that could
    // not be opened.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class ToolCommands : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(std::filesystem::exists(kTool)) << kTool << " is not built"; }
    std::string at(const std::string& name) const { return (folder.path() / name).string(); }
    TempFolder folder;
};

TEST_F(ToolCommands, ConfigurationEncodeThenLookUp) {
    // The hexadecimal number, the double space in the list and the escapes must survive decoding
    // character for character, while the lookups below show the parsed values: 0x10 becomes 16 and
    // the list prints with single spaces.
    const std::string text = "a = 0x10\nS = { L = [1 2  -3] M = \"x\\ty\\nz\\\\w\" }\n";
    folder.writeBytes("in.txt", std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_EQ(runTool("cfg-encode " + at("in.txt") + " " + at("out.cfg")).exitCode, 0);

    ConfigFile config;
    ASSERT_TRUE(config.loadScrambled(at("out.cfg"), kConfigScrambleStart));  // the game can read it
    EXPECT_EQ(runTool("cfg-decode " + at("out.cfg")).output, text);

    const std::pair<std::string, std::string> lookups[] = {
        {"a", "16\n"},
        {"a int", "16\n"},
        {"missing int 7", "7\n"},
        {"missing", "0\n"},
        {"S.L list", "1 2 -3\n"},
        {"missing list", "\n"},
        {"S.M string", "x\\ty\\nz\\\\ w\n"},  // the doubled backslash reads as backslash + space
        {"missing string", "\n"},
    };
    for (const auto& [query, expected] : lookups) {
        RunResult result = runTool("cfg-get " + at("out.cfg") + " " + query);
        EXPECT_EQ(result.exitCode, 0) << query;
        EXPECT_EQ(result.output, expected) << query;
    }
}

TEST_F(ToolCommands, ConfigurationErrors) {
    // None of these four commands has a file to read. The two with a bad type or a bad default
    // still give 2 rather than 1, so wrong arguments are reported ahead of the missing file.
    EXPECT_EQ(runTool("cfg-get " + at("none.cfg") + " a").exitCode, 1);
    EXPECT_EQ(runTool("cfg-get " + at("none.cfg") + " a number").exitCode, 2);
    EXPECT_EQ(runTool("cfg-get " + at("none.cfg") + " a int seven").exitCode, 2);
    EXPECT_EQ(runTool("cfg-decode " + at("none.cfg")).exitCode, 1);
}

TEST_F(ToolCommands, SaveEncodeMatchesTheGameAndDecodeReverses) {
    std::vector<uint8_t> record(300);
    // The cast wraps at 256, so entry 37 (259) is stored as 3. With 300 bytes the record also runs
    // past one full cycle of byte values.
    for (size_t i = 0; i < record.size(); ++i) record[i] = uint8_t(i * 7);
    folder.writeBytes("plain.bin", record);
    ASSERT_EQ(runTool("save-encode 5001 " + at("plain.bin") + " " + at("enc.bin")).exitCode, 0);
    // The library writes the same record under its own name, the number padded to six digits, so
    // the two encodings can be compared byte for byte.
    ASSERT_TRUE(writeSaveFile(folder.path(), 5001, record.data(), record.size()));
    EXPECT_EQ(folder.readBytes("enc.bin"), folder.readBytes("005001.bin"));

    RunResult decoded = runTool("save-decode 5001 " + at("enc.bin"));
    EXPECT_EQ(decoded.exitCode, 0);
    EXPECT_EQ(std::vector<uint8_t>(decoded.output.begin(), decoded.output.end()), record);
    EXPECT_EQ(runTool("save-decode five " + at("enc.bin")).exitCode, 2);
}

}  // namespace
