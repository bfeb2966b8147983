#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/audio/AudioDevices.h"
#include "platform/audio/SdlAudioSession.h"
#include "platform/audio/SilenceNotice.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += char(c);
    return text;
}

// Every part that goes silent is named once, with its reason, however often
// the game tries to open it again.
TEST(SilenceNotice, EachSilentPartIsNamedOnceWithItsReason) {
    forgetSilenceNotes();
    std::unique_ptr<std::FILE, FileCloser> out(std::tmpfile());
    ASSERT_TRUE(out);
    EXPECT_TRUE(noteSilence(SilentPart::Sound, "no audio device could be opened (busy)", out.get()));
    EXPECT_FALSE(noteSilence(SilentPart::Sound, "no audio device could be opened (busy)", out.get()));
    EXPECT_FALSE(noteSilence(SilentPart::Sound, "another reason", out.get()));
    EXPECT_TRUE(noteSilence(SilentPart::Music, "no SoundFont found", out.get()));
    EXPECT_FALSE(noteSilence(SilentPart::Music, "no SoundFont found", out.get()));
    EXPECT_EQ(contents(out.get()),
              "pivolta: sound (effects and music) is off: no audio device could be opened (busy)\n"
              "pivolta: music is off: no SoundFont found\n");
    forgetSilenceNotes();
}

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// ALSA on a machine without a sound card (as here) complains in a dozen lines
// of its own; the player gets one line from the game instead, however often
// the game tries to open its sound.
TEST(SilenceNotice, NoAudioDeviceGivesOneLineAndNoLibraryNoise) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    forgetSilenceNotes();
    ::testing::internal::CaptureStderr();
    auto first = SdlAudioSession::acquire();
    auto second = SdlAudioSession::acquire();
    const std::string said = ::testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");
    forgetSilenceNotes();
    EXPECT_EQ(countOf(said, "ALSA lib"), 0u) << said;
    if (first) GTEST_SKIP() << "this machine has a sound card";
    EXPECT_FALSE(second);
    EXPECT_EQ(countOf(said, "pivolta: sound (effects and music) is off: "), 1u) << said;
    EXPECT_EQ(countOf(said, "\n"), 1u) << said;
}

// Without a SoundFont the music is off and the game says so, once.
TEST(SilenceNotice, MissingSoundFontTurnsOnlyTheMusicOff) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    forgetSilenceNotes();
    ::testing::internal::CaptureStderr();
    auto first = openSdlSequencer({"/nonexistent/pivolta-test.sf2"});
    auto second = openSdlSequencer({"/nonexistent/pivolta-test.sf2"});
    const std::string said = ::testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");
    forgetSilenceNotes();
    if (!first) GTEST_SKIP() << "SDL's dummy audio output is missing";
    EXPECT_EQ(countOf(said, "pivolta: music is off: no SoundFont found"), 1u) << said;
    EXPECT_EQ(countOf(said, "sound (effects and music) is off"), 0u) << said;
}

}  // namespace
