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

}  // namespace
