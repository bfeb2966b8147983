#pragma once
// Where the audio logic gets its devices. The SDL factories open SDL's audio
// on their own (only the audio subsystem) and return null when there is no
// output, so a machine without sound simply stays silent. The recording
// devices stand in for headless runs: they keep a log and play nothing.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/EffectDevice.h"
#include "platform/audio/MixerDevice.h"
#include "platform/audio/Sequencer.h"

std::unique_ptr<EffectDevice> openSdlEffectDevice();
std::unique_ptr<WaveFallback> openSdlWaveFallback();
// The lines are the game's own output gains, never the system's volume.
std::shared_ptr<MixerDevice> openSdlMixer();
// The SoundFont is the first existing file of `soundFonts`; without one the
// sequencer opens nothing and the music stays silent.
std::unique_ptr<Sequencer> openSdlSequencer(const std::vector<std::filesystem::path>& soundFonts);
std::unique_ptr<Sequencer> openSdlSequencer();  // defaultSoundFonts()
// $SDL_SOUNDFONTS (paths separated by ';'), then the Debian General MIDI font.
std::vector<std::filesystem::path> defaultSoundFonts();

// Everything the recording devices were asked to do, one line per call.
// The calls a silent run made, newest last. Only the latest keptLines are
// kept, so a run of any length holds the record in bounded memory.
class AudioRecord {
public:
    static constexpr std::size_t keptLines = 4096;

    void add(std::string line);
    std::vector<std::string> lines() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

std::unique_ptr<EffectDevice> openRecordingEffectDevice(std::shared_ptr<AudioRecord> record);
std::unique_ptr<WaveFallback> openRecordingWaveFallback(std::shared_ptr<AudioRecord> record);
std::shared_ptr<MixerDevice> openRecordingMixer(std::shared_ptr<AudioRecord> record);
// Answers like a sequencer whose tracks never end.
std::unique_ptr<Sequencer> openRecordingSequencer(std::shared_ptr<AudioRecord> record);
