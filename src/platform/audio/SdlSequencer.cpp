// MIDI through SDL2_mixer's synthesizer with a General MIDI SoundFont. Without
// a SoundFont nothing is opened, so the music is silent rather than played by
// whatever fallback synthesizer the system happens to have.

#include <cstdlib>

#include "platform/audio/AudioDevices.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/audio/SdlAudioSession.h"
#include "platform/audio/SequencerInterpreter.h"
#include "platform/audio/SilenceNotice.h"

namespace {

const char* const kDebianSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::filesystem::path firstExisting(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& candidate : candidates) {
        std::error_code ec;
        if (!candidate.empty() && std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

class SdlMusicBackend : public MusicBackend {
public:
    SdlMusicBackend(std::shared_ptr<SdlAudioSession> session, std::filesystem::path soundFont)
        : session_(std::move(session)), soundFont_(std::move(soundFont)) {}
    ~SdlMusicBackend() override { unload(); }

    bool load(const std::string& fileName) override {
        unload();
        if (soundFont_.empty() || !session_->ready()) return false;
        mixer().setSoundFonts(soundFont_.c_str());
        music_ = mixer().loadMus(fileName.c_str());
        return music_ != nullptr;
    }
    void unload() override {
        if (!music_) return;
        mixer().haltMusic();
        mixer().freeMusic(music_);
        music_ = nullptr;
    }
    bool start() override { return music_ && mixer().playMusic(music_, 0) == 0; }
    // Only loaded music makes the library's calls: before that the device
    // may not be open, and there is nothing to pause.
    void pause() override {
        if (music_) mixer().pauseMusic();
    }
    void resume() override {
        if (music_) mixer().resumeMusic();
    }
    bool sounding() override { return music_ && mixer().playingMusic() != 0; }
    // SDL keeps an error message for every thread that ever failed a call,
    // and frees it by itself only for the threads it started. The music
    // worker is the game's own thread.
    void callerEnding() override { SDL_TLSCleanup(); }

private:
    std::shared_ptr<SdlAudioSession> session_;
    std::filesystem::path soundFont_;
    Mix_Music* music_ = nullptr;
};

}  // namespace

std::vector<std::filesystem::path> defaultSoundFonts() {
    std::vector<std::filesystem::path> candidates;
    if (const char* list = std::getenv("SDL_SOUNDFONTS")) {
        std::string paths = list;
        std::size_t start = 0;
        while (start <= paths.size()) {
            const std::size_t end = std::min(paths.find(';', start), paths.size());
            if (end > start) candidates.emplace_back(paths.substr(start, end - start));
            start = end + 1;
        }
    }
    candidates.emplace_back(kDebianSoundFont);
    return candidates;
}

std::unique_ptr<Sequencer> openSdlSequencer(const std::vector<std::filesystem::path>& soundFonts) {
    auto session = SdlAudioSession::acquire();
    if (!session) return nullptr;
    std::filesystem::path soundFont = firstExisting(soundFonts);
    if (soundFont.empty()) {
        noteSilence(SilentPart::Music, std::string("no SoundFont found (looked in SDL_SOUNDFONTS and ") +
                                           kDebianSoundFont + ", package timgm6mb-soundfont)");
    }
    auto backend = std::make_unique<SdlMusicBackend>(std::move(session), std::move(soundFont));
    return std::make_unique<SequencerInterpreter>(std::move(backend));
}

std::unique_ptr<Sequencer> openSdlSequencer() { return openSdlSequencer(defaultSoundFonts()); }
