/*
 * Checks that LineVolume passes on only values its mixer control accepts, and that it does nothing
 * where there is no usable control. The mixer fake is shared with the line, so the tests compare
 * what the line reports with what really reached the mixer.
 */
#include <gtest/gtest.h>

#include "FakeAudio.h"
#include "audio/LineVolume.h"

namespace {

class LimitedMixer : public FakeMixer {
public:
    LimitedMixer(bool disabled) : FakeMixer(100, 200), disabled_(disabled) {}
    std::optional<MixerLineInfo> findLine(LineKind kind) override {
        auto line = FakeMixer::findLine(kind);
        if (line) {
            // Raising the minimum from 0 gives the range a lower edge that a test can step below.
            line->minimum = 10;
            line->controlDisabled = disabled_;
        }
        return line;
    }

private:
    bool disabled_;
};

TEST(LineVolume, SetsOnlyValuesWithinTheControlsRange) {
    auto mixer = std::make_shared<LimitedMixer>(false);
    LineVolume line(LineKind::MidiSynth, mixer);
    EXPECT_EQ(line.getVolume(), 200u);
    struct Case {
        std::uint32_t value;
        std::uint32_t after;
    };
    // The cases build on each other: 70000 is refused and leaves the 65535 set before it, and 9 is
    // refused and leaves the 10.
    const Case cases[] = {{65535, 65535}, {70000, 65535}, {10, 10}, {9, 10}, {0xFFFFFFFF, 10}};
    for (const Case& c : cases) {
        line.setVolume(c.value);
        EXPECT_EQ(line.getVolume(), c.after) << c.value;
    }
    EXPECT_EQ(mixer->value(LineKind::WaveOutput), 100u);
}

TEST(LineVolume, IsInertWithoutMixerLineOrControl) {
    auto missing = std::make_shared<FakeMixer>(1, 2);
    missing->removeLine(LineKind::WaveOutput);
    auto disabled = std::make_shared<LimitedMixer>(true);
    std::shared_ptr<MixerDevice> mixers[] = {nullptr, missing, disabled};
    for (const auto& mixer : mixers) {
        LineVolume line(LineKind::WaveOutput, mixer);
        EXPECT_FALSE(line.hasVolume());
        EXPECT_EQ(line.getVolume(), kNoVolume);
        // With no mixer this must simply return; for the other two the write counters below show
        // that nothing got through.
        line.setVolume(500);
    }
    EXPECT_EQ(missing->writes(), 0);
    EXPECT_EQ(disabled->writes(), 0);
}

TEST(LineVolume, ReadAtStartAndWrittenBackRestoresExactly) {
    auto mixer = std::make_shared<FakeMixer>(12345, 0);
    {
        LineVolume line(LineKind::WaveOutput, mixer);
        const std::uint32_t saved = line.getVolume();
        line.setVolume(256);
        line.setVolume(saved);
    }
    EXPECT_EQ(mixer->value(LineKind::WaveOutput), 12345u);
}

}  // namespace
