#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace {

bool takeValue(int argc, const char* const* argv, int& i, std::string_view option, std::string& value,
               std::string& error) {
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = std::string(option) + " needs a value";
        return false;
    }
    value = argv[++i];
    return true;
}

bool parseMilliseconds(const std::string& text, int& ms) {
    const char* end = text.data() + text.size();
    const auto [last, problem] = std::from_chars(text.data(), end, ms);
    return problem == std::errc() && last == end && ms > 0;
}

bool checkCombination(const CommandLine& options, std::string& error) {
    if (options.headless && options.script.empty()) error = "--headless needs --script FILE";
    else if (!options.headless && !options.script.empty()) error = "--script works only with --headless";
    else if (!options.headless && !options.shots.empty()) error = "--shots works only with --headless";
    else if (options.headless && options.smokeTestMs > 0) error = "--smoke-test needs the window, not --headless";
    else if (!options.headless && options.frameLimitMs > 0) error = "--frame-limit works only with --headless";
    return error.empty();
}

}  // namespace

bool parseCommandLine(int argc, const char* const* argv, CommandLine& options, std::string& error) {
    error.clear();
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        std::string value;
        if (option == "--windowed") options.windowed = true;
        else if (option == "--version") options.version = true;
        else if (option == "--help" || option == "-h") options.help = true;
        else if (option == "--headless") options.headless = true;
        else if (option == "--data" || option == "--save-dir" || option == "--script" || option == "--shots" ||
                 option == "--smoke-test" || option == "--frame-limit") {
            if (!takeValue(argc, argv, i, option, value, error)) return false;
            if (option == "--data") options.data = value;
            else if (option == "--save-dir") options.saveDir = value;
            else if (option == "--script") options.script = value;
            else if (option == "--shots") options.shots = value;
            else if (!parseMilliseconds(value, option == "--frame-limit" ? options.frameLimitMs : options.smokeTestMs)) {
                error = std::string(option) + " needs a positive number of milliseconds";
                return false;
            }
        } else {
            error = "unknown option " + std::string(option);
            return false;
        }
    }
    return checkCombination(options, error);
}

std::string usageText() {
    return "usage: pivolta [--data DIR] [--save-dir DIR] [--windowed] [--version] [--help]\n"
           "       pivolta --headless --script FILE [--shots DIR] [--data DIR] [--save-dir DIR]\n"
           "                       [--frame-limit MS]\n"
           "\n"
           "  --data DIR      read the game's pictures, sounds and levels from DIR\n"
           "  --save-dir DIR  keep settings, the saved game and high scores in DIR\n"
           "  --windowed      stay in a window even if full screen was chosen\n"
           "  --headless      run without a window or sound, driven by a script\n"
           "  --script FILE   the script of a headless run\n"
           "  --shots DIR     where a headless run's 'shot' pictures go (default: .)\n"
           "  --frame-limit MS  fail a headless run (exit code 3) when one frame takes\n"
           "                  more than MS ms of processor time (or 10 x MS real)\n"
           "  --smoke-test MS close the window after MS ms and report the frames shown\n";
}
