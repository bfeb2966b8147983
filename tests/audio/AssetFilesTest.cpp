// The generated sounds and music in the data folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "MidiFileReader.h"
#include "audio/WavFile.h"

namespace {

// The build has to define this macro as the path of the folder that holds wav and Midi.
const std::filesystem::path kData = PIVOLTA_TEST_DATA;

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AssetFiles, EffectsAreCanonicalUnclippedAndFaded) {
    for (int id = 0; id < 10; ++id) {
        const auto path = kData / "wav" / (std::to_string(id) + ".wav");
        SCOPED_TRACE(path.string());
        const std::vector<std::uint8_t> file = readBytes(path);
        // readBytes gives an empty vector for a file it can't open, so a missing effect ends the
        // test here, before the slices below read up to byte 40.
        ASSERT_GE(file.size(), kWavHeaderSize);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(std::string(file.begin() + 36, file.begin() + 40), "data");
        const auto header = parseWavHeader(file);
        ASSERT_TRUE(header);
        // The samples have to fill the rest of the file exactly, so no other chunk may follow
        // them.
        EXPECT_EQ(header->dataLength, file.size() - kWavHeaderSize);
        EXPECT_EQ(header->format.formatTag, kWaveFormatPcm);
        EXPECT_EQ(header->format.bitsPerSample, 16);
        EXPECT_TRUE(header->format.sampleRate == 22050 || header->format.sampleRate == 44100);
        EXPECT_EQ(header->format.blockAlign, header->format.channels * 2);
        EXPECT_EQ(header->format.byteRate, header->format.sampleRate * header->format.blockAlign);

        std::vector<std::int16_t> samples(header->dataLength / 2);
        std::memcpy(samples.data(), file.data() + kWavHeaderSize, samples.size() * 2);
        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
        // Full scale is 0 dB, so the limits below let the peak lie between about 16423 and 26028.
        // A peak of 20000 gives about -4.3 dB and passes; a silent file gives minus infinity and
        // fails the lower limit.
        const double peakDb = 20 * std::log10(peak / 32768.0);
        EXPECT_LT(peakDb, -2.0);
        EXPECT_GT(peakDb, -6.0);
        // No click at either end.
        EXPECT_LT(std::abs(int(samples.front())), 200);
        EXPECT_LT(std::abs(int(samples.back())), 200);
        // The vector holds the samples of all channels interleaved, hence the second division:
        // 44100 samples in stereo at 22050 Hz last one second.
        const double seconds = double(samples.size()) / header->format.sampleRate / header->format.channels;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 2.5);
    }
}

TEST(AssetFiles, MusicTracksAreDistinctGeneralMidiPiecesOfOneToThreeMinutes) {
    // Each file adds one entry to each set, and equal entries merge, so a size of 3 after the loop
    // shows that no two pieces share a tempo, a key or a set of instruments.
    std::set<int> tempos, keys;
    std::set<std::set<int>> instrumentSets;
    for (int number = 0; number < 3; ++number) {
        const auto path = kData / "Midi" / (std::to_string(number) + ".mid");
        SCOPED_TRACE(path.string());
        std::string error;
        const auto midi = readMidi(readBytes(path), error);
        ASSERT_TRUE(midi) << error;
        EXPECT_EQ(midi->format, 1);
        EXPECT_GE(midi->trackCount, 2);
        EXPECT_GT(midi->division, 0);
        EXPECT_GE(midi->seconds, 60.0);
        EXPECT_LE(midi->seconds, 180.0);
        EXPECT_GT(midi->notes, 200);
        EXPECT_EQ(midi->unmatchedNotes, 0);
        // These two stop the test on failure because element 0 is read just below. They also
        // demand a single tempo and key for the whole piece.
        ASSERT_EQ(midi->tempos.size(), 1u);
        ASSERT_EQ(midi->keySignatures.size(), 1u);
        tempos.insert(midi->tempos[0]);
        keys.insert(midi->keySignatures[0]);
        instrumentSets.insert(midi->programs);
    }
    EXPECT_EQ(tempos.size(), 3u);
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_EQ(instrumentSets.size(), 3u);
}

}  // namespace
