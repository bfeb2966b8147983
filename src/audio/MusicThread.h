#pragma once
// The music worker: the only thread that talks to the sequencer, so the main
// loop never waits for it. The main thread hands it commands through
// MusicEvents and, under one lock, a request slot, a file-name slot and the
// track table. While a track is wanted the worker checks every poll interval
// whether it has ended and then starts another one at random.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "audio/LineVolume.h"
#include "audio/MusicEvents.h"
#include "platform/audio/MixerDevice.h"
#include "platform/audio/Sequencer.h"

struct MusicThreadOptions {
    std::chrono::milliseconds pollInterval{1000};
    // Seed of the track shuffle; the current time in seconds when empty.
    std::optional<std::uint32_t> seed;
};

class MusicThread {
public:
    static constexpr const char* kAlias = "ZAvizuRed_Edidoriv_Urazu";

    MusicThread(std::unique_ptr<Sequencer> sequencer, std::shared_ptr<MixerDevice> mixer,
                MusicThreadOptions options = {});
    ~MusicThread();
    MusicThread(const MusicThread&) = delete;
    MusicThread& operator=(const MusicThread&) = delete;

    // Returns once the worker has taken the track into its table.
    bool loadTrack(int number, const std::string& name);
    void play(int number);  // -1: a random track
    void stop();
    void pause();
    void resume();
    void setVolume(std::uint32_t value);

    bool playing() const { return playing_; }
    bool paused() const { return paused_; }
    std::uint32_t volume() const { return volume_; }
    bool hasTrack(int number) const;

private:
    void run();
    void playSequence(int number);
    void pollStatus();
    int randomTrack();
    int nextRandom();
    void send(const std::string& command);

    bool playing_ = false;
    bool paused_ = false;
    LineVolume synthLine_;
    std::uint32_t savedVolume_ = 0;
    std::uint32_t volume_ = 32768;

    std::unique_ptr<Sequencer> sequencer_;  // used by the worker only
    const std::chrono::milliseconds pollInterval_;
    std::uint32_t randomState_ = 0;  // the worker's own shuffle

    MusicEvents events_;
    mutable std::mutex lock_;
    std::condition_variable loadDone_;
    int requestSlot_ = -1;
    std::string sharedPath_;
    std::map<int, std::string> tracks_;

    std::thread worker_;
};
