// Writes pivolta.cfg: the hand-edited text in data/pivolta.cfg.txt, scrambled
// with the same routine and starting value the game reads it with. The text is
// parsed first, so a syntax error in the source fails the build instead of
// silently shipping a configuration that stops half-way.
#include "AssetStep.h"
#include "config/AtomicFile.h"
#include "config/ConfigFile.h"
#include "config/FileBytes.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kSourceName = "pivolta.cfg.txt";

bool writeConfiguration(const assetgen::AssetContext& context) {
    const auto source = context.sourceDir / kSourceName;
    std::vector<uint8_t> text;
    if (!readFileBytes(source, text) || text.empty()) {
        std::fprintf(stderr, "config: cannot read %s\n", source.c_str());
        return false;
    }
    ConfigFile check;
    if (check.parse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size())) !=
        ConfigFile::ParseComplete) {
        std::fprintf(stderr, "config: %s has a syntax error (read %zu keys before it)\n", source.c_str(),
                     check.entries().size());
        return false;
    }
    if (!writeFileAtomically(context.outDir / kConfigFileName, scrambleConfigBytes(text))) {
        std::fprintf(stderr, "config: cannot write %s\n", (context.outDir / kConfigFileName).c_str());
        return false;
    }
    return true;
}

assetgen::AssetStepRegistration reg{{"config", &writeConfiguration}};

}  // namespace
