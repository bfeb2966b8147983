// cfg-get FILE KEY [int [DEFAULT]|list|string]: one lookup on a scrambled
// configuration file, answered exactly as the game's getters answer it.
#include "ToolCommand.h"
#include "config/ConfigFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

int usage() {
    std::fprintf(stderr, "usage: pivolta-tool cfg-get FILE KEY [int [DEFAULT]|list|string]\n");
    return 2;
}

// Base 0 lets the prefix choose the base: 31, 0x1F and 037 all give 31. On failure `value` is left
// alone.
bool parseDefault(const char* text, int32_t& value) {
    // strtol sets errno on overflow but does not clear it, so an old error would otherwise reject
    // a good number.
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(text, &end, 0);
    // The range test matters where long is 64 bits and 3000000000 parses without error.
    if (errno != 0 || end == text || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = int32_t(parsed);
    return true;
}

// One line per answer: the three characters that would break it are escaped.
std::string escapedText(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The backslash is escaped too, so a line break (\n) and a literal backslash followed by n
        // (\\n) stay distinct.
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out;
}

void printList(const ConfigFile& config, const char* key) {
    std::string line;
    // The space is the separator handed to the getter. An empty list still prints an empty line,
    // so there is one line per answer.
    for (int32_t number : config.getIntList(key, ' ')) {
        if (!line.empty()) line += ' ';
        line += std::to_string(number);
    }
    std::printf("%s\n", line.c_str());
}

int runCfgGet(int argc, char** argv) {
    if (argc < 3 || argc > 5) return usage();
    std::string_view type = argc >= 4 ? argv[3] : "int";
    int32_t defaultValue = 0;
    if (type == "int") {
        // Only int takes a fifth argument; list and string with a default are refused in the next
        // branch, before the file is opened.
        if (argc == 5 && !parseDefault(argv[4], defaultValue)) return usage();
    } else if ((type != "list" && type != "string") || argc == 5) {
        return usage();
    }
    ConfigFile config;
    if (!config.loadScrambled(argv[1], kConfigScrambleStart)) {
        std::fprintf(stderr, "cfg-get: cannot read '%s'\n", argv[1]);
        return 1;
    }
    const char* key = argv[2];
    if (type == "int") std::printf("%d\n", int(config.getInt(key, defaultValue)));
    else if (type == "list") printList(config, key);
    else std::printf("%s\n", escapedText(config.getString(key, nullptr)).c_str());
    return 0;
}

tool::ToolCommandRegistration reg{{"cfg-get", "FILE KEY [int [DEFAULT]|list|string]", &runCfgGet}};

}  // namespace
