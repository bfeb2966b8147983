// The real output path: SDL's disk driver writes the mixed stream (signed
// 16-bit stereo at 44100 Hz, as the session opens it) to a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "../TestFiles.h"
#include "MidiBytes.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundPlayer.h"
#include "platform/audio/AudioDevices.h"
#include "platform/audio/SdlAudioSession.h"

namespace {

using namespace std::chrono_literals;

// Counts frames, not values: a stereo frame holds two values, so one second of output is 88200 of
// them.
constexpr int kFrameRate = 44100;
const std::filesystem::path kDebianSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Makes mono 16-bit samples at 22050 Hz, low byte first, to match makeWav's defaults. The
// amplitude is a fraction of full scale; 0.3 seconds give 6615 samples or 13230 bytes.
std::vector<std::uint8_t> sineSamples(double seconds, double hertz, double amplitude) {
    const int count = static_cast<int>(seconds * 22050);
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < count; ++i) {
        const auto value = static_cast<std::int16_t>(amplitude * 32767 * std::sin(2 * M_PI * hertz * i / 22050));
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    }
    return bytes;
}

class DiskOutputTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path output;

    void SetUp() override {
        output = folder.path() / "mix.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    // Only valid once every device is gone, which closes the file.
    std::vector<std::int16_t> samples() const {
        std::ifstream in(output, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> values(bytes.size() / 2);
        std::memcpy(values.data(), bytes.data(), values.size() * 2);
        return values;
    }
    // The limit counts single values of the interleaved stereo stream, not frames. An empty
    // recording gives 0, so tests that expect silence also check that something was written.
    static int peak(const std::vector<std::int16_t>& values, std::size_t limit = SIZE_MAX) {
        int result = 0;
        for (std::size_t i = 0; i < std::min(limit, values.size()); ++i) result = std::max(result, std::abs(int(values[i])));
        return result;
    }
    // With effectDevice false the opener stays empty, which leaves the wave fallback as the way
    // out for sounds.
    SoundOutput sdlOutput(bool effectDevice) {
        SoundOutput out;
        if (effectDevice) out.openEffectDevice = [] { return openSdlEffectDevice(); };
        out.fallback = openSdlWaveFallback();
        out.mixer = openSdlMixer();
        return out;
    }
};

TEST_F(DiskOutputTest, EffectOneSounds) {
    folder.write("wav/1.wav", makeWav(sineSamples(0.3, 660, 0.5)));
    {
        auto player = SoundPlayer::create(10, sdlOutput(true), folder.path());
        ASSERT_TRUE(player->directSound());
        ASSERT_TRUE(player->hasBuffer(1));
        player->setVolumeLevel(2);
        player->play(1);
        // The wait is twice the length of the sound, so it can reach the file before the block
        // closes the device.
        std::this_thread::sleep_for(600ms);
    }
    const auto values = samples();
    ASSERT_FALSE(values.empty());
    // Half amplitude peaks near 16384, so 8000 leaves room for resampling and mixing while still
    // ruling out near silence.
    EXPECT_GT(peak(values), 8000);
}

// The window holds its output back until the first frame is out: a sound
// asked for meanwhile is dropped, as on a busy channel, and the buffers and
// volume set meanwhile are there once the device opens.
TEST_F(DiskOutputTest, AHeldDeviceOpensOnReleaseAndDropsOnlyTheSoundsBefore) {
    folder.write("wav/1.wav", makeWav(sineSamples(0.3, 660, 0.5)));
    // The hold has to be in place before the player is created, as creating it opens the effect
    // device.
    SdlAudioSession::holdDevice();
    {
        auto player = SoundPlayer::create(10, sdlOutput(true), folder.path());
        ASSERT_TRUE(player->directSound());
        ASSERT_TRUE(player->hasBuffer(1));
        player->setVolumeLevel(2);
        player->play(1);
        EXPECT_FALSE(std::filesystem::exists(output)) << "no device is opened while held";
        SdlAudioSession::releaseDevice();
        EXPECT_TRUE(std::filesystem::exists(output)) << "the release opens the device at once";
        // This gap puts the second play beyond the first half second of the recording, which is
        // the part checked for silence below.
        std::this_thread::sleep_for(600ms);
        player->play(1);
        std::this_thread::sleep_for(600ms);
    }
    const auto values = samples();
    // 44100 values are 22050 stereo frames, so half a second. Had the first sound been kept until
    // the release, it would show up within this stretch.
    const std::size_t halfSecond = kFrameRate;  // stereo values
    ASSERT_GT(values.size(), halfSecond);
    EXPECT_LT(peak(values, halfSecond), 100) << "the sound asked for before the device opened was dropped";
    EXPECT_GT(peak(values), 8000) << "the buffer made while held plays at the volume set while held";
}

// A window closed before its first frame never opens its output: every
// device made meanwhile is used and goes without reaching the library.
TEST_F(DiskOutputTest, DevicesOfADeviceNeverOpenedComeAndGoInSilence) {
    SdlAudioSession::holdDevice();
    {
        auto effects = openSdlEffectDevice();
        auto fallback = openSdlWaveFallback();
        auto lines = openSdlMixer();
        auto sequencer = openSdlSequencer({kDebianSoundFont});
        ASSERT_TRUE(effects && fallback && lines && sequencer);
        // Mono at 22050 Hz with 2 bytes per sample, hence 44100 bytes per second.
        const WaveFormat format{kWaveFormatPcm, 1, 22050, 44100, 2, 16};
        const auto samples = sineSamples(0.1, 440, 0.5);
        EXPECT_TRUE(effects->createBuffer(1, format, samples));
        effects->setVolume(1, 0);
        effects->playOnce(1);
        // The play was dropped and not put off, so the buffer doesn't report itself as playing.
        EXPECT_EQ(effects->status(1), BufferStatus::Stopped);
        EXPECT_TRUE(effects->restore(1, samples));
        EXPECT_FALSE(fallback->busy());
        fallback->playFromMemory(makeWav(samples));
        EXPECT_TRUE(lines->writeVolume(LineKind::WaveOutput, 1000));
        // The line returns the value just written although no device is open.
        EXPECT_EQ(lines->readVolume(LineKind::WaveOutput), 1000u);
        // Music waits for the device like everything else: nothing loads yet.
        folder.write("Midi/0.mid", smallMidiFile());
        const std::string open = "open " + (folder.path() / "Midi/0.mid").string() + " type sequencer alias m";
        // A valid file is refused with a driver error while the device is held, so a caller has to
        // open it again later to get music.
        EXPECT_EQ(sequencer->sendString(open, nullptr), mci::kErrCannotLoadDriver);
    }
    // The hold is set through a static call and doesn't end with the block above. Ending it here
    // must not open the device, which the missing output file confirms.
    SdlAudioSession::endHold();
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(DiskOutputTest, FallbackPlaysAnOverlongLengthButNotADamagedHeader) {
    std::vector<std::uint8_t> damaged = makeWav(sineSamples(0.3, 440, 0.5));
    damaged.resize(30);
    folder.write("wav/0.wav", damaged);
    // The header claims 1,000,000,000 sample bytes where the file has 13230. The header itself is
    // complete, so the fallback plays what is there.
    folder.write("wav/1.wav", makeWav(sineSamples(0.3, 440, 0.5), 16, 1'000'000'000));
    std::vector<std::int16_t> damagedRun, overlongRun;
    for (int id : {0, 1}) {
        {
            // Sound 0 runs with an effect device and still gets no buffer because of its short
            // header; sound 1 has no device to hold one. Both therefore go through the fallback.
            auto player = SoundPlayer::create(2, sdlOutput(id == 0), folder.path());
            EXPECT_FALSE(player->hasBuffer(id));
            player->play(id);
            std::this_thread::sleep_for(500ms);
        }
        (id == 0 ? damagedRun : overlongRun) = samples();
    }
    // A recording that exists but holds only zeros shows that the device ran and the damaged sound
    // added nothing.
    ASSERT_FALSE(damagedRun.empty());
    EXPECT_EQ(peak(damagedRun), 0);
    EXPECT_GT(peak(overlongRun), 8000);
}

TEST_F(DiskOutputTest, MusicSoundsWithinTwoSecondsWithTheSoundFont) {
    if (!std::filesystem::exists(kDebianSoundFont)) GTEST_SKIP() << "no General MIDI SoundFont installed";
    folder.write("Midi/0.mid", smallMidiFile());
    {
        auto music = MusicPlayer::create(1, openSdlSequencer({kDebianSoundFont}), openSdlMixer(), folder.path());
        music->setVolumeLevel(2);
        music->play(-1);
        std::this_thread::sleep_for(2500ms);
    }
    const auto values = samples();
    // 2 seconds * 2 channels * 44100 gives 176400 values. The wait above is half a second longer,
    // so the window lies inside the recording.
    EXPECT_GT(peak(values, 2 * 2 * kFrameRate), 1000);
}

TEST_F(DiskOutputTest, MusicIsSilentWithoutASoundFont) {
    folder.write("Midi/0.mid", smallMidiFile());
    {
        // The SoundFont path names a file that was not written. The track is still found and
        // accepted, and the output runs on with zeros.
        auto music = MusicPlayer::create(1, openSdlSequencer({folder.path() / "none.sf2"}), openSdlMixer(),
                                         folder.path());
        EXPECT_TRUE(music->worker().hasTrack(0));
        music->play(-1);
        std::this_thread::sleep_for(1500ms);
    }
    const auto values = samples();
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(peak(values), 0);
}

}  // namespace
