/*
 * Replaces the effect device, the wave fallback, the mixer and the sequencer with classes that
 * keep what they are told in memory. The effect and sequencer fakes write to a log held by shared
 * pointer, so a test can still steer and read it after the player under test has taken the fake
 * itself. The mixer keeps its own values and is shared directly. Volumes and sequencer commands
 * are handled under a mutex, because a worker thread may send them while the test looks on; the
 * effect log has no lock and belongs to one thread at a time.
 */
#pragma once
// Recording stand-ins for the sound devices, shared by the audio tests.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/EffectDevice.h"
#include "platform/audio/MixerDevice.h"
#include "platform/audio/Sequencer.h"

struct EffectLog {
    struct Buffer {
        WaveFormat format;
        std::vector<std::uint8_t> samples;
        std::int32_t volume = 0;
        BufferStatus status = BufferStatus::Stopped;
        int starts = 0;
    };
    // An id is present only between its creation and its release. Using it outside that span makes
    // at() throw, which fails the test.
    std::map<int, Buffer> buffers;
    int devicesOpened = 0;
    std::vector<std::vector<std::uint8_t>> fallbackPlays;
    // Set by the test; playing through the fallback doesn't change it.
    bool fallbackBusy = false;
};

class FakeEffectDevice : public EffectDevice {
public:
    explicit FakeEffectDevice(std::shared_ptr<EffectLog> log) : log_(std::move(log)) { ++log_->devicesOpened; }
    bool createBuffer(int id, const WaveFormat& format, std::span<const std::uint8_t> samples) override {
        // Gives tests a way to make the creation fail: a format with another tag leaves the log
        // untouched.
        if (format.formatTag != kWaveFormatPcm) return false;
        // Creating an id again replaces the whole entry, so its volume, status and number of
        // starts begin anew.
        log_->buffers[id] = {format, {samples.begin(), samples.end()}, 0, BufferStatus::Stopped, 0};
        return true;
    }
    void releaseBuffer(int id) override { log_->buffers.erase(id); }
    void setVolume(int id, std::int32_t centibels) override { log_->buffers.at(id).volume = centibels; }
    BufferStatus status(int id) override { return log_->buffers.at(id).status; }
    bool restore(int id, std::span<const std::uint8_t> samples) override {
        log_->buffers.at(id).samples.assign(samples.begin(), samples.end());
        // Only the samples and the status change; volume and starts survive a restore.
        log_->buffers.at(id).status = BufferStatus::Stopped;
        return true;
    }
    void playOnce(int id) override {
        auto& buffer = log_->buffers.at(id);
        ++buffer.starts;
        // Nothing here lets a sound run out. It stays Playing until it is restored, created again
        // or the test sets another status.
        buffer.status = BufferStatus::Playing;
    }

private:
    std::shared_ptr<EffectLog> log_;
};

class FakeFallback : public WaveFallback {
public:
    explicit FakeFallback(std::shared_ptr<EffectLog> log) : log_(std::move(log)) {}
    bool busy() override { return log_->fallbackBusy; }
    void playFromMemory(std::span<const std::uint8_t> image) override {
        log_->fallbackPlays.emplace_back(image.begin(), image.end());
    }

private:
    std::shared_ptr<EffectLog> log_;
};

// Both lines with a 0..65535 control, starting at the given values.
class FakeMixer : public MixerDevice {
public:
    FakeMixer(std::uint32_t wave, std::uint32_t synth) : values_{{LineKind::WaveOutput, wave}, {LineKind::MidiSynth, synth}} {}
    std::optional<MixerLineInfo> findLine(LineKind kind) override {
        if (!values_.count(kind)) return std::nullopt;
        return MixerLineInfo{2, true, false, 0, 65535, 65536};
    }
    std::optional<std::uint32_t> readVolume(LineKind kind) override {
        std::lock_guard guard(mutex_);
        return values_.at(kind);
    }
    bool writeVolume(LineKind kind, std::uint32_t value) override {
        std::lock_guard guard(mutex_);
        values_.at(kind) = value;
        // Counts each write, even one that leaves the value as it was, so a test can tell no write
        // from a harmless one.
        ++writes_;
        return true;
    }
    std::uint32_t value(LineKind kind) {
        std::lock_guard guard(mutex_);
        return values_.at(kind);
    }
    int writes() {
        std::lock_guard guard(mutex_);
        return writes_;
    }
    // After this findLine reports no such line, and reading or writing it throws. Code under test
    // therefore has to ask findLine first.
    void removeLine(LineKind kind) { values_.erase(kind); }

private:
    std::mutex mutex_;
    std::map<LineKind, std::uint32_t> values_;
    int writes_ = 0;
};

