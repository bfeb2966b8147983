#pragma once
// A MIDI sequencer driven by MCI-style command strings, e.g.
//   open "Midi/0.mid" type sequencer alias NAME   play NAME   pause NAME
//   close NAME [wait]                             status NAME mode wait
// It answers the way MCI does: 0 for success or an error code, and for
// "status ... mode" a reply of "playing", "paused" or "stopped".
#include <string>

namespace mci {
inline constexpr int kOk = 0;
inline constexpr int kErrUnrecognizedCommand = 261;
inline constexpr int kErrInvalidDeviceName = 263;
inline constexpr int kErrCannotLoadDriver = 266;
inline constexpr int kErrMissingParameter = 274;
inline constexpr int kErrFileNotFound = 275;
inline constexpr int kErrDeviceOpen = 289;
}  // namespace mci

class Sequencer {
public:
    virtual ~Sequencer() = default;
    // `reply` may be null when the caller does not read an answer.
    virtual int sendString(const std::string& command, std::string* reply) = 0;
    // The thread that sent the commands ends after this call. A sequencer
    // whose library keeps state for each calling thread lets that go here.
    virtual void senderEnding() {}
};
