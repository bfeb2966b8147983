/*
 * Turns script text into a list of commands, and key names into codes. parseScript cuts the source
 * into lines, splitLine cuts a line into words, and a LineParser made for that line picks the
 * command by its first word and fills in a ScriptCommand. Failure travels back as false with a
 * message, to which parseScript adds the line number; the first bad line ends the parse. Words are
 * views into the source text, so what a command keeps is copied into its strings.
 */
#include "app/Script.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "app/GameStatus.h"
#include "platform/PadInput.h"
#include "platform/VirtualKeys.h"

namespace {

// Both members point into the script text, so a Line is good only while that text lives.
struct Line {
    std::vector<std::string_view> words;
    std::string_view rest;  // everything after the first word, for `type`
};

// A # starts a comment only at the start of a word. For "type a #b" the words are type and a,
// while rest is "a #b"; in "move 5 6#7" the last word is 6#7.
Line splitLine(std::string_view text) {
    Line line;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size() || text[i] == '#') break;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        line.words.push_back(text.substr(start, i - start));
        // Skips just the one separator after the command word, so further leading spaces stay in
        // rest.
        if (line.words.size() == 1 && i < text.size()) line.rest = text.substr(i + 1);
    }
    return line;
}

// The whole word has to be the number: 12px and +5 are refused. value may be changed even when the
// answer is false, as with 300 against a high of 255.
bool parseNumber(std::string_view word, int& value, int low, int high) {
    const auto [last, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    return problem == std::errc() && last == word.data() + word.size() && value >= low && value <= high;
}

bool parseButton(std::string_view word, platform::MouseButton& button) {
    if (word == "left") button = platform::MouseButton::Left;
    else if (word == "right") button = platform::MouseButton::Right;
    else return false;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two digits make a byte, so an odd count is refused; 4f0a becomes 79 and 10. A bad digit leaves
// the bytes decoded so far in the output.
bool decodeHex(std::string_view hex, std::string& bytes) {
    if (hex.size() % 2 != 0) return false;
    bytes.clear();
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]), low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return true;
}

// Parses one line. It holds references to the line's words, the command and the message, so it
// must not outlive them, and there must be at least the command word: parse reads it unchecked and
// arguments subtracts it from the count.
class LineParser {
public:
    LineParser(const Line& line, ScriptCommand& command, std::string& error)
        : words_(line.words), rest_(line.rest), command_(command), error_(error) {}

    bool parse();

private:
    bool arguments(std::size_t low, std::size_t high) {
        const std::size_t count = words_.size() - 1;
        if (count >= low && count <= high) return true;
        error_ = std::string(words_[0]) + ": wrong number of arguments";
        return false;
    }
    // The index is not checked here, so callers make sure with arguments first that the word
    // exists.
    bool number(std::size_t index, int& value, int low, int high, const char* what) {
        if (parseNumber(words_[index], value, low, high)) return true;
        error_ = std::string(words_[0]) + ": bad " + what + " '" + std::string(words_[index]) + "'";
        return false;
    }
    bool point(bool withButton) {
        if (!arguments(2, withButton ? 3 : 2)) return false;
        if (!number(1, command_.a, -32768, 32767, "X") || !number(2, command_.b, -32768, 32767, "Y")) return false;
        // Four words get this far only with withButton set, since arguments has refused them
        // otherwise. With three words the button keeps the command's default.
        if (words_.size() == 4 && !parseButton(words_[3], command_.button)) {
            error_ = std::string(words_[0]) + ": button must be left or right";
            return false;
        }
        return true;
    }
    bool parseKey();
    bool parsePad(ScriptOp op);
    bool parseKeyHalf(ScriptOp op);
    bool parseShot();
    bool parseExpect();
    bool parseSaveFile();

    const std::vector<std::string_view>& words_;
    std::string_view rest_;
    ScriptCommand& command_;
    std::string& error_;
};

