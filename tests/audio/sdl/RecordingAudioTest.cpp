// The devices of headless runs note what the game asked for and play nothing.
#include <gtest/gtest.h>

#include <thread>

#include "../TestFiles.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundPlayer.h"
#include "platform/audio/AudioDevices.h"

namespace {

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(RecordingAudio, NotesEffectsLinesAndSequencerCommands) {
    TempFolder folder;
    folder.write("wav/1.wav", makeWav({1, 0, 2, 0}));
    folder.write("Midi/0.mid", {'M', 'T', 'h', 'd'});
    auto record = std::make_shared<AudioRecord>();
    {
        SoundOutput out;
        out.openEffectDevice = [record] { return openRecordingEffectDevice(record); };
        out.fallback = openRecordingWaveFallback(record);
        out.mixer = openRecordingMixer(record);
        auto sound = SoundPlayer::create(10, std::move(out), folder.path());
        auto music = MusicPlayer::create(1, openRecordingSequencer(record), openRecordingMixer(record), folder.path(),
                                         MusicThreadOptions{std::chrono::milliseconds(10), 3});
        sound->setVolumeLevel(0);
        sound->play(1);
        music->setVolumeLevel(0);
        music->play(-1);
        for (int i = 0; i < 500 && !contains(record->lines(), "midi play ZAvizuRed_Edidoriv_Urazu"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The recorded track never ends, so the worker does not replace it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const auto lines = record->lines();
    EXPECT_TRUE(contains(lines, "effect buffer 1 4"));
    EXPECT_TRUE(contains(lines, "effect volume 1 -2988"));
    EXPECT_TRUE(contains(lines, "effect play 1"));
    EXPECT_TRUE(contains(lines, "line synth 16383"));
    EXPECT_TRUE(contains(lines, "midi open \"" + folder.name("Midi/0.mid") + "\" type sequencer alias ZAvizuRed_Edidoriv_Urazu"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "midi play ZAvizuRed_Edidoriv_Urazu"), 1);
    // The start-up value is written back at the end.
    const auto lastSynth = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
        return line.rfind("line synth ", 0) == 0;
    });
    ASSERT_NE(lastSynth, lines.rend());
    EXPECT_EQ(*lastSynth, "line synth 65535");
}

}  // namespace

namespace {

// A silent run of any length keeps only the newest calls, in order, so a
// long headless game does not grow without end.
TEST(RecordingAudio, KeepsOnlyTheNewestCalls) {
    AudioRecord record;
    const std::size_t total = 3 * AudioRecord::keptLines + 17;
    for (std::size_t i = 0; i < total; ++i) {
        record.add("call " + std::to_string(i));
        ASSERT_LE(record.lines().size(), AudioRecord::keptLines);
    }
    const auto lines = record.lines();
    ASSERT_EQ(lines.size(), AudioRecord::keptLines);
    EXPECT_EQ(lines.back(), "call " + std::to_string(total - 1));
    EXPECT_EQ(lines.front(), "call " + std::to_string(total - AudioRecord::keptLines));
}

}  // namespace
