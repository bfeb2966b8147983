#include "platform/sdl/SdlLifetime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Only a session with no bus at all is told "no bus": an address of any
// kind, or the bus socket in the runtime folder, is left for libdbus to use.
TEST(SdlLifetime, SessionBusIsNamedByTheAddressOrTheRuntimeFolder) {
    const std::filesystem::path withBus = std::filesystem::path(::testing::TempDir()) / "pivolta-bus-present";
    const std::filesystem::path withoutBus = std::filesystem::path(::testing::TempDir()) / "pivolta-bus-absent";
    std::filesystem::create_directories(withBus);
    std::filesystem::create_directories(withoutBus);
    std::ofstream(withBus / "bus") << "";
    const std::string present = withBus.string(), absent = withoutBus.string();

    struct Case {
        const char* address;
        const char* runtimeDir;
        bool named;
    };
    const Case cases[] = {
        {"unix:path=/run/user/1000/bus", nullptr, true},
        {"disabled:", absent.c_str(), true},
        {nullptr, present.c_str(), true},
        {"", present.c_str(), true},
        {nullptr, absent.c_str(), false},
        {"", absent.c_str(), false},
        {nullptr, nullptr, false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::sessionBusNamed(c.address, c.runtimeDir), c.named)
            << "address " << (c.address ? c.address : "(unset)") << ", runtime folder "
            << (c.runtimeDir ? c.runtimeDir : "(unset)");
    }
    std::filesystem::remove_all(withBus);
    std::filesystem::remove_all(withoutBus);
}

// Xlib's Compose cache goes to the user's cache folder, unless the user has
// Xlib's own one; without a home there is none.
TEST(SdlLifetime, ComposeCacheFolderFollowsTheUsersCacheHome) {
    const std::filesystem::path withOwn = std::filesystem::path(::testing::TempDir()) / "pivolta-home-own-cache";
    std::filesystem::create_directories(withOwn / ".compose-cache");
    const std::string own = withOwn.string();
    struct Case {
        const char* cacheHome;
        const char* home;
        std::string folder;
    };
    const Case cases[] = {
        {"/c", "/h", "/c/pivolta/compose"},
        {nullptr, "/h", "/h/.cache/pivolta/compose"},
        {"", "/h", "/h/.cache/pivolta/compose"},
        {"relative", "/h", "/h/.cache/pivolta/compose"},  // only an absolute cache home counts
        {"/c", nullptr, ""},
        {"/c", "", ""},
        {"/c", own.c_str(), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::composeCacheFolder(c.cacheHome, c.home), c.folder)
            << "cache home " << (c.cacheHome ? c.cacheHome : "(unset)") << ", home " << (c.home ? c.home : "(unset)");
    }
    std::filesystem::remove_all(withOwn);
}

// The folder is made private however the umask or an earlier folder left it,
// since Xlib ignores a cache that others could write; where it cannot be
// made there is no cache.
TEST(SdlLifetime, ComposeCacheFolderIsMadePrivate) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "pivolta-compose-cache";
    fs::remove_all(root);
    const fs::path folder = root / "pivolta" / "compose";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
    ASSERT_TRUE(platform::makeComposeCacheFolder(folder.string()));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    const fs::path fresh = root / "fresh" / "compose";
    ASSERT_TRUE(platform::makeComposeCacheFolder(fresh.string()));
    EXPECT_TRUE(fs::is_directory(fresh));
    std::ofstream(root / "file") << "x";
    EXPECT_FALSE(platform::makeComposeCacheFolder((root / "file" / "compose").string()));
    EXPECT_FALSE(platform::makeComposeCacheFolder(""));
    fs::remove_all(root);
}

}  // namespace