// Answers like an MCI sequencer for one alias; the test can end the current
// track, and can hold the worker inside one command until it is released.
struct SequencerLog {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> commands;
    bool open = false;
    std::string mode = "stopped";
    std::string holdCommand;  // the worker blocks inside this command while `holding`
    bool holding = false;
    bool held = false;  // the worker is inside the held command
    std::vector<std::thread::id> endingThreads;  // each sender that said it ends

    // The device stays open, as after a track that ran out; the player learns of the end only
    // through its next status command.
    void endTrack() {
        std::lock_guard guard(mutex);
        if (open) mode = "stopped";
    }
    void release() {
        {
            std::lock_guard guard(mutex);
            holding = false;
        }
        // The lock is already dropped here, so the woken worker doesn't have to wait for it again.
        changed.notify_all();
    }
    std::vector<std::string> snapshot() {
        std::lock_guard guard(mutex);
        return commands;
    }
    // Compares whole strings, so "play  x" with two spaces isn't counted as "play x".
    int count(const std::string& command) {
        std::lock_guard guard(mutex);
        return static_cast<int>(std::count(commands.begin(), commands.end(), command));
    }
    // Waits (generously) until `command` has been sent at least `times` times.
    bool waitFor(const std::string& command, int times = 1, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::unique_lock guard(mutex);
        // The count runs from the start of the log, not from this call, so commands sent earlier
        // can satisfy it at once. The result is false if the limit passes first.
        return changed.wait_for(guard, limit, [&] {
            return std::count(commands.begin(), commands.end(), command) >= times;
        });
    }
    bool waitHeld(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::unique_lock guard(mutex);
        return changed.wait_for(guard, limit, [&] { return held; });
    }
};

class FakeSequencer : public Sequencer {
public:
    explicit FakeSequencer(std::shared_ptr<SequencerLog> log) : log_(std::move(log)) {}
    void senderEnding() override {
        std::lock_guard guard(log_->mutex);
        log_->endingThreads.push_back(std::this_thread::get_id());
    }
    int sendString(const std::string& command, std::string* reply) override {
        std::unique_lock guard(log_->mutex);
        // Recorded before any hold, so the test can see the command in the log while the worker is
        // still inside it.
        log_->commands.push_back(command);
        log_->changed.notify_all();
        if (log_->holding && command == log_->holdCommand) {
            log_->held = true;
            // The first notice went out before `held` was true; without this one waitHeld could
            // sleep on until its limit.
            log_->changed.notify_all();
            // Waiting gives up the mutex, which lets the test read the log and call release
            // meanwhile.
            log_->changed.wait(guard, [&] { return !log_->holding; });
            log_->held = false;
        }
        return answer(command, reply);
    }

private:
    int answer(const std::string& command, std::string* reply) {
        if (command.rfind("open ", 0) == 0) {
            if (log_->open) return mci::kErrDeviceOpen;
            log_->open = true;
            log_->mode = "stopped";
            return mci::kOk;
        }
        // Until an open succeeds, all other commands fail, close included, though they are still
        // recorded.
        if (!log_->open) return mci::kErrInvalidDeviceName;
        if (command.rfind("close ", 0) == 0) {
            log_->open = false;
        } else if (command.rfind("play ", 0) == 0) {
            log_->mode = "playing";
        } else if (command.rfind("pause ", 0) == 0) {
            // The mode is left alone by close: a closed device doesn't answer status, and the next
            // open sets it to stopped.
            log_->mode = "paused";
        } else if (command.rfind("status ", 0) == 0 && reply) {
            *reply = log_->mode;
        }
        return mci::kOk;
    }

    std::shared_ptr<SequencerLog> log_;
};
