// Feeds arbitrary bytes to the configuration reader: as plain text, and as a
// scrambled file image. Every getter then runs on every key it produced, the
// way the level loader and the tips would.
#include "config/ConfigFile.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ConfigFile config;
    config.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, value] : config.entries()) {
        (void)config.getInt(key, -1);
        (void)config.getIntList(key, ' ');
        (void)config.getString(key, nullptr);
    }
    config.parseScrambled(std::span<const uint8_t>(data, size), kConfigScrambleStart);
    (void)config.getIntList("mode0.Level0.Field", ' ');
    (void)config.getString("Tips.Tip0.Msg", "");
    return 0;
}
