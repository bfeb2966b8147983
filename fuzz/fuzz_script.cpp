// Feeds arbitrary bytes to the headless script reader. A script either fails
// with the number of a line it has, or gives commands whose arguments are in
// the ranges the runner relies on: known keys, shot names that stay inside
// the shots folder, points that fit a 16-bit coordinate.
#include "app/Script.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

int lineCount(std::string_view text) { return int(std::count(text.begin(), text.end(), '\n')) + 1; }

bool plausible(const ScriptCommand& command, int lines) {
    if (command.line < 1 || command.line > lines) return false;
    switch (command.op) {
    case ScriptOp::Frames:
    case ScriptOp::Wait: return command.a >= 0;
    case ScriptOp::Move:
    case ScriptOp::Down:
    case ScriptOp::Up:
    case ScriptOp::Click:
    case ScriptOp::DoubleClick:
        return command.a >= -32768 && command.a <= 32767 && command.b >= -32768 && command.b <= 32767;
    case ScriptOp::Key: return command.a >= 0;
    case ScriptOp::Shot:
        return command.text.find('/') == std::string::npos && command.text.front() != '.' &&
               command.text.ends_with(".png");
    default: return true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptCommand> commands;
    ScriptError error;
    const int lines = lineCount(source);
    if (!parseScript(source, commands, error)) {
        if (error.line < 1 || error.line > lines || error.message.empty()) std::abort();
        return 0;
    }
    for (const ScriptCommand& command : commands)
        if (!plausible(command, lines)) std::abort();
    // Every word of the input as a key name, as `key` reads it.
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find_first_of(" \t\r\n", start);
        if (end == std::string_view::npos) end = source.size();
        (void)scriptKeyCode(source.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}
