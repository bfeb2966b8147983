/*
 * Runs the music player with its worker thread against the recording sequencer and compares the
 * command strings that arrive. A call on the player may return before the worker has acted, so a
 * test first waits for a command to appear, or drains the worker, and only then counts. The status
 * commands that the worker keeps sending serve as a clock: five more of them mean that it had five
 * chances to do something wrong. Destroying the player ends the worker, and some tests look at the
 * log and the mixer after that.
 */
#include <gtest/gtest.h>

#include "FakeAudio.h"
#include "TestFiles.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundPlayer.h"

namespace {

using namespace std::chrono_literals;

// The log is searched for these exact strings, so a change in the player's wording, even of a
// space, has to be made here too.
const std::string kCloseWait = "close ZAvizuRed_Edidoriv_Urazu wait";
const std::string kClose = "close ZAvizuRed_Edidoriv_Urazu";
const std::string kPlay = "play ZAvizuRed_Edidoriv_Urazu";
// The second space is what tells a resume from a fresh play in the log.
const std::string kResume = "play  ZAvizuRed_Edidoriv_Urazu";
const std::string kPause = "pause ZAvizuRed_Edidoriv_Urazu";
const std::string kStatus = "status ZAvizuRed_Edidoriv_Urazu mode wait";

class MusicPlayerTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::shared_ptr<SequencerLog> sequencer = std::make_shared<SequencerLog>();
    std::shared_ptr<FakeMixer> mixer = std::make_shared<FakeMixer>(1234, 4321);
    // Kept short because several tests sit through a number of polls.
    static constexpr auto kPoll = 20ms;

    void SetUp() override {
        // Four bytes are enough, as the fake sequencer doesn't open the files it is told to play.
        for (int i = 0; i < 3; ++i) folder.write("Midi/" + std::to_string(i) + ".mid", {'M', 'T', 'h', 'd'});
        folder.write("extra.mid", {'M', 'T', 'h', 'd'});
    }
    std::unique_ptr<MusicPlayer> create(int count = 3) {
        // The fake gets whichever log `sequencer` points to now, so a test that wants a fresh one
        // has to replace it before this call.
        return MusicPlayer::create(count, std::make_unique<FakeSequencer>(sequencer), mixer, folder.path(),
                                   MusicThreadOptions{kPoll, 7});
    }
    std::string openCommand(int track) {
        return "open \"" + folder.name("Midi/" + std::to_string(track) + ".mid") +
               "\" type sequencer alias ZAvizuRed_Edidoriv_Urazu";
    }
    int opens() {
        int count = 0;
        // The comparison is true only for a match at position 0 and then adds 1.
        for (const auto& command : sequencer->snapshot()) count += command.rfind("open ", 0) == 0;
        return count;
    }
    // The load command is the last the worker serves, so when a load returns,
    // every command given before it has been dealt with.
    void drainWorker(MusicPlayer& player) { ASSERT_TRUE(player.worker().loadTrack(9, folder.name("extra.mid"))); }
};

TEST_F(MusicPlayerTest, CreateLoadsTheTracksThatExist) {
    // Has to come before create, which looks for the files.
    std::filesystem::remove(folder.path() / "Midi/1.mid");
    auto player = create();
    EXPECT_TRUE(player->worker().hasTrack(0));
    EXPECT_FALSE(player->worker().hasTrack(1));
    EXPECT_TRUE(player->worker().hasTrack(2));
    EXPECT_FALSE(player->worker().loadTrack(5, folder.name("missing.mid")));
}

TEST_F(MusicPlayerTest, LoadTrackWaitsForTheWorker) {
    auto player = create(1);
    // The hold is set up before play, so the worker can't slip past the command.
    sequencer->holdCommand = kPlay;
    sequencer->holding = true;
    player->play(0);
    ASSERT_TRUE(sequencer->waitHeld());
    // loadTrack blocks this thread until the worker is free, so another thread has to let go. The
    // pause gives the load time to start waiting.
    auto releaser = std::thread([&] {
        std::this_thread::sleep_for(50ms);
        sequencer->release();
    });
    EXPECT_TRUE(player->worker().loadTrack(4, folder.name("extra.mid")));
    EXPECT_TRUE(player->worker().hasTrack(4));
    releaser.join();
}

TEST_F(MusicPlayerTest, PlaySendsTheSequencerCommandsInOrder) {
    auto player = create(1);
    player->play(-1);
    ASSERT_TRUE(sequencer->waitFor(kPlay));
    // The two closes are sent even though nothing is open yet; the fake answers them with an
    // error, and the player goes on to open the file.
    const std::vector<std::string> expected = {kCloseWait, kClose, openCommand(0), kPlay};
    std::vector<std::string> sent = sequencer->snapshot();
    // Status polls fall between the others as timing has it, so they are taken out before the
    // order is compared.
    sent.erase(std::remove(sent.begin(), sent.end(), kStatus), sent.end());
    EXPECT_EQ(sent, expected);
}

