// save-decode N FILE: prints the plain record bytes of save file number N.
// save-encode N IN OUT: scrambles plain record bytes as save file number N.
// Both directions are the same running-key scramble; only where the bytes go differs.
#include "ToolCommand.h"
#include "config/AtomicFile.h"
#include "config/FileBytes.h"
#include "config/SaveFile.h"
#include "config/Scramble.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool parseFileNumber(const char* text, int32_t& number) {
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    number = int32_t(parsed);
    return true;
}

// Reads argv[2] and applies the scramble of save file argv[1]. Answers 0, or the exit code
// (2 for a usage error, 1 for an unreadable file) after printing why.
int readScrambled(const char* command, int argc, int wantedArgc, const char* usage, char** argv,
                   std::vector<uint8_t>& bytes) {
    int32_t number = 0;
    if (argc != wantedArgc || !parseFileNumber(argv[1], number)) {
        std::fprintf(stderr, "usage: pivolta-tool %s %s\n", command, usage);
        return 2;
    }
    if (!readFileBytes(argv[2], bytes)) {
        std::fprintf(stderr, "%s: cannot read '%s'\n", command, argv[2]);
        return 1;
    }
    xorScramble(bytes.data(), nullptr, bytes.size(), saveFileStartValue(number));
    return 0;
}

int runSaveDecode(int argc, char** argv) {
    std::vector<uint8_t> bytes;
    if (int failed = readScrambled("save-decode", argc, 3, "N FILE", argv, bytes)) return failed;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) return 1;
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int runSaveEncode(int argc, char** argv) {
    std::vector<uint8_t> bytes;
    if (int failed = readScrambled("save-encode", argc, 4, "N IN OUT", argv, bytes)) return failed;
    if (!writeFileAtomically(argv[3], bytes)) {
        std::fprintf(stderr, "save-encode: cannot write '%s'\n", argv[3]);
        return 1;
    }
    return 0;
}

tool::ToolCommandRegistration decodeReg{{"save-decode", "N FILE", &runSaveDecode}};
tool::ToolCommandRegistration encodeReg{{"save-encode", "N IN OUT", &runSaveEncode}};

}  // namespace
