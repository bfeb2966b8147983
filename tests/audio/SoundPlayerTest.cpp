/*
 * Drives SoundPlayer against fakes, with real WAV files in a temporary folder. The fixture hands
 * the player a set of outputs whose fakes write to one shared log, and the tests read that log to
 * see which sounds reached a device buffer and which went to the fallback. The fakes' state can
 * also be set by hand, such as a lost buffer or a busy fallback, to steer what the next play
 * finds. Files have to be written before the player is created, since it loads them from the
 * folder at that point.
 */
#include <gtest/gtest.h>

#include "FakeAudio.h"
#include "TestFiles.h"
#include "audio/SoundPlayer.h"

namespace {

class SoundPlayerTest : public ::testing::Test {
protected:
    std::shared_ptr<EffectLog> log = std::make_shared<EffectLog>();
    std::shared_ptr<FakeMixer> mixer = std::make_shared<FakeMixer>(1234, 4321);
    TempFolder folder;

    // The opener captures the log pointer held at this moment, so a test that wants a clean record
    // replaces the log before calling create, not after. Without a device the opener stays empty,
    // which sends sounds to the fallback.
    SoundOutput output(bool withDevice) {
        SoundOutput out;
        if (withDevice) out.openEffectDevice = [log = log] { return std::make_unique<FakeEffectDevice>(log); };
        out.fallback = std::make_unique<FakeFallback>(log);
        out.mixer = mixer;
        return out;
    }
    std::unique_ptr<SoundPlayer> create(bool withDevice, int count = 10) {
        return SoundPlayer::create(count, output(withDevice), folder.path());
    }
};

// Slots 0 and 3 have files and 1 has none, so the two buffers must be keyed by sound id and not by
// load order: the second file is found under 3.
TEST_F(SoundPlayerTest, CreateLoadsEachFileIntoItsOwnBuffer) {
    folder.write("wav/0.wav", makeWav({1, 2, 3, 4}));
    folder.write("wav/3.wav", makeWav({9, 8}));
    auto player = create(true, 4);

    EXPECT_TRUE(player->directSound());
    EXPECT_TRUE(player->isLoaded(0));
    EXPECT_FALSE(player->isLoaded(1));
    ASSERT_EQ(log->buffers.size(), 2u);
    EXPECT_EQ(log->buffers.at(0).samples, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(log->buffers.at(3).samples, (std::vector<std::uint8_t>{9, 8}));
    EXPECT_EQ(log->buffers.at(3).format.sampleRate, 22050u);
    EXPECT_EQ(log->buffers.at(3).format.bitsPerSample, 16);
}

TEST_F(SoundPlayerTest, PlayDoesNothingWhileDisabledOnEitherPath) {
    // Each pass swaps in a new log first, so the counts of the device pass can't leak into the
    // fallback pass.
    for (bool withDevice : {true, false}) {
        log = std::make_shared<EffectLog>();
        folder.write("wav/0.wav", makeWav({1, 2}));
        auto player = create(withDevice, 1);
        player->setEnabled(false);
        player->play(0);
        EXPECT_TRUE(log->fallbackPlays.empty());
        for (const auto& [id, buffer] : log->buffers) EXPECT_EQ(buffer.starts, 0);

        player->setEnabled(true);
        player->play(0);
        // Exactly one start after enabling also shows that the request made while disabled was
        // dropped, not kept for later.
        const int starts = withDevice ? log->buffers.at(0).starts : static_cast<int>(log->fallbackPlays.size());
        EXPECT_EQ(starts, 1) << "device path " << withDevice;
    }
}

// Id 0 is within the count of 10 but has no file, while 42 lies beyond the count. Both have to be
// ignored on the device path and must not spill over to the fallback.
TEST_F(SoundPlayerTest, UnknownIdPlaysNothing) {
    auto player = create(true, 10);
    player->play(0);
    player->play(42);
    EXPECT_TRUE(log->buffers.empty());
    EXPECT_TRUE(log->fallbackPlays.empty());
}

TEST_F(SoundPlayerTest, PlayingEffectIsNotRestarted) {
    folder.write("wav/0.wav", makeWav({1, 2}));
    auto player = create(true, 1);
    player->play(0);
    player->play(0);
    EXPECT_EQ(log->buffers.at(0).starts, 1);

    // The end of the sound is set by hand; only then does another play count as a new start.
    log->buffers.at(0).status = BufferStatus::Stopped;
    player->play(0);
    EXPECT_EQ(log->buffers.at(0).starts, 2);
}

TEST_F(SoundPlayerTest, LostBufferIsRefilledBeforePlaying) {
    folder.write("wav/0.wav", makeWav({5, 6}));
    auto player = create(true, 1);
    // Emptying the samples along with marking the buffer lost makes the later comparison prove a
    // refill, because the bytes from the first load are gone.
    log->buffers.at(0).samples.clear();
    log->buffers.at(0).status = BufferStatus::Lost;
    player->play(0);
    EXPECT_EQ(log->buffers.at(0).samples, (std::vector<std::uint8_t>{5, 6}));
    EXPECT_EQ(log->buffers.at(0).starts, 1);
}

TEST_F(SoundPlayerTest, FallbackDropsASoundWhileAnotherPlays) {
    folder.write("wav/0.wav", makeWav({1, 2}));
    auto player = create(false, 1);
    log->fallbackBusy = true;
    player->play(0);
    EXPECT_TRUE(log->fallbackPlays.empty());
    // The log is still empty here, and one entry after the next play shows that the sound refused
    // while busy was not queued.
    log->fallbackBusy = false;
    player->play(0);
    ASSERT_EQ(log->fallbackPlays.size(), 1u);
    // The fallback receives the complete file image, here 44 header bytes and 2 sample bytes,
    // unlike a device buffer, which gets the samples alone.
    EXPECT_EQ(log->fallbackPlays[0], makeWav({1, 2}));
}

TEST_F(SoundPlayerTest, BufferVolumeIsTruncatedCentibels) {
    struct Case {
        int level;
        std::int32_t centibels;
    };
    // Level 0 is 256: 3000 * 256 / 65535 - 3000 = -2988.28, truncated toward zero.
    const Case cases[] = {{0, -2988}, {1, -1000}, {2, 0}, {7, -1000}, {-1, -1000}};
    folder.write("wav/0.wav", makeWav({1, 2}));
    auto player = create(true, 1);
    for (const Case& c : cases) {
        // Levels outside 0 to 2, here 7 and -1, give the same volume as level 1.
        player->setVolumeLevel(c.level);
        // A buffer still playing from the previous case would not be started again, so it is
        // marked stopped before each play.
        log->buffers.at(0).status = BufferStatus::Stopped;
        player->play(0);
        EXPECT_EQ(log->buffers.at(0).volume, c.centibels) << "level " << c.level;
    }
    EXPECT_EQ(SoundPlayer::bufferVolume(0), -3000);
    // 3000 * 32768 / 65535 - 3000 is about -1499.98, so truncation gives -1499 where rounding
    // would give -1500.
    EXPECT_EQ(SoundPlayer::bufferVolume(32768), -1499);
}

// Which files get a device buffer: only complete headers whose length fits the file.
TEST_F(SoundPlayerTest, DamagedHeadersGetNoBuffer) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        bool buffer;
        std::vector<std::uint8_t> samples;
    };
    std::vector<std::uint8_t> truncated = makeWav({1, 2});
    // The image has 46 bytes, 44 of header and 2 of samples, so cutting it to 30 leaves the header
    // incomplete.
    truncated.resize(30);
    const Case cases[] = {
        {"length beyond the file", makeWav({1, 2}, 16, 5000), false, {}},
        {"header cut short", truncated, false, {}},
        {"empty file", {}, false, {}},
        // The length may reach past the samples as long as it fits the file: the rest is silence.
        {"16-bit samples cut short", makeWav({7, 7}, 16, 6), true, {7, 7, 0, 0, 0, 0}},
        {"8-bit samples cut short", makeWav({7}, 8, 3), true, {7, 128, 128}},
    };
    for (const Case& c : cases) {
        log = std::make_shared<EffectLog>();
        // The same name is overwritten in every pass; the player of the previous pass is already
        // destroyed by then.
        folder.write("wav/0.wav", c.file);
        auto player = create(true, 1);
        // Loaded and having a buffer are separate states: even an empty file counts as loaded, and
        // only hasBuffer tells which path a play will take.
        EXPECT_TRUE(player->isLoaded(0)) << c.what;
        EXPECT_EQ(player->hasBuffer(0), c.buffer) << c.what;
        player->play(0);
        if (c.buffer) {
            EXPECT_EQ(log->buffers.at(0).samples, c.samples) << c.what;
            EXPECT_TRUE(log->fallbackPlays.empty()) << c.what;
        } else {
            // The whole file goes to the fallback, which stays silent on a damaged image.
            ASSERT_EQ(log->fallbackPlays.size(), 1u) << c.what;
            EXPECT_EQ(log->fallbackPlays[0], c.file) << c.what;
        }
    }
}

