/*
 * Keeps each effect's file bytes in a table and plays them through a device buffer or the fallback
 * player. load and setDirectSound both build buffers from those bytes, so effects can be loaded
 * before or after the device is opened. play chooses the route per effect: the device when that
 * effect has a buffer, otherwise the fallback. The volume follows the mode too, going to the wave
 * line without the device and to the buffer at each play with it.
 */
#include "audio/SoundPlayer.h"

#include <utility>

#include "audio/WavFile.h"

namespace {

std::string effectFileName(const std::filesystem::path& folder, int id) {
    const std::string relative = "wav/" + std::to_string(id) + ".wav";
    return folder.empty() ? relative : (folder / relative).string();
}

}  // namespace

std::unique_ptr<SoundPlayer> SoundPlayer::create(int count, SoundOutput output, const std::filesystem::path& folder) {
    auto player = std::make_unique<SoundPlayer>(std::move(output));
    // Switched on before the loads so that each load makes its buffer at once. If no device opens,
    // the effects still load and use the fallback.
    player->setDirectSound(true);
    for (int id = 0; id < count; ++id) player->load(id, effectFileName(folder, id));
    return player;
}

SoundPlayer::SoundPlayer(SoundOutput output)
    : openEffectDevice_(std::move(output.openEffectDevice)),
      fallback_(std::move(output.fallback)),
      waveLine_(LineKind::WaveOutput, std::move(output.mixer)) {
    savedVolume_ = waveLine_.getVolume();
}

SoundPlayer::~SoundPlayer() {
    const bool wasDirect = directSound_;
    // Buffers are released while the device still exists; after the reset, releaseBuffer would
    // only clear flags.
    unload(-1);
    device_.reset();
    if (!wasDirect) waveLine_.setVolume(savedVolume_);
    waveLine_.close();
}

bool SoundPlayer::setDirectSound(bool on) {
    if (on == directSound_) return true;
    if (!on) {
        releaseAllBuffers();
        device_.reset();
        directSound_ = false;
        return true;
    }
    directSound_ = false;
    if (!openEffectDevice_) return false;
    device_ = openEffectDevice_();
    if (!device_) return false;
    // One effect whose buffer cannot be made does not fail the switch; its hasBuffer stays false
    // and play sends it to the fallback.
    for (auto& [id, entry] : sounds_) createBuffer(id, entry);
    directSound_ = true;
    return true;
}

bool SoundPlayer::load(int id, const std::string& fileName) {
    // The old sound goes first, so a failed load leaves the id empty rather than playing its
    // former effect.
    unload(id);
    std::shared_ptr<const MappedFile> file = MappedFile::open(fileName);
    if (!file) return false;
    SoundEntry& entry = sounds_[id];
    entry.fileName = fileName;
    entry.file = std::move(file);
    if (directSound_) createBuffer(id, entry);
    return true;
}

void SoundPlayer::unload(int id) {
    if (id == -1) {
        releaseAllBuffers();
        sounds_.clear();
        return;
    }
    auto found = sounds_.find(id);
    if (found == sounds_.end()) return;
    releaseBuffer(id, found->second);
    sounds_.erase(found);
}

void SoundPlayer::play(int id) {
    if (!enabled_) return;
    auto found = sounds_.find(id);
    if (found == sounds_.end()) return;
    if (directSound_ && device_ && found->second.hasBuffer) {
        playBuffer(id, found->second);
        return;
    }
    // An effect that arrives while the fallback is busy is dropped, not queued.
    if (!fallback_ || fallback_->busy()) return;
    fallback_->playFromMemory(found->second.file->bytes());
}

void SoundPlayer::setEnabled(bool flag) { enabled_ = flag; }

void SoundPlayer::setVolumeLevel(int level) {
    const bool known = level >= 0 && level <= 2;
    setVolume(known ? kLevelVolumes[level] : kLevelVolumes[1]);
}

void SoundPlayer::setVolume(std::uint32_t value) {
    volume_ = value;
    if (!directSound_) waveLine_.setVolume(value);
}

bool SoundPlayer::hasBuffer(int id) const {
    auto found = sounds_.find(id);
    return found != sounds_.end() && found->second.hasBuffer;
}

// Maps the volume linearly onto -3000 to 0: 43690 gives 2000 - 3000 = -1000, or 10 dB below full.
std::int32_t SoundPlayer::bufferVolume(std::uint32_t volume) {
    // Truncated as a whole, so level 0 (256) gives -2988, not -2989.
    return static_cast<std::int32_t>(3000.0 * volume / 65535.0 - 3000.0);
}

void SoundPlayer::createBuffer(int id, SoundEntry& entry) {
    entry.hasBuffer = false;
    if (!device_) return;
    const std::optional<WavHeader> header = parseWavHeader(entry.file->bytes());
    if (!header) return;
    // Declared out here because the span from bufferSamples may point into it and must stay valid
    // during the device call.
    std::vector<std::uint8_t> padded;
    entry.hasBuffer =
        device_->createBuffer(id, header->format, bufferSamples(entry.file->bytes(), *header, padded));
}

void SoundPlayer::releaseBuffer(int id, SoundEntry& entry) {
    if (entry.hasBuffer && device_) device_->releaseBuffer(id);
    entry.hasBuffer = false;
}

void SoundPlayer::releaseAllBuffers() {
    for (auto& [id, entry] : sounds_) releaseBuffer(id, entry);
}

bool SoundPlayer::playBuffer(int id, const SoundEntry& entry) {
    // Set at every play, because setVolume only stores the value while the device is in use.
    device_->setVolume(id, bufferVolume(volume_));
    BufferStatus status = device_->status(id);
    // A lost buffer has lost its samples, so they are supplied again from the file's bytes, and
    // the buffer then counts as stopped and is started below.
    if (status == BufferStatus::Lost) {
        const std::optional<WavHeader> header = parseWavHeader(entry.file->bytes());
        std::vector<std::uint8_t> padded;
        if (!header || !device_->restore(id, bufferSamples(entry.file->bytes(), *header, padded))) return false;
        status = BufferStatus::Stopped;
    }
    // An effect still sounding is left to finish instead of being restarted, though it takes the
    // new volume.
    if (status == BufferStatus::Playing) return true;
    device_->playOnce(id);
    return true;
}