TEST_F(MusicPlayerTest, NextTrackStartsAfterOneEnds) {
    auto player = create();
    player->play(-1);
    ASSERT_TRUE(sequencer->waitFor(kPlay, 1));
    // The fake records and answers a play under one lock, so by now the mode is surely playing and
    // this call ends it.
    sequencer->endTrack();
    EXPECT_TRUE(sequencer->waitFor(kPlay, 2));
    sequencer->endTrack();
    EXPECT_TRUE(sequencer->waitFor(kPlay, 3));
    // One open for each play: every new track opens its own file.
    EXPECT_EQ(opens(), 3);
}

TEST_F(MusicPlayerTest, NothingStartsOnItsOwnAfterStop) {
    auto player = create();
    player->play(-1);
    ASSERT_TRUE(sequencer->waitFor(kPlay));
    player->stop();
    // The first of these closes came from the play, so the stop's is the second.
    ASSERT_TRUE(sequencer->waitFor(kCloseWait, 2));
    // Several polls go by; each finds nothing open.
    ASSERT_TRUE(sequencer->waitFor(kStatus, sequencer->count(kStatus) + 5));
    EXPECT_EQ(sequencer->count(kPlay), 1);
    EXPECT_FALSE(player->worker().playing());
}

TEST_F(MusicPlayerTest, PausedTrackIsNotReplaced) {
    auto player = create();
    player->play(-1);
    ASSERT_TRUE(sequencer->waitFor(kPlay));
    player->pause();
    ASSERT_TRUE(sequencer->waitFor(kPause));
    // Five more answers of "paused" must not be taken for the end of the track.
    ASSERT_TRUE(sequencer->waitFor(kStatus, sequencer->count(kStatus) + 5));
    EXPECT_EQ(opens(), 1);
    player->resume();
    EXPECT_TRUE(sequencer->waitFor(kResume));
}

TEST_F(MusicPlayerTest, PauseAndResumeWhileStoppedDoNothing) {
    auto player = create();
    player->pause();
    player->resume();
    player->play(-1);
    ASSERT_TRUE(sequencer->waitFor(kPlay));
    player->stop();
    player->pause();
    player->resume();
    drainWorker(*player);
    EXPECT_EQ(sequencer->count(kPause), 0);
    EXPECT_EQ(sequencer->count(kResume), 0);
    // A stopped player may well report paused, so only the two together would be wrong.
    EXPECT_FALSE(player->worker().paused() && player->worker().playing());
}

TEST_F(MusicPlayerTest, CommandGivenTwiceBeforeTheWorkerRunsIsExecutedOnce) {
    auto player = create();
    sequencer->holdCommand = kPlay;
    sequencer->holding = true;
    player->play(-1);
    ASSERT_TRUE(sequencer->waitHeld());
    // The worker is still inside the play command, so both requests wait together and have to
    // merge into one.
    player->resume();
    player->resume();
    sequencer->release();
    drainWorker(*player);
    EXPECT_EQ(sequencer->count(kResume), 1);
}

TEST_F(MusicPlayerTest, DisabledMusicIgnoresPlayUntilSwitchedOn) {
    auto player = create();
    player->setEnabled(false);
    // This play is dropped, not kept for later, which is why the test plays again after switching
    // on.
    player->play(-1);
    player->resume();
    drainWorker(*player);
    EXPECT_EQ(opens(), 0);
    EXPECT_FALSE(player->worker().playing());

    player->setEnabled(true);
    player->play(-1);
    EXPECT_TRUE(sequencer->waitFor(kPlay));
    player->setEnabled(false);
    // Must hold as soon as setEnabled returns, while the closing itself is left to the worker and
    // waited for below.
    EXPECT_FALSE(player->worker().playing());
    EXPECT_TRUE(sequencer->waitFor(kCloseWait, 2));
}

