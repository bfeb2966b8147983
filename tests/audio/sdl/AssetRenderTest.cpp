// The generated effect and music, played through the real output path into
// SDL's disk driver, measured where no one can listen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "../TestFiles.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundPlayer.h"
#include "platform/audio/AudioDevices.h"

namespace {

using namespace std::chrono_literals;

const std::filesystem::path kData = PIVOLTA_TEST_DATA;
const std::filesystem::path kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Levels are in decibels relative to full scale, 0 being the loudest. The -200 defaults remain
// when the recording is empty or fully silent, where a logarithm would have no finite value.
struct Levels {
    double peakDb = -200;
    double rmsDb = -200;
    int clipped = 0;
};

// Call it only after the player is destroyed, when the output file is complete. A peak of 16384
// gives 20 * log10(0.5), about -6 dB.
Levels measure(const std::filesystem::path& raw) {
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> values(bytes.size() / 2);
    std::memcpy(values.data(), bytes.data(), values.size() * 2);
    Levels levels;
    double sum = 0;
    int peak = 0;
    for (std::int16_t v : values) {
        peak = std::max(peak, std::abs(int(v)));
        sum += double(v) * v;
        levels.clipped += std::abs(int(v)) >= 32767;
    }
    if (peak > 0) levels.peakDb = 20 * std::log10(peak / 32768.0);
    // The sum holds squares, so a factor of 10 on the mean square equals 20 on its root.
    if (sum > 0) levels.rmsDb = 10 * std::log10(sum / values.size() / (32768.0 * 32768.0));
    return levels;
}

class AssetRenderTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path output;
    void SetUp() override {
        output = folder.path() / "mix.raw";
        // SDL reads these variables when it starts its audio and opens the device, so they have to
        // be set before a test opens any output. Each test has its own folder and so its own
        // recording.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
};

TEST_F(AssetRenderTest, MatchEffectPlaysNearItsOwnLevel) {
    ASSERT_TRUE(std::filesystem::exists(kData / "wav/1.wav"));
    {
        SoundOutput out;
        out.openEffectDevice = [] { return openSdlEffectDevice(); };
        out.mixer = openSdlMixer();
        // No fallback is set, so the effect can only be heard through a device buffer, which the
        // next line requires.
        auto player = SoundPlayer::create(10, std::move(out), kData);
        ASSERT_TRUE(player->hasBuffer(1));
        player->setVolumeLevel(2);
        player->play(1);
        std::this_thread::sleep_for(800ms);
    }
    const Levels levels = measure(output);
    // The bounds allow a peak sample between about 16400 and 29200 of 32768.
    EXPECT_GT(levels.peakDb, -6.0);
    EXPECT_LT(levels.peakDb, -1.0);
    EXPECT_EQ(levels.clipped, 0);
}

TEST_F(AssetRenderTest, FirstTrackSoundsCalmAndUnclipped) {
    if (!std::filesystem::exists(kSoundFont)) GTEST_SKIP() << "no General MIDI SoundFont installed";
    ASSERT_TRUE(std::filesystem::exists(kData / "Midi/0.mid"));
    {
        auto music = MusicPlayer::create(1, openSdlSequencer({kSoundFont}), openSdlMixer(), kData);
        music->setVolumeLevel(2);
        music->play(0);
        // The recording runs in real time, so the wait decides how much music is measured. The
        // average also covers any silence before the first note, hence the wide range below.
        std::this_thread::sleep_for(4s);
    }
    const Levels levels = measure(output);
    EXPECT_GT(levels.rmsDb, -40.0);
    EXPECT_LT(levels.rmsDb, -8.0);
    EXPECT_LT(levels.peakDb, -0.5);
    EXPECT_EQ(levels.clipped, 0);
}

}  // namespace
