#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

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

}  // namespace
