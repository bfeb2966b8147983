/*
 * Turns the program's arguments into a CommandLine record, or into a one-line reason why they
 * can't be used. One pass over argv sets flags directly and hands the values that follow other
 * options to small number parsers or stores them as paths. Parsing stops at the first bad
 * argument, leaving the fields already filled as they are. Only after a full pass are the options
 * checked against each other, so their order on the line doesn't matter.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace {

// Moves i onto the value it takes, so the caller's loop increment then lands on the next option.
// An empty argument counts as missing, which lets an empty path elsewhere mean that the option was
// not given.
bool takeValue(int argc, const char* const* argv, int& i, std::string_view option, std::string& value,
               std::string& error) {
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = std::string(option) + " needs a value";
        return false;
    }
    value = argv[++i];
    return true;
}

// from_chars takes no leading space or plus sign and reports overflow, and last == end refuses
// trailing text: "250" passes, "250ms" stops at the m and fails. Zero is refused because 0 in the
// options means no limit was given.
bool parseMilliseconds(const std::string& text, int& ms) {
    const char* end = text.data() + text.size();
    const auto [last, problem] = std::from_chars(text.data(), end, ms);
    return problem == std::errc() && last == end && ms > 0;
}

// Read as a signed int, so 2147483647 is the largest seed and 2147483648 fails as out of range.
// The seed is written only on success.
bool parseSeed(const std::string& text, uint32_t& seed) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || last != end || value < 0) return false;
    seed = uint32_t(value);
    return true;
}

// A whole window scale from 0 (let the desktop decide) to 8.
bool parseScale(const std::string& text, int& scale) {
    // Refusing negatives also keeps -1 free to mean that no scale was given.
    const char* end = text.data() + text.size();
    const auto [last, problem] = std::from_chars(text.data(), end, scale);
    return problem == std::errc() && last == end && scale >= 0 && scale <= 8;
}

// Relies on the caller having cleared error, since an empty error is the sign of success. The
// first rule broken is the one reported.
bool checkCombination(const CommandLine& options, std::string& error) {
    if (options.headless && options.script.empty()) error = "--headless needs --script FILE";
    else if (!options.headless && !options.script.empty()) error = "--script works only with --headless";
    else if (!options.headless && !options.shots.empty()) error = "--shots works only with --headless";
    else if (options.headless && options.smokeTestMs > 0) error = "--smoke-test needs the window, not --headless";
    else if (options.headless && options.scale >= 0) error = "--scale needs the window, not --headless";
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
                 option == "--smoke-test" || option == "--record" || option == "--seed" || option == "--scale" ||
                 option == "--frame-limit") {
            if (!takeValue(argc, argv, i, option, value, error)) return false;
            if (option == "--data") options.data = value;
            else if (option == "--save-dir") options.saveDir = value;
            else if (option == "--script") options.script = value;
            else if (option == "--shots") options.shots = value;
            else if (option == "--record") options.record = value;
            else if (option == "--seed") {
                if (!parseSeed(value, options.seed)) {
                    error = "--seed needs a whole number from 0 to 2147483647";
                    return false;
                }
                // Needed as a separate flag because 0 is a valid seed and also the field's
                // default.
                options.seedGiven = true;
            }
            else if (option == "--scale") {
                if (!parseScale(value, options.scale)) {
                    error = "--scale needs a whole number from 0 to 8";
                    return false;
                }
            } else if (!parseMilliseconds(value, option == "--frame-limit" ? options.frameLimitMs : options.smokeTestMs)) {
                // Only --smoke-test and --frame-limit get this far; every other option that takes
                // a value has its own branch above.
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
    return "usage: pivolta [--data DIR] [--save-dir DIR] [--windowed] [--scale N] [--seed N] [--record FILE] [--version] [--help]\n"
           "       pivolta --headless --script FILE [--shots DIR] [--data DIR] [--save-dir DIR] [--seed N]\n"
           "                       [--frame-limit MS]\n"
           "\n"
           "  --data DIR      read the game's pictures, sounds and levels from DIR\n"
           "  --save-dir DIR  keep settings, the saved game and high scores in DIR\n"
           "  --windowed      stay in a window even if full screen was chosen\n"
           "  --scale N       open the window at N times 800 x 600 and remember it;\n"
           "                  0 goes back to the largest size the screen allows\n"
           "  --headless      run without a window or sound, driven by a script\n"
           "  --script FILE   the script of a headless run\n"
           "  --shots DIR     where a headless run's 'shot' pictures go (default: .)\n"
           "  --frame-limit MS  fail a headless run (exit code 3) when one frame takes\n"
           "                  more than MS ms of processor time (or 10 x MS real)\n"
           "  --smoke-test MS close the window after MS ms and report the frames shown\n"
           "  --seed N        deal the games from random seed N (the same N, the same boards)\n"
           "  --record FILE   write every input with its frame to FILE as a headless script,\n"
           "                  with the seed and the save folder it started from\n";
}
