#pragma once
// Reads MCI sequencer command strings and drives a MusicBackend:
//   open "FILE" [type sequencer] alias NAME [wait]
//   play NAME [wait]        (starts an opened piece, or resumes a paused one)
//   pause NAME [wait]       close NAME [wait]       status NAME mode [wait]
// Verbs, keywords and the alias are case-insensitive; words may be separated
// by any amount of white space.
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/MusicBackend.h"
#include "platform/audio/Sequencer.h"

class SequencerInterpreter : public Sequencer {
public:
    explicit SequencerInterpreter(std::unique_ptr<MusicBackend> backend);
    int sendString(const std::string& command, std::string* reply) override;
    void senderEnding() override { backend_->callerEnding(); }

private:
    enum class State { Opened, Started, Paused };

    int open(const std::string& fileName, const std::string& alias);
    int play();
    int pause();
    int close();
    std::string mode();

    std::unique_ptr<MusicBackend> backend_;
    std::optional<std::string> alias_;  // lower case
    State state_ = State::Opened;
};
