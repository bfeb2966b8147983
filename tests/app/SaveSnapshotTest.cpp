// A recording replays the player's session only from the save folder the
// game started with: settings, progress and a saved game change what the
// same clicks do. The recording carries that folder, and a replay rebuilds
// it without ever overwriting a file somebody else owns.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/InputRecorder.h"
#include "app/SaveSnapshot.h"
#include "app/Script.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a folder of its own: "player" is the save folder being recorded, "replay" the
// one rebuilt, and the script lies beside them.
class SaveSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id is enough here: the tests of one process run one after another, and each
        // clears the folder before and after itself.
        root_ = fs::temp_directory_path() / ("pivolta-snapshot-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "player");
    }
    void TearDown() override { fs::remove_all(root_); }

    static void write(const fs::path& path, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before the next line reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& path) {
        // Binary mode on both sides keeps line ends as they are. A file that cannot be opened
        // gives an empty string, so callers check that it exists where this matters.
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Records nothing but the start in the player's folder and parses the result.
    std::vector<ScriptCommand> recordStart() {
        // Written beside the player's folder and not into it, so the script cannot become part of
        // its own snapshot.
        const fs::path script = root_ / "session.script";
        {
            // The recorder is destroyed at the end of this block, before the script is read back.
            InputRecorder recorder;
            EXPECT_TRUE(recorder.open(script.string(), 5, root_ / "player"));
        }
        std::vector<ScriptCommand> commands;
        ScriptError error;
        EXPECT_TRUE(parseScript(read(script), commands, error)) << error.line << ": " << error.message;
        return commands;
    }

    fs::path root_;
    // Every byte value, line ends and a NUL: save files are binary.
    const std::string binary_ = [] {
        std::string bytes;
        for (int i = 0; i < 256; ++i) bytes.push_back(char(i));
        return bytes + "\r\n\0#x";
    }();
};

TEST_F(SaveSnapshotTest, AReplayRebuildsThePlayersFolderByteForByte) {
    // Three kinds of content: arbitrary bytes, plain text and nothing at all. The empty file has
    // to come back as a file too.
    write(root_ / "player" / "001000.bin", binary_);
    write(root_ / "player" / "000000.bin", "settings");
    write(root_ / "player" / "empty.bin", "");
    const auto commands = recordStart();
    std::string error;
    ASSERT_TRUE(restoreSaveSnapshot(commands, root_ / "replay", error)) << error;
    for (const char* name : {"001000.bin", "000000.bin", "empty.bin"}) {
        // Without this check a missing empty.bin would pass, because reading a missing file also
        // gives an empty string.
        ASSERT_TRUE(fs::exists(root_ / "replay" / name)) << name;
        EXPECT_EQ(read(root_ / "replay" / name), read(root_ / "player" / name)) << name;
    }
}

TEST_F(SaveSnapshotTest, OnlyPlainFilesTravel) {
    // Only the first file is expected to travel. A name with a leading dot, a name with a space
    // and a folder with its contents stay behind.
    write(root_ / "player" / "001000.bin", "kept");
    write(root_ / "player" / ".hidden", "left out");
    write(root_ / "player" / "with space", "left out");
    fs::create_directories(root_ / "player" / "photos");
    write(root_ / "player" / "photos" / "a.bin", "left out");
    const auto commands = recordStart();
    std::string error;
    ASSERT_TRUE(restoreSaveSnapshot(commands, root_ / "replay", error)) << error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / "replay")) names.push_back(entry.path().filename());
    // Comparing the full list shows that the kept file arrived and that nothing came with it.
    EXPECT_EQ(names, std::vector<std::string>{"001000.bin"});
}

TEST_F(SaveSnapshotTest, AnEmptyFolderRecordsNothingAndRestoresNothing) {
    const auto commands = recordStart();
    // An empty folder leaves no trace in the script, and the restore then succeeds without even
    // creating the replay folder.
    for (const ScriptCommand& command : commands) EXPECT_NE(command.op, ScriptOp::SaveFile);
    std::string error;
    EXPECT_TRUE(restoreSaveSnapshot(commands, root_ / "replay", error)) << error;
    EXPECT_FALSE(fs::exists(root_ / "replay"));
}

TEST_F(SaveSnapshotTest, ReplayNeverOverwritesAnotherFile) {
    write(root_ / "player" / "000000.bin", "recorded settings");
    write(root_ / "player" / "001000.bin", "recorded game");
    const auto commands = recordStart();
    fs::create_directories(root_ / "replay");
    // Same name as a recorded file but other bytes: this is what makes the restore refuse.
    write(root_ / "replay" / "001000.bin", "somebody's own game");
    std::string error;
    EXPECT_FALSE(restoreSaveSnapshot(commands, root_ / "replay", error));
    // The message names the file in the way, so that the user can find it.
    EXPECT_NE(error.find("001000.bin"), std::string::npos) << error;
    EXPECT_EQ(read(root_ / "replay" / "001000.bin"), "somebody's own game");
    // Nothing stood in the way of 000000.bin, yet it must be absent: the files have to be checked
    // before the first one is written.
    EXPECT_FALSE(fs::exists(root_ / "replay" / "000000.bin")) << "nothing is written when one file is refused";
}

TEST_F(SaveSnapshotTest, ReplayingAgainIntoItsOwnFolderIsAllowed) {
    write(root_ / "player" / "001000.bin", binary_);
    const auto commands = recordStart();
    std::string error;
    ASSERT_TRUE(restoreSaveSnapshot(commands, root_ / "replay", error)) << error;
    // The second restore finds 001000.bin with exactly the recorded bytes. A file that is already
    // there is refused for differing content, not for its name alone.
    EXPECT_TRUE(restoreSaveSnapshot(commands, root_ / "replay", error)) << error;
}

}  // namespace
