// cfg-decode FILE: prints the plain text of a scrambled configuration file.
#include "ToolCommand.h"
#include "config/ConfigFile.h"
#include "config/FileBytes.h"

#include <cstdio>
#include <vector>

namespace {

int runCfgDecode(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pivolta-tool cfg-decode FILE\n");
        return 2;
    }
    std::vector<uint8_t> bytes;
    if (!readFileBytes(argv[1], bytes)) {
        std::fprintf(stderr, "cfg-decode: cannot read '%s'\n", argv[1]);
        return 1;
    }
    // The same function serves both directions, as cfg-encode calls it too, so it has to remain
    // its own inverse.
    std::vector<uint8_t> text = scrambleConfigBytes(bytes);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return 1;
    // Output is buffered, so a full disk may show up only at the flush; unchecked, lost text would
    // count as success.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

tool::ToolCommandRegistration reg{{"cfg-decode", "FILE", &runCfgDecode}};

}  // namespace
