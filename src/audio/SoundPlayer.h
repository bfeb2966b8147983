#pragma once
// The game's ten short sound effects, known by number. Each effect gets its
// own device buffer when an effect device is available; otherwise, or when a
// file's buffer cannot be made, the whole WAV image goes to the fallback player.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/LineVolume.h"
#include "platform/MappedFile.h"
#include "platform/audio/EffectDevice.h"
#include "platform/audio/MixerDevice.h"

struct SoundOutput {
    // Opens the effect device; empty, or returning null, when there is none.
    std::function<std::unique_ptr<EffectDevice>()> openEffectDevice;
    // Plays WAV images from memory when no effect buffer can be used; may be null.
    std::unique_ptr<WaveFallback> fallback;
    // The output lines; null when there is no mixer.
    std::shared_ptr<MixerDevice> mixer;
};

class SoundPlayer {
public:
    // Volume levels LOW, MEDIUM and HIGH of the options screen.
    static constexpr std::uint32_t kLevelVolumes[3] = {256, 43690, 65535};

    // Loads "wav/0.wav" ... "wav/<count-1>.wav" from `folder` (the working folder when empty).
    static std::unique_ptr<SoundPlayer> create(int count, SoundOutput output, const std::filesystem::path& folder = {});

    explicit SoundPlayer(SoundOutput output);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool setDirectSound(bool on);
    bool load(int id, const std::string& fileName);
    void unload(int id);  // -1: every sound
    void play(int id);
    void setEnabled(bool flag);
    void setVolumeLevel(int level);
    void setVolume(std::uint32_t value);

    bool enabled() const { return enabled_; }
    std::uint32_t volume() const { return volume_; }
    bool directSound() const { return directSound_; }
    bool isLoaded(int id) const { return sounds_.count(id) != 0; }
    bool hasBuffer(int id) const;

    // Buffer volume in hundredths of a decibel: -3000 at 0, 0 at 65535.
    static std::int32_t bufferVolume(std::uint32_t volume);

private:
    struct SoundEntry {
        std::string fileName;
        // The whole WAV file, mapped: a device's buffer is made straight
        // from its samples, so the player keeps one copy, the file's own.
        std::shared_ptr<const MappedFile> file;
        bool hasBuffer = false;
    };

    void createBuffer(int id, SoundEntry& entry);
    void releaseBuffer(int id, SoundEntry& entry);
    void releaseAllBuffers();
    bool playBuffer(int id, const SoundEntry& entry);

    bool enabled_ = true;
    std::function<std::unique_ptr<EffectDevice>()> openEffectDevice_;
    std::unique_ptr<EffectDevice> device_;
    std::unique_ptr<WaveFallback> fallback_;
    LineVolume waveLine_;
    std::uint32_t savedVolume_ = 0;
    std::uint32_t volume_ = 32768;
    bool directSound_ = false;
    std::map<int, SoundEntry> sounds_;
};
