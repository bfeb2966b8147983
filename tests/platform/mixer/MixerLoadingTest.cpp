// SDL2_mixer and the decoder libraries it brings cost every start-up a large
// part of its time, so the program must not load them before a sound device
// opens: the headless game and a machine without sound never do. This program
// holds only this test, as nothing else may open sound before it looks.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/AudioDevices.h"

namespace {

bool mixerLoaded() {
    void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return false;
    dlclose(handle);  // NOLOAD still counted a reference
    return true;
}

TEST(MixerLoading, LoadedOnlyWhenTheFirstSoundDeviceOpens) {
    EXPECT_FALSE(mixerLoaded());
    const std::filesystem::path output = std::filesystem::temp_directory_path() / "pivolta_mixer_loading.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
        auto effects = openSdlEffectDevice();
        ASSERT_TRUE(effects);
        EXPECT_TRUE(mixerLoaded());
        // The device works through the loaded library: a buffer is accepted.
        const std::uint8_t silence[64] = {};
        EXPECT_TRUE(effects->createBuffer(0, WaveFormat{kWaveFormatPcm, 1, 22050, 22050 * 2, 2, 16}, silence));
    }
    std::filesystem::remove(output);
}

}  // namespace
