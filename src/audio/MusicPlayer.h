#pragma once
// Background music: a few MIDI tracks, one at a time, the next one picked at
// random when a track ends, until the music is stopped. All sequencer work
// happens on the MusicThread.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "audio/MusicThread.h"

class MusicPlayer {
public:
    // Volume levels LOW, MEDIUM and HIGH of the options screen.
    static constexpr std::uint32_t kLevelVolumes[3] = {16383, 43690, 65535};

    // Loads "Midi/0.mid" ... "Midi/<count-1>.mid" from `folder` (the working folder when empty).
    static std::unique_ptr<MusicPlayer> create(int count, std::unique_ptr<Sequencer> sequencer,
                                               std::shared_ptr<MixerDevice> mixer,
                                               const std::filesystem::path& folder = {},
                                               MusicThreadOptions options = {});

    MusicPlayer(std::unique_ptr<Sequencer> sequencer, std::shared_ptr<MixerDevice> mixer,
                MusicThreadOptions options = {});
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    void play(int track);  // -1: a random track
    void stop();
    void setEnabled(bool flag);
    void pause();
    void resume();
    void setVolumeLevel(int level);

    // While held, play only remembers its track, and release gives the worker
    // what the player asked for meanwhile. The application holds the music
    // until its first frame is on screen: loading the SoundFont for the first
    // track costs more than the whole rest of the start-up, and a game closed
    // before its first frame never needs it.
    void hold() { held_ = true; }
    void release();

    bool enabled() const { return enabled_; }
    std::uint8_t level() const { return level_; }
    MusicThread& worker() { return worker_; }

private:
    bool enabled_ = true;
    bool held_ = false;
    bool heldPlay_ = false;    // a play waits for the release
    int heldTrack_ = -1;
    bool heldPaused_ = false;  // ... and a pause after it
    std::uint8_t level_ = 0;
    MusicThread worker_;
};