// Compares the first word with the known commands in turn, sets the operation and leaves most
// arguments to a helper. command_ may be half filled when the answer is false.
bool LineParser::parse() {
    const std::string_view name = words_[0];
    if (name == "frames") {
        command_.op = ScriptOp::Frames;
        return arguments(1, 1) && number(1, command_.a, 0, 10000000, "frame count");
    }
    if (name == "wait") {
        command_.op = ScriptOp::Wait;
        return arguments(1, 1) && number(1, command_.a, 0, 1000000000, "time");
    }
    if (name == "move") return command_.op = ScriptOp::Move, point(false);
    if (name == "down") return command_.op = ScriptOp::Down, point(true);
    if (name == "up") return command_.op = ScriptOp::Up, point(true);
    if (name == "click") return command_.op = ScriptOp::Click, point(true);
    if (name == "dclick") return command_.op = ScriptOp::DoubleClick, point(false);
    if (name == "key") return arguments(1, 1) && parseKey();
    if (name == "type") {
        command_.op = ScriptOp::Type;
        // Taken from rest, not from the words, so inner spaces and # are kept; type alone gives an
        // empty text.
        command_.text = std::string(rest_);
        while (!command_.text.empty() && (command_.text.back() == '\r' || command_.text.back() == '\n'))
            command_.text.pop_back();
        return true;
    }
    if (name == "shot") return parseShot();
    if (name == "dump") return command_.op = ScriptOp::Dump, arguments(0, 0);
    if (name == "expect") return parseExpect();
    if (name == "quit") return command_.op = ScriptOp::Quit, arguments(0, 0);
    if (name == "seed") {
        command_.op = ScriptOp::Seed;
        return arguments(1, 1) && number(1, command_.a, 0, INT32_MAX, "seed");
    }
    if (name == "pad") return parsePad(ScriptOp::Pad);
    if (name == "paddown") return parsePad(ScriptOp::PadDown);
    if (name == "padup") return parsePad(ScriptOp::PadUp);
    if (name == "keydown") return parseKeyHalf(ScriptOp::KeyDown);
    if (name == "keyup") return parseKeyHalf(ScriptOp::KeyUp);
    if (name == "char") {
        command_.op = ScriptOp::Char;
        return arguments(1, 1) && number(1, command_.a, 1, 255, "character code");
    }
    if (name == "double") return command_.op = ScriptOp::Double, point(true);
    if (name == "random") {
        command_.op = ScriptOp::Random;
        return arguments(2, 2) && number(1, command_.a, 0, 10000000, "frame count") &&
               number(2, command_.b, 0, INT32_MAX, "seed");
    }
    if (name == "savefile") return parseSaveFile();
    error_ = "unknown command '" + std::string(name) + "'";
    return false;
}

// Sets the operation to Key, which parseKeyHalf replaces afterwards, so its own assignment has to
// follow this call. Extra words are not noticed here; the callers count them.
bool LineParser::parseKey() {
    command_.op = ScriptOp::Key;
    if (words_.size() < 2) return arguments(1, 1);
    command_.a = scriptKeyCode(words_[1]);
    if (command_.a >= 0) return true;
    error_ = "key: unknown key '" + std::string(words_[1]) + "'";
    return false;
}

bool LineParser::parsePad(ScriptOp op) {
    command_.op = op;
    if (!arguments(1, 1)) return false;
    platform::PadButton button;
    if (!platform::padButtonFromName(words_[1], button)) {
        error_ = std::string(words_[0]) + ": unknown button '" + std::string(words_[1]) + "'";
        return false;
    }
    command_.a = int(button);
    return true;
}

bool LineParser::parseKeyHalf(ScriptOp op) {
    const bool down = op == ScriptOp::KeyDown;
    if (!arguments(1, down ? 2 : 1) || !parseKey()) return false;
    command_.op = op;
    // Three words get this far for keydown only: "keydown 65 numlock" stores 65 in a and 1 in b.
    if (words_.size() == 3) {
        if (words_[2] != "numlock") {
            error_ = "keydown: the only flag is numlock";
            return false;
        }
        command_.b = 1;
    }
    return true;
}

