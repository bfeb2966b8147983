/*
 * Runs the music on one worker thread that sends text commands to the sequencer. The calling side
 * fills the request slot under the lock, then signals an event; run takes one event at a time and
 * turns it into commands for a single alias. When no event arrives within the poll interval,
 * pollStatus checks whether the track has ended and chains a random one. The playing and paused
 * flags belong to the calling side and record what was asked for, not what the sequencer is doing.
 */
#include "audio/MusicThread.h"

#include <cstdio>
#include <ctime>
#include <iterator>
#include <system_error>
#include <utility>

namespace {

std::string withAlias(const char* verb) { return std::string(verb) + MusicThread::kAlias; }

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Really opens the file instead of testing that it exists, so one without read permission is
// refused too.
bool fileReadable(const std::string& name) {
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

}  // namespace

MusicThread::MusicThread(std::unique_ptr<Sequencer> sequencer, std::shared_ptr<MixerDevice> mixer,
                         MusicThreadOptions options)
    : synthLine_(LineKind::MidiSynth, std::move(mixer)),
      sequencer_(std::move(sequencer)),
      pollInterval_(options.pollInterval) {
    savedVolume_ = synthLine_.getVolume();
    // Set before the thread starts, because from then on the worker advances this state without a
    // lock.
    randomState_ = options.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    try {
        worker_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // Without a worker the music stays silent; commands are still accepted.
    }
}

MusicThread::~MusicThread() {
    // Order matters: Quit makes the worker close the alias and leave run, join waits for that, and
    // only then does the line get back the volume read at construction.
    events_.signal(MusicEvent::Quit);
    if (worker_.joinable()) worker_.join();
    synthLine_.setVolume(savedVolume_);
    synthLine_.close();
}

bool MusicThread::loadTrack(int number, const std::string& name) {
    if (!fileReadable(name)) return false;
    // Only the worker empties the slot, so without one the wait below would never end.
    if (!worker_.joinable()) return false;
    {
        std::lock_guard guard(lock_);
        sharedPath_ = name;
        requestSlot_ = number;
    }
    events_.signal(MusicEvent::Load);
    std::unique_lock guard(lock_);
    // The predicate covers both a worker that finishes before this wait begins and a spurious
    // wake-up.
    loadDone_.wait(guard, [this] { return requestSlot_ == -1; });
    return true;
}

void MusicThread::play(int number) {
    {
        std::lock_guard guard(lock_);
        requestSlot_ = number;
    }
    events_.signal(MusicEvent::Play);
    paused_ = false;
    // Stays true between tracks, since the worker picks the next one without telling the caller.
    playing_ = true;
}

void MusicThread::stop() {
    playing_ = false;
    paused_ = true;
    events_.signal(MusicEvent::Stop);
}

void MusicThread::pause() {
    if (!playing_ || paused_) return;
    events_.signal(MusicEvent::Pause);
    paused_ = true;
}

void MusicThread::resume() {
    // After a stop there is nothing to resume: the alias gets closed, and only a new play opens a
    // file again.
    if (!playing_) return;
    events_.signal(MusicEvent::Resume);
    paused_ = false;
}

void MusicThread::setVolume(std::uint32_t value) {
    volume_ = value;
    synthLine_.setVolume(value);
}

bool MusicThread::hasTrack(int number) const {
    std::lock_guard guard(lock_);
    return tracks_.count(number) != 0;
}

void MusicThread::run() {
    for (;;) {
        switch (events_.wait(pollInterval_)) {
            case MusicEvent::Quit:
                send(withAlias("close "));
                if (sequencer_) sequencer_->senderEnding();
                return;
            case MusicEvent::Play: {
                int number = -1;
                {
                    std::lock_guard guard(lock_);
                    number = requestSlot_;
                }
                playSequence(number);
                break;
            }
            case MusicEvent::Stop:
                send(withAlias("close ") + " wait");
                break;
            case MusicEvent::Resume:
                send(withAlias("play  "));
                break;
            case MusicEvent::Pause:
                send(withAlias("pause "));
                break;
            case MusicEvent::Load: {
                {
                    std::lock_guard guard(lock_);
                    // Storing the path and emptying the slot share one lock, so a loader that sees
                    // -1 also finds its track in the table.
                    tracks_[requestSlot_] = sharedPath_;
                    requestSlot_ = -1;
                }
                loadDone_.notify_all();
                break;
            }
            case MusicEvent::Timeout:
                pollStatus();
                break;
        }
    }
}

void MusicThread::playSequence(int number) {
    send(withAlias("close ") + " wait");
    std::string fileName;
    {
        // The name is copied out under the lock and the sequencer is called after it is released,
        // so a slow open does not block callers that need the lock.
        std::lock_guard guard(lock_);
        if (number == -1) number = randomTrack();
        auto found = tracks_.find(number);
        // The previous track is already closed here, so an unknown number, or -1 from an empty
        // table, leaves silence.
        if (found == tracks_.end()) return;
        fileName = found->second;
    }
    send(withAlias("close "));
    send("open \"" + fileName + "\" type sequencer alias " + kAlias);
    send(withAlias("play "));
}

void MusicThread::pollStatus() {
    std::string reply;
    if (!sequencer_) return;
    // A failed query starts nothing: after a stop the alias is closed, and the silence has to
    // last.
    if (sequencer_->sendString(withAlias("status ") + " mode wait", &reply) != mci::kOk) return;
    // Prefixes cover replies such as "playing" and "paused"; any other mode counts as ended.
    if (startsWith(reply, "play") || startsWith(reply, "pause")) return;
    int number = -1;
    {
        std::lock_guard guard(lock_);
        number = randomTrack();
    }
    playSequence(number);
}

// Called with the lock held. No track loaded: -1, which plays nothing.
int MusicThread::randomTrack() {
    if (tracks_.empty()) return -1;
    // Picks a position, not a track number, so gaps in the numbering do no harm: with tracks 0, 3
    // and 7, a random 41 gives 41 % 3 = 2, which is track 7.
    const auto k = static_cast<std::size_t>(nextRandom()) % tracks_.size();
    return std::next(tracks_.begin(), static_cast<std::ptrdiff_t>(k))->first;
}

// The classic C library generator: results 0 to 32767.
int MusicThread::nextRandom() {
    // Unsigned arithmetic wraps modulo 2^32 as the generator needs. From state 1 the new state is
    // 2745024, and its upper half gives 41.
    randomState_ = randomState_ * 214013u + 2531011u;
    return static_cast<int>((randomState_ >> 16) & 0x7FFF);
}

void MusicThread::send(const std::string& command) {
    if (sequencer_) sequencer_->sendString(command, nullptr);
}