TEST_F(SoundPlayerTest, UnplayableFormatFallsBackForThatSoundOnly) {
    std::vector<std::uint8_t> compressed = makeWav({1, 2});
    // Offset 20 holds the format tag, which makeWav sets to 1 for PCM. Any other value says the
    // samples are not plain PCM, so sound 0 gets no device buffer while sound 1 keeps its own.
    putU16(compressed, 20, 2);
    folder.write("wav/0.wav", compressed);
    folder.write("wav/1.wav", makeWav({3, 4}));
    auto player = create(true, 2);
    player->play(0);
    player->play(1);
    EXPECT_EQ(log->fallbackPlays.size(), 1u);
    EXPECT_EQ(log->buffers.at(1).starts, 1);
}

TEST_F(SoundPlayerTest, SwitchingTheDeviceOffAndOnMovesSoundsBetweenPaths) {
    folder.write("wav/0.wav", makeWav({1, 2}));
    auto player = create(true, 1);
    EXPECT_TRUE(player->setDirectSound(false));
    // Switching off discards the buffers, so switching on has to open a second device and fill
    // buffers again. The opener must therefore be callable more than once.
    EXPECT_TRUE(log->buffers.empty());
    player->play(0);
    EXPECT_EQ(log->fallbackPlays.size(), 1u);

    EXPECT_TRUE(player->setDirectSound(true));
    EXPECT_EQ(log->devicesOpened, 2);
    ASSERT_EQ(log->buffers.count(0), 1u);
    player->play(0);
    EXPECT_EQ(log->buffers.at(0).starts, 1);
}

