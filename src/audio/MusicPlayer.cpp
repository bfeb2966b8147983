/*
 * Passes the game's music requests on to the worker, filtered by an enabled flag and a hold state.
 * During a hold, a play is stored in the held fields instead of being sent; release then sends it,
 * followed by a pause if one is still wanted.
 */
#include "audio/MusicPlayer.h"

#include <string>
#include <utility>

namespace {

std::string trackFileName(const std::filesystem::path& folder, int number) {
    const std::string relative = "Midi/" + std::to_string(number) + ".mid";
    return folder.empty() ? relative : (folder / relative).string();
}

}  // namespace

std::unique_ptr<MusicPlayer> MusicPlayer::create(int count, std::unique_ptr<Sequencer> sequencer,
                                                 std::shared_ptr<MixerDevice> mixer,
                                                 const std::filesystem::path& folder, MusicThreadOptions options) {
    auto player = std::make_unique<MusicPlayer>(std::move(sequencer), std::move(mixer), options);
    for (int number = 0; number < count; ++number) player->worker_.loadTrack(number, trackFileName(folder, number));
    return player;
}

MusicPlayer::MusicPlayer(std::unique_ptr<Sequencer> sequencer, std::shared_ptr<MixerDevice> mixer,
                         MusicThreadOptions options)
    : worker_(std::move(sequencer), std::move(mixer), options) {}

MusicPlayer::~MusicPlayer() { stop(); }

void MusicPlayer::play(int track) {
    if (!enabled_) return;
    // A second play during the hold replaces the first and drops its pause, so release starts the
    // last track asked for.
    if (held_) {
        heldPlay_ = true;
        heldTrack_ = track;
        heldPaused_ = false;
        return;
    }
    worker_.play(track);
}

void MusicPlayer::stop() {
    // Forgets a play still waiting for release, so music switched off during a hold does not start
    // afterwards.
    heldPlay_ = false;
    worker_.stop();
}

void MusicPlayer::setEnabled(bool flag) {
    if (enabled_ && !flag) stop();
    enabled_ = flag;
}

void MusicPlayer::pause() {
    if (held_ && heldPlay_) heldPaused_ = true;
    worker_.pause();
}

void MusicPlayer::resume() {
    if (!enabled_) return;
    if (held_) heldPaused_ = false;
    worker_.resume();
}

void MusicPlayer::release() {
    if (!held_) return;
    held_ = false;
    if (!heldPlay_) return;
    heldPlay_ = false;
    worker_.play(heldTrack_);
    // Has to follow the play: the worker ignores a pause while its playing flag is unset.
    if (heldPaused_) worker_.pause();
}

void MusicPlayer::setVolumeLevel(int level) {
    const bool known = level >= 0 && level <= 2;
    // Any level outside 0 to 2 becomes 1, so 7 selects 43690 and the table index stays in range.
    level_ = static_cast<std::uint8_t>(known ? level : 1);
    worker_.setVolume(kLevelVolumes[level_]);
}