// The application holds the music until its first frame is on screen: the
// first track's SoundFont costs more than the rest of the start-up. While
// held, a play only waits; what the player asked for meanwhile decides what
// the release does.
TEST_F(MusicPlayerTest, HeldPlayWaitsForTheReleaseAndKeepsWhatWasAskedMeanwhile) {
    struct Case {
        const char* name;
        void (*meanwhile)(MusicPlayer&);
        // Also tells whether a track plays after the release: 1 means playing, 0 means not.
        int opensAfterRelease;
        bool pausedAfterRelease;
    };
    const Case cases[] = {
        {"play", [](MusicPlayer& p) { p.play(-1); }, 1, false},
        {"play, then stop", [](MusicPlayer& p) { p.play(-1); p.stop(); }, 0, true},  // stopped counts as paused
        {"play, then music off", [](MusicPlayer& p) { p.play(-1); p.setEnabled(false); }, 0, true},
        {"play, then pause", [](MusicPlayer& p) { p.play(2); p.pause(); }, 1, true},
        {"play, pause, resume", [](MusicPlayer& p) { p.play(2); p.pause(); p.resume(); }, 1, false},
        {"nothing", [](MusicPlayer&) {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh log for each case, so that opens() starts from 0 again.
        sequencer = std::make_shared<SequencerLog>();
        auto player = create();
        player->hold();
        c.meanwhile(*player);
        // Without this a count of 0 could just mean that the worker hadn't looked yet. It also
        // shows that loads are served during a hold.
        drainWorker(*player);
        EXPECT_EQ(opens(), 0);
        player->release();
        drainWorker(*player);
        EXPECT_EQ(opens(), c.opensAfterRelease);
        EXPECT_EQ(player->worker().playing(), c.opensAfterRelease == 1);
        EXPECT_EQ(player->worker().paused(), c.pausedAfterRelease);
        player->release();  // a second release changes nothing
        drainWorker(*player);
        EXPECT_EQ(opens(), c.opensAfterRelease);
    }
}

TEST_F(MusicPlayerTest, WithoutTracksPlayClosesAndPlaysNothing) {
    auto player = create(0);
    player->play(-1);
    ASSERT_TRUE(sequencer->waitFor(kCloseWait));
    // Gives the worker a few more rounds in which a wrong open would show up.
    ASSERT_TRUE(sequencer->waitFor(kStatus, 3));
    EXPECT_EQ(opens(), 0);
}

TEST_F(MusicPlayerTest, VolumeLevelsSetTheSynthLine) {
    // Levels outside 0 to 2 are stored as level 1: both 3 and -2 give 43690, which is two thirds
    // of 65535.
    struct Case {
        int level;
        std::uint32_t volume;
        int storedLevel;
    };
    // Level 0 is 16383 for music, not 256 as for the effects.
    const Case cases[] = {{0, 16383, 0}, {1, 43690, 1}, {2, 65535, 2}, {3, 43690, 1}, {-2, 43690, 1}};
    auto player = create();
    for (const Case& c : cases) {
        player->setVolumeLevel(c.level);
        EXPECT_EQ(mixer->value(LineKind::MidiSynth), c.volume) << c.level;
        EXPECT_EQ(player->level(), c.storedLevel) << c.level;
    }
}

// The music library keeps state for each thread that calls it (SDL's error
// message); the worker says it ends, after its last command and on its own
// thread, so that state can go with it.
TEST_F(MusicPlayerTest, WorkerSaysItEndsOnItsOwnThreadAfterItsLastCommand) {
    {
        auto music = create();
        music->play(-1);
        drainWorker(*music);
        // Declared after the player, so it unlocks before the player is destroyed. Otherwise the
        // ending worker would wait for this mutex while the player waits for the worker.
        std::lock_guard guard(sequencer->mutex);
        EXPECT_TRUE(sequencer->endingThreads.empty());
    }
    std::lock_guard guard(sequencer->mutex);
    // Read right after the block, so the player's destructor has to wait until its worker is done.
    ASSERT_EQ(sequencer->endingThreads.size(), 1u);
    EXPECT_NE(sequencer->endingThreads[0], std::this_thread::get_id());
    EXPECT_EQ(sequencer->commands.back(), kClose);
}

TEST_F(MusicPlayerTest, QuittingRestoresBothLines) {
    {
        auto music = create();
        SoundOutput output;
        // Both players work on the same mixer but each on its own line, so neither may put back
        // the other's.
        output.mixer = mixer;
        auto sound = SoundPlayer::create(10, std::move(output), folder.path());
        music->setVolumeLevel(2);
        sound->setVolumeLevel(0);
        music->play(-1);
        EXPECT_EQ(mixer->value(LineKind::MidiSynth), 65535u);
        EXPECT_EQ(mixer->value(LineKind::WaveOutput), 256u);
    }
    // The values the fixture's mixer started with, read by the players before they set their own
    // levels.
    EXPECT_EQ(mixer->value(LineKind::MidiSynth), 4321u);
    EXPECT_EQ(mixer->value(LineKind::WaveOutput), 1234u);
    EXPECT_EQ(sequencer->snapshot().back(), kClose);
}

}  // namespace

namespace {

TEST(MusicPlayerWithoutDevices, StaysSilentlyInert) {
    TempFolder folder;
    folder.write("Midi/0.mid", {'M', 'T', 'h', 'd'});
    // Neither a sequencer nor a mixer is given; the track is still loaded, and each call below has
    // to cope with that.
    auto player = MusicPlayer::create(3, nullptr, nullptr, folder.path(), MusicThreadOptions{std::chrono::milliseconds(5), 1});
    EXPECT_TRUE(player->worker().hasTrack(0));
    player->setVolumeLevel(0);
    player->play(-1);
    player->pause();
    player->resume();
    // Long enough for several polls of 5 milliseconds without a device.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    player->stop();
    // The level's volume is remembered even though no mixer could take it.
    EXPECT_EQ(player->worker().volume(), 16383u);
}

}  // namespace
