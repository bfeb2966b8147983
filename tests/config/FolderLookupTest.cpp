/*
 * Checks the order in which the save folder and the data folder are chosen. Both lookups take
 * their inputs as plain values, so the tables need neither environment variables nor real folders;
 * the last test alone asks the running system.
 */
#include "config/DataFolder.h"
#include "config/SaveFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using std::filesystem::path;

struct SaveCase {
    const char* what;
    SaveFolderInputs inputs;
    std::optional<path> expected;
};

TEST(SaveFolderLookup, OptionThenXdgThenHome) {
    // The option is taken as it stands, while the other two sources get a subfolder appended. A
    // relative XDG path is skipped and the home folder is used.
    const SaveCase cases[] = {
        {"option wins", {"/opt/saves", "/xdg", "/home/p"}, path("/opt/saves")},
        {"xdg", {"", "/xdg", "/home/p"}, path("/xdg/pivolta")},
        {"relative xdg is ignored", {"", "xdg", "/home/p"}, path("/home/p/.local/share/pivolta")},
        {"home", {"", "", "/home/p"}, path("/home/p/.local/share/pivolta")},
        {"nothing known", {"", "", ""}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(resolveSaveFolder(c.inputs), c.expected) << c.what;
}

struct DataCase {
    const char* what;
    DataFolderInputs inputs;
    std::set<path> dataFolders;  // folders that hold the configuration file
    std::optional<path> expected;
};

TEST(DataFolderLookup, OptionThenEnvironmentThenBesideTheProgram) {
    const path build = "/src/build", installed = "/usr/share/pivolta";
    // The option and the environment win even though their folders are not in the set. The build
    // tree comes before the installed folder when both hold data.
    const DataCase cases[] = {
        {"option wins", {"/my/data", "/env", "/usr/bin"}, {}, path("/my/data")},
        {"environment", {"", "/env", "/usr/bin"}, {installed}, path("/env")},
        {"build tree", {"", "", build}, {build / "data", installed}, build / "data"},
        {"installed", {"", "", "/usr/bin"}, {"/usr/bin/data/x", installed}, installed},
        {"nothing", {"", "", "/usr/bin"}, {}, std::nullopt},
        {"program unknown", {"", "", ""}, {installed}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Stands in for the look at the disk: a folder counts just when the case lists that exact
        // path, so "/usr/bin/data/x" does not make "/usr/bin/data" a data folder.
        auto isData = [&](const path& p) { return c.dataFolders.count(p) > 0; };
        EXPECT_EQ(resolveDataFolder(c.inputs, isData), c.expected) << c.what;
    }
}

TEST(DataFolderLookup, ProgramFolderIsFound) {
    EXPECT_TRUE(std::filesystem::is_directory(executableFolder()));
}

}  // namespace