bool LineParser::parseShot() {
    command_.op = ScriptOp::Shot;
    if (!arguments(1, 1)) return false;
    if (!isPlainFileName(words_[1])) {
        error_ = "shot: the name must be a plain file name (letters, digits, - _ .)";
        return false;
    }
    command_.text = std::string(words_[1]);
    // title becomes title.png and a.png stays; the comparison is case sensitive, so a.PNG becomes
    // a.PNG.png.
    if (command_.text.size() < 4 || command_.text.compare(command_.text.size() - 4, 4, ".png") != 0)
        command_.text += ".png";
    return true;
}

bool LineParser::parseExpect() {
    command_.op = ScriptOp::Expect;
    if (!arguments(2, 2)) return false;
    int unused = 0;
    // A default status is enough to test the name, so a misspelt field stops the parse instead of
    // the run.
    if (!statusField(GameStatus{}, words_[1], unused)) {
        error_ = "expect: unknown key '" + std::string(words_[1]) + "'";
        return false;
    }
    command_.text = std::string(words_[1]);
    return number(2, command_.a, INT32_MIN, INT32_MAX, "value");
}

bool LineParser::parseSaveFile() {
    command_.op = ScriptOp::SaveFile;
    if (!arguments(1, 2)) return false;
    if (!isPlainFileName(words_[1])) {
        error_ = "savefile: the name must be a plain file name (letters, digits, - _ .)";
        return false;
    }
    command_.text = std::string(words_[1]);
    // Without a third word data stays empty, and the file is restored with no bytes.
    if (words_.size() == 3 && !decodeHex(words_[2], command_.data)) {
        error_ = "savefile: the bytes must be pairs of hexadecimal digits";
        return false;
    }
    return true;
}

}  // namespace

// Slashes fail the character test and .. fails on its first dot, so a name cannot point into
// another folder. The cast matters because isalnum is undefined for negative char values.
bool isPlainFileName(std::string_view name) {
    if (name.empty() || name[0] == '.') return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') return false;
    }
    return true;
}

// Tries a single letter or digit, then the names, both in either case, then a number from 1 to
// 65535; -1 means no match. A lone digit is the key of that character, so 7 gives 55.
int scriptKeyCode(std::string_view name) {
    if (name.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    }
    static constexpr struct {
        std::string_view name;
        int key;
    } named[] = {{"ESC", vk::Escape},   {"ENTER", vk::Return}, {"SPACE", vk::Space},    {"LEFT", vk::Left},
                 {"RIGHT", vk::Right},  {"UP", vk::Up},        {"DOWN", vk::Down},      {"HOME", vk::Home},
                 {"END", vk::End},      {"BACKSPACE", vk::Back}, {"DELETE", vk::Delete}, {"F12", vk::F12},
                 {"TAB", vk::Tab},      {"SHIFT", vk::Shift}};
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& entry : named) {
        if (entry.name == upper) return entry.key;
    }
    int code = 0;
    if (parseNumber(name, code, 1, 0xFFFF)) return code;
    return -1;
}

bool parseScript(std::string_view source, std::vector<ScriptCommand>& commands, ScriptError& error) {
    commands.clear();
    int lineNumber = 0;
    bool inputSeen = false;  // save files belong to the start, before any input
    while (!source.empty()) {
        // Blank and comment lines count too, so the number matches the one an editor shows.
        ++lineNumber;
        const std::size_t end = source.find('\n');
        std::string_view text = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        const Line line = splitLine(text);
        if (line.words.empty()) continue;
        ScriptCommand command;
        command.line = lineNumber;
        // On failure commands keeps what was parsed before this line.
        if (!LineParser(line, command, error.message).parse()) {
            error.line = lineNumber;
            return false;
        }
        if (command.op == ScriptOp::SaveFile && inputSeen) {
            error.line = lineNumber;
            error.message = "savefile: only before the first input, where the game starts";
            return false;
        }
        // seed and savefile lines leave the start open; any other command closes it, even "frames
        // 0".
        inputSeen = inputSeen || (command.op != ScriptOp::Seed && command.op != ScriptOp::SaveFile);
        commands.push_back(std::move(command));
    }
    return true;
}
