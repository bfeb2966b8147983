// cfg-encode IN OUT: scrambles a plain configuration text the way the game reads it.
#include "ToolCommand.h"
#include "config/AtomicFile.h"
#include "config/ConfigFile.h"
#include "config/FileBytes.h"

#include <cstdio>
#include <vector>

namespace {

int runCfgEncode(int argc, char** argv) {
    // The command name is argv[0], so two arguments make 3. Wrong usage exits with 2, a file
    // failure with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: pivolta-tool cfg-encode IN OUT\n");
        return 2;
    }
    std::vector<uint8_t> text;
    if (!readFileBytes(argv[1], text)) {
        std::fprintf(stderr, "cfg-encode: cannot read '%s'\n", argv[1]);
        return 1;
    }
    // The input is already in memory and closed off from this step, so a failed read never gets as
    // far as touching OUT.
    if (!writeFileAtomically(argv[2], scrambleConfigBytes(text))) {
        std::fprintf(stderr, "cfg-encode: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}

tool::ToolCommandRegistration reg{{"cfg-encode", "IN OUT", &runCfgEncode}};

}  // namespace
