// Devices for runs without sound: they play nothing and note every call, so a
// headless run can show which sounds and commands the game asked for.
#include <map>
#include <utility>

#include "platform/audio/AudioDevices.h"
#include "platform/audio/MusicBackend.h"
#include "platform/audio/SequencerInterpreter.h"

// Appends one line under the lock, so several threads may note calls at once. The list may hold
// more than keptLines until it reaches twice that: with a limit of 100, the call that finds 200
// lines keeps the newest 99 and its own line makes 100.
void AudioRecord::add(std::string line) {
    std::lock_guard guard(mutex_);
    // Dropping the older half at once keeps the cost per call constant.
    if (lines_.size() >= 2 * keptLines) lines_.erase(lines_.begin(), lines_.end() - (keptLines - 1));
    lines_.push_back(std::move(line));
}

// Returns a copy made under the lock, so the caller can read it while other threads go on adding.
// The excess that add() has not yet trimmed is left out: with a limit of 100 and 150 lines held,
// the copy starts at index 50.
std::vector<std::string> AudioRecord::lines() const {
    std::lock_guard guard(mutex_);
    // The sizes are unsigned, so the comparison must come before the subtraction, which would wrap
    // round for a short list.
    const std::size_t first = lines_.size() > keptLines ? lines_.size() - keptLines : 0;
    return std::vector<std::string>(lines_.begin() + std::ptrdiff_t(first), lines_.end());
}

namespace {

// A null record is allowed: the devices then give the same answers and note nothing.
void note(const std::shared_ptr<AudioRecord>& record, std::string line) {
    if (record) record->add(std::move(line));
}

// Keeps no list of buffers, so volumes, plays and releases are noted even for an id that was never
// created.
class RecordingEffectDevice : public EffectDevice {
public:
    explicit RecordingEffectDevice(std::shared_ptr<AudioRecord> record) : record_(std::move(record)) {}
    bool createBuffer(int id, const WaveFormat& format, std::span<const std::uint8_t> samples) override {
        // A refused format returns before the note, so the record shows accepted buffers only.
        if (format.formatTag != kWaveFormatPcm) return false;
        // The last number is the size in bytes: 800 bytes for id 3 give "effect buffer 3 800".
        note(record_, "effect buffer " + std::to_string(id) + " " + std::to_string(samples.size()));
        return true;
    }
    void releaseBuffer(int id) override { note(record_, "effect release " + std::to_string(id)); }
    void setVolume(int id, std::int32_t centibels) override {
        note(record_, "effect volume " + std::to_string(id) + " " + std::to_string(centibels));
    }
    // A caller that checks before playing never finds a sound in progress here, so nothing is held
    // back from the record on that account.
    BufferStatus status(int) override { return BufferStatus::Stopped; }
    bool restore(int, std::span<const std::uint8_t>) override { return true; }
    void playOnce(int id) override { note(record_, "effect play " + std::to_string(id)); }

private:
    std::shared_ptr<AudioRecord> record_;
};

class RecordingWaveFallback : public WaveFallback {
public:
    explicit RecordingWaveFallback(std::shared_ptr<AudioRecord> record) : record_(std::move(record)) {}
    bool busy() override { return false; }
    void playFromMemory(std::span<const std::uint8_t> image) override {
        note(record_, "fallback play " + std::to_string(image.size()));
    }

private:
    std::shared_ptr<AudioRecord> record_;
};

class RecordingMixer : public MixerDevice {
public:
    explicit RecordingMixer(std::shared_ptr<AudioRecord> record) : record_(std::move(record)) {}
    std::optional<MixerLineInfo> findLine(LineKind) override { return MixerLineInfo{2, true, false, 0, 65535, 65536}; }
    std::optional<std::uint32_t> readVolume(LineKind kind) override {
        std::lock_guard guard(mutex_);
        // Both lines are seeded with 65535 below, so they read as full until first written. The
        // index operator would add a kind missing from the map with the value 0.
        return volumes_[kind];
    }
    bool writeVolume(LineKind kind, std::uint32_t value) override {
        {
            // Held for the map alone. The record takes its own lock in note(), so the two are
            // never held together.
            std::lock_guard guard(mutex_);
            volumes_[kind] = value;
        }
        note(record_, std::string(kind == LineKind::WaveOutput ? "line wave " : "line synth ") + std::to_string(value));
        return true;
    }

private:
    std::shared_ptr<AudioRecord> record_;
    std::mutex mutex_;
    std::map<LineKind, std::uint32_t> volumes_{{LineKind::WaveOutput, 65535}, {LineKind::MidiSynth, 65535}};
};

// A piece that, once started, plays until it is closed.
class SilentMusicBackend : public MusicBackend {
public:
    bool load(const std::string&) override { return true; }
    void unload() override { started_ = false; }
    // The assignment is also the return value: it sets the flag and reports success.
    bool start() override { return started_ = true; }
    // Nothing to do, because the interpreter keeps the paused state itself and answers "paused"
    // without asking sounding().
    void pause() override {}
    void resume() override {}
    bool sounding() override { return started_; }

private:
    bool started_ = false;
};

// Runs commands through the real interpreter on a silent backend, so replies and error codes
// follow the usual rules; "open" still fails when the file does not exist.
class RecordingSequencer : public Sequencer {
public:
    explicit RecordingSequencer(std::shared_ptr<AudioRecord> record)
        : record_(std::move(record)), interpreter_(std::make_unique<SilentMusicBackend>()) {}
    int sendString(const std::string& command, std::string* reply) override {
        // The command is noted whatever the result, so rejected ones show up in the record too.
        const int result = interpreter_.sendString(command, reply);
        // The worker's once-a-second poll would flood the record.
        if (command.rfind("status ", 0) != 0) note(record_, "midi " + command);
        return result;
    }

private:
    std::shared_ptr<AudioRecord> record_;
    SequencerInterpreter interpreter_;
};

}  // namespace

// The device shares ownership of the record, so a caller that keeps its own pointer can still read
// the lines after the device is gone.
std::unique_ptr<EffectDevice> openRecordingEffectDevice(std::shared_ptr<AudioRecord> record) {
    return std::make_unique<RecordingEffectDevice>(std::move(record));
}

std::unique_ptr<WaveFallback> openRecordingWaveFallback(std::shared_ptr<AudioRecord> record) {
    return std::make_unique<RecordingWaveFallback>(std::move(record));
}

std::shared_ptr<MixerDevice> openRecordingMixer(std::shared_ptr<AudioRecord> record) {
    return std::make_shared<RecordingMixer>(std::move(record));
}

std::unique_ptr<Sequencer> openRecordingSequencer(std::shared_ptr<AudioRecord> record) {
    return std::make_unique<RecordingSequencer>(std::move(record));
}
