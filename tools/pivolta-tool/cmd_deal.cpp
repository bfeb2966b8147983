// deal [--data DIR] --level L --seed S [--mode strategy|arcade] [--hint]: the
// board a new game deals for level L when the game's random generator starts
// at S, built exactly as the game builds it (load, start, colour; no other
// draws). With --hint a last line "hint R C" names the first promising cell
// the game's end-of-moves test finds ("hint -1 -1": none).
#include "ToolCommand.h"
#include "config/ConfigFile.h"
#include "config/DataFolder.h"
#include "game/BoardText.h"
#include "game/ConfigLevelSource.h"
#include "game/HintSearch.h"
#include "game/LevelLoader.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

int usage() {
    std::fprintf(stderr, "usage: pivolta-tool deal [--data DIR] --level L --seed S [--mode strategy|arcade] [--hint]\n");
    return 2;
}

// Takes the whole text or nothing: "12x", an empty string and values outside low..high fail and
// leave `value` alone. It uses long long because seeds up to 4294967295 do not fit a 32-bit long.
bool parseNumber(const char* text, long long low, long long high, long long& value) {
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

// The -1 in level and seed means "not given". parseNumber is called with a lower limit of 0, so
// the command line cannot produce it.
struct DealOptions {
    std::string data;
    long long level = -1;
    long long seed = -1;
    int mode = kStrategyMode;
    bool hint = false;
};

bool parseOptions(int argc, char** argv, DealOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--hint") {
            options.hint = true;
            continue;
        }
        // Every option except --hint takes a value, so one in last place is an error. The
        // increment below steps over the value, which keeps it from being read as an option.
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        if (option == "--data") {
            options.data = value;
        } else if (option == "--level") {
            // Counts from 0 and is passed on unshifted, whereas level-check takes numbers from 1
            // and subtracts one.
            if (!parseNumber(value, 0, 32767, options.level)) return false;
        } else if (option == "--seed") {
            if (!parseNumber(value, 0, 4294967295LL, options.seed)) return false;
        } else if (option == "--mode") {
            const std::string_view mode = value;
            if (mode == "strategy") options.mode = kStrategyMode;
            else if (mode == "arcade") options.mode = kArcadeMode;
            else return false;
        } else {
            return false;
        }
    }
    // Level and seed are mandatory; if either still holds -1, the caller prints the usage.
    return options.level >= 0 && options.seed >= 0;
}

int runDeal(int argc, char** argv) {
    DealOptions options;
    if (!parseOptions(argc, argv, options)) return usage();
    const auto folder = resolveDataFolder(dataFolderInputsFromEnvironment(options.data));
    if (!folder) {
        std::fprintf(stderr, "deal: no data folder found (use --data DIR)\n");
        return 1;
    }
    ConfigFile config;
    if (!config.loadScrambled(*folder / kConfigFileName, kConfigScrambleStart)) {
        std::fprintf(stderr, "deal: cannot read '%s'\n", (*folder / kConfigFileName).c_str());
        return 1;
    }
    const int level = int(options.level);
    LevelDefinition definition = readLevel(ConfigLevelSource(config), level, options.mode);
    // Saved before sanitizeLevel receives the definition, so the error message shows the
    // configured size whatever that call does to it.
    const int givenSize = definition.size;
    if (!sanitizeLevel(definition)) {
        std::fprintf(stderr, "deal: level %d has no board of size 6, 9 or 12 (Size %d)\n", level, givenSize);
        return 1;
    }
    Board board;
    // The cast loses nothing, since parseOptions limits the seed to 32 bits.
    Random random(uint32_t(options.seed));
    // Load, start, colour is the order to keep. Only colourBoard receives the generator, so a draw
    // added before it would change the board that a given seed deals.
    const int32_t total = loadLevel(board, definition);
    startLevel(board, definition);
    colourBoard(board, random, definition.numBows);
    std::printf("level %d size %d colours %d bows %d total %d\n", level, board.size(), int(definition.numColors),
                int(definition.numBows), int(total));
    for (int r = 0; r < board.rows(); ++r) std::printf("%s\n", boardRowText(board, r).c_str());
    if (options.hint) {
        // Searches the finished board. Without a move both numbers print as -1, so the line has
        // the same form either way.
        const auto move = findMove(board);
        std::printf("hint %d %d\n", move ? move->row : -1, move ? move->column : -1);
    }
    return 0;
}

tool::ToolCommandRegistration reg{{"deal", "[--data DIR] --level L --seed S [--mode strategy|arcade] [--hint]", &runDeal}};

}  // namespace
