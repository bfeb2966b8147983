// save-decode N FILE: prints the plain record bytes of save file number N.
#include "ToolCommand.h"
#include "config/FileBytes.h"
#include "config/SaveFile.h"
#include "config/Scramble.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The number is written only on success. errno is cleared first because strtol sets it on overflow
// but never resets it. An empty text fails on end == text, "12x" on the leftover character, and
// the range test matters where long is wider than 32 bits.
bool parseFileNumber(const char* text, int32_t& number) {
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    number = int32_t(parsed);
    return true;
}

int runSaveDecode(int argc, char** argv) {
    int32_t number = 0;
    if (argc != 3 || !parseFileNumber(argv[1], number)) {
        std::fprintf(stderr, "usage: pivolta-tool save-decode N FILE\n");
        return 2;
    }
    std::vector<uint8_t> bytes;
    if (!readFileBytes(argv[2], bytes)) {
        std::fprintf(stderr, "save-decode: cannot read '%s'\n", argv[2]);
        return 1;
    }
    // Scrambling and unscrambling are the same running-key pass, so running it in place with this
    // file number's start value gives the plain bytes. Nothing checks the result, so a wrong N is
    // not reported.
    xorScramble(bytes.data(), nullptr, bytes.size(), saveFileStartValue(number));
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) return 1;
    // Output may still sit in the stdio buffer, so a failed write can first show up at this flush.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

tool::ToolCommandRegistration reg{{"save-decode", "N FILE", &runSaveDecode}};

}  // namespace