TEST_F(SoundPlayerTest, WithoutAnyDeviceEverythingIsSilentlyInert) {
    folder.write("wav/0.wav", makeWav({1, 2}));
    // Opener, fallback and mixer are all left unset, so each call below has to cope with having no
    // output at all, including a play after an unload.
    SoundOutput none;
    auto player = SoundPlayer::create(10, std::move(none), folder.path());
    EXPECT_FALSE(player->directSound());
    player->setVolumeLevel(2);
    player->play(0);
    player->unload(-1);
    player->play(0);
    EXPECT_FALSE(player->isLoaded(0));
}

TEST_F(SoundPlayerTest, VolumeGoesToTheWaveLineOnlyOnTheFallbackPath) {
    {
        // A count of 0 is enough, since only the mixer line is of interest. On the device path the
        // level changes the player's own volume, and the line keeps its starting 1234 without a
        // single write, even when the player goes.
        auto player = create(true, 0);
        player->setVolumeLevel(2);
        EXPECT_EQ(player->volume(), 65535u);
        EXPECT_EQ(mixer->value(LineKind::WaveOutput), 1234u);
    }
    EXPECT_EQ(mixer->writes(), 0);
    {
        auto player = create(false, 0);
        player->setVolumeLevel(0);
        EXPECT_EQ(mixer->value(LineKind::WaveOutput), 256u);
    }
    // Leaving the block destroyed the fallback player, which must put back the line value it
    // found, 1234, in place of the 256 it had set.
    EXPECT_EQ(mixer->value(LineKind::WaveOutput), 1234u);
}

}  // namespace
