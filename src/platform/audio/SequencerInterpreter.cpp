/*
 * Turns MCI-style command strings into calls on a music backend. sendString() splits the text into
 * words, handles the options and passes the rest to one method per verb. alias_ tells whether a
 * piece is open, and state_ how far it has got; the two together decide what a command may do. One
 * piece can be open at a time, and it must be closed before the next is opened.
 */
#include "platform/audio/SequencerInterpreter.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The cast matters: isspace is undefined for negative values, which a plain char may hold for
// bytes above 127.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Words separated by white space; a word in double quotes may hold spaces.
std::optional<std::vector<std::string>> splitWords(const std::string& command) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < command.size()) {
        if (isSpace(command[at])) {
            ++at;
            continue;
        }
        if (command[at] == '"') {
            const std::size_t end = command.find('"', at + 1);
            // An unclosed quote makes the whole command invalid instead of guessing where the word
            // ends.
            if (end == std::string::npos) return std::nullopt;
            words.push_back(command.substr(at + 1, end - at - 1));
            at = end + 1;
            continue;
        }
        // A quote inside a word is an ordinary character: a"b c" gives the two words a"b and c".
        std::size_t end = at;
        while (end < command.size() && !isSpace(command[end])) ++end;
        words.push_back(command.substr(at, end - at));
        at = end;
    }
    return words;
}

// Flags after the device name; "wait" and "notify" change nothing here.
std::vector<std::string> optionWords(const std::vector<std::string>& words, std::size_t from) {
    std::vector<std::string> options;
    for (std::size_t i = from; i < words.size(); ++i) {
        const std::string word = lowerCase(words[i]);
        if (word != "wait" && word != "notify") options.push_back(word);
    }
    return options;
}

}  // namespace

SequencerInterpreter::SequencerInterpreter(std::unique_ptr<MusicBackend> backend) : backend_(std::move(backend)) {}

int SequencerInterpreter::sendString(const std::string& command, std::string* reply) {
    // Cleared first, so a failed command cannot leave an earlier answer behind.
    if (reply) reply->clear();
    const auto words = splitWords(command);
    if (!words || words->empty()) return mci::kErrUnrecognizedCommand;
    const std::string verb = lowerCase((*words)[0]);
    if (words->size() < 2) return mci::kErrMissingParameter;
    const std::string device = (*words)[1];
    const std::vector<std::string> options = optionWords(*words, 2);

    if (verb == "open") {
        std::string alias;
        // Each keyword takes the next word as its value by advancing i. With "type sequencer alias
        // M" the loop runs twice and leaves the alias "m". A keyword at the end without a value
        // falls through to the unrecognized error.
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i] == "alias" && i + 1 < options.size()) alias = options[++i];
            else if (options[i] == "type" && i + 1 < options.size()) {
                if (options[++i] != "sequencer") return mci::kErrCannotLoadDriver;
            } else return mci::kErrUnrecognizedCommand;
        }
        // Without an alias the lower-cased file name serves as one. The name passed for loading
        // keeps its case, which matters on case-sensitive file systems.
        return open(device, alias.empty() ? lowerCase(device) : alias);
    }
    // Comes before the verb is checked, so even an unknown verb gets this error while nothing is
    // open.
    if (!alias_ || lowerCase(device) != *alias_) return mci::kErrInvalidDeviceName;
    if (verb == "status") {
        if (options.size() != 1 || options[0] != "mode") return mci::kErrMissingParameter;
        if (reply) *reply = mode();
        return mci::kOk;
    }
    // "wait" and "notify" are already gone, so "play M wait" passes while "play M from 0" is
    // refused.
    if (!options.empty()) return mci::kErrUnrecognizedCommand;
    if (verb == "play") return play();
    if (verb == "pause") return pause();
    if (verb == "close") return close();
    return mci::kErrUnrecognizedCommand;
}

int SequencerInterpreter::open(const std::string& fileName, const std::string& alias) {
    if (alias_) return mci::kErrDeviceOpen;
    // With the error code argument the check does not throw on a file system error; such a path
    // counts as not found.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec)) return mci::kErrFileNotFound;
    // Alias and state change only after a successful load, so a failed open leaves the interpreter
    // closed and ready for another try.
    if (!backend_->load(fileName)) return mci::kErrCannotLoadDriver;
    alias_ = alias;
    state_ = State::Opened;
    return mci::kOk;
}

int SequencerInterpreter::play() {
    if (state_ == State::Opened) {
        if (!backend_->start()) return mci::kErrCannotLoadDriver;
        state_ = State::Started;
    } else if (state_ == State::Paused) {
        backend_->resume();
        state_ = State::Started;
    }
    // A piece that has played to its end stays at its end, as a sequencer does.
    return mci::kOk;
}

int SequencerInterpreter::pause() {
    // A piece that has already ended is not marked paused, so it goes on reporting "stopped"; the
    // command still succeeds.
    if (state_ == State::Started && backend_->sounding()) {
        backend_->pause();
        state_ = State::Paused;
    }
    return mci::kOk;
}

int SequencerInterpreter::close() {
    backend_->unload();
    alias_.reset();
    state_ = State::Opened;
    return mci::kOk;
}

std::string SequencerInterpreter::mode() {
    // Tested before the backend is asked, since SDL2_mixer counts paused music as playing.
    if (state_ == State::Paused) return "paused";
    if (state_ == State::Started && backend_->sounding()) return "playing";
    return "stopped";
}
