// The window module is looked for only where the program's own files are,
// and a missing or damaged module is a message, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/WindowModule.h"

namespace {

namespace fs = std::filesystem;

struct CandidateCase {
    const char* programFolder;
    std::vector<std::string> expected;
};

TEST(WindowModule, IsLookedForBesideTheProgramThenInItsLibraryFolder) {
    const CandidateCase cases[] = {
        // A build tree, then an installed game under /usr or a prefix.
        {"/home/player/pivolta/build", {"/home/player/pivolta/build/pivolta-sdl.so",
                                        "/home/player/pivolta/lib/pivolta/pivolta-sdl.so"}},
        {"/usr/bin", {"/usr/bin/pivolta-sdl.so", "/usr/lib/pivolta/pivolta-sdl.so"}},
        // Without the program's folder there is nowhere safe to look: never
        // the working folder, which a player does not always choose.
        {"", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> found;
        for (const auto& path : platform::windowModuleCandidates(c.programFolder)) found.push_back(path.string());
        EXPECT_EQ(found, c.expected) << "program folder '" << c.programFolder << "'";
    }
}

class WindowModuleFolder : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("pivolta-window-module-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "bin");
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(WindowModuleFolder, AMissingModuleNamesWhereItWasLookedFor) {
    std::string error;
    EXPECT_EQ(platform::loadWindowPlatform(folder_ / "bin", error), nullptr);
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_NE(error.find((folder_ / "bin" / "pivolta-sdl.so").string()), std::string::npos) << error;
    EXPECT_NE(error.find((folder_ / "lib" / "pivolta" / "pivolta-sdl.so").string()), std::string::npos) << error;
}

TEST_F(WindowModuleFolder, ADamagedModuleIsRefusedWithTheLinkersReason) {
    // Found in the installed place, but cut short by a broken copy.
    fs::create_directories(folder_ / "lib" / "pivolta");
    const fs::path damaged = folder_ / "lib" / "pivolta" / "pivolta-sdl.so";
    std::ofstream(damaged, std::ios::binary) << "\x7f" "ELF cut short";
    std::string error;
    EXPECT_EQ(platform::loadWindowPlatform(folder_ / "bin", error), nullptr);
    EXPECT_NE(error.find("cannot load " + damaged.string()), std::string::npos) << error;
}

// A module from another version of the program needs a function this one
// lacks. Loading binds the module at once, so it is refused there with the
// linker's reason; bound lazily it would load and fail only at that call.
TEST_F(WindowModuleFolder, AModuleThatDoesNotFitIsRefusedAtLoadWithTheMissingSymbol) {
    fs::copy_file(PIVOLTA_MISFIT_MODULE, folder_ / "bin" / "pivolta-sdl.so");
    std::string error;
    EXPECT_EQ(platform::loadWindowPlatform(folder_ / "bin", error), nullptr);
    EXPECT_NE(error.find("cannot load " + (folder_ / "bin" / "pivolta-sdl.so").string()), std::string::npos) << error;
    EXPECT_NE(error.find("functionOfAnotherVersion"), std::string::npos) << error;
}

}  // namespace
