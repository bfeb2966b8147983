/*
 * Loads key and value entries from plain or scrambled text and answers typed lookups.
 * loadScrambled reads the file, parseScrambled turns its bytes into text, and parse fills the
 * entries. Each of these clears the old contents first, so a failed load leaves no stale settings.
 * The getters convert a value at each call.
 */
#include "config/ConfigFile.h"

#include "config/ConfigParser.h"
#include "config/ConfigValue.h"
#include "config/FileBytes.h"
#include "config/Scramble.h"

void ConfigFile::clear() {
    entries_.clear();
    text_.clear();
}

bool ConfigFile::loadScrambled(const std::filesystem::path& file, uint8_t startValue) {
    clear();
    std::vector<uint8_t> bytes;
    if (!readFileBytes(file, bytes)) return false;
    return parseScrambled(bytes, startValue);
}

bool ConfigFile::parseScrambled(std::span<const uint8_t> bytes, uint8_t startValue) {
    clear();
    if (bytes.empty()) return false;
    std::vector<uint8_t> plain = scrambleConfigBytes(bytes, startValue);
    // The view into plain only has to last for this call, since parse copies the text. Its result
    // is not used: true here means there were bytes, not that parsing was complete.
    parse(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
    return true;
}

ConfigFile::ParseResult ConfigFile::parse(std::string_view text) {
    clear();
    // Text ends at the first zero byte, and the added newline ends a last line that lacks one.
    size_t zero = text.find('\0');
    if (zero != std::string_view::npos) text = text.substr(0, zero);
    text_.reserve(text.size() + 1);
    text_.assign(text);
    text_.push_back('\n');
    return config::readConfigItems(text_, entries_) ? ParseComplete : ParseStopped;
}

bool ConfigFile::has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

int32_t ConfigFile::getInt(std::string_view key, int32_t defaultValue) const {
    auto it = entries_.find(key);
    // The default stands in for a missing key only; a value that is present always goes through
    // the conversion.
    return it == entries_.end() ? defaultValue : config::intValue(it->second);
}

std::vector<int32_t> ConfigFile::getIntList(std::string_view key, char separator) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return {};
    return config::intListValue(it->second, separator);
}

std::string ConfigFile::getString(std::string_view key, const char* defaultValue) const {
    auto it = entries_.find(key);
    // A null default becomes an empty string, because constructing std::string from null is
    // undefined.
    if (it == entries_.end()) return defaultValue ? std::string(defaultValue) : std::string();
    return config::stringValue(it->second);
}

std::vector<uint8_t> scrambleConfigBytes(std::span<const uint8_t> bytes, uint8_t startValue) {
    std::vector<uint8_t> out(bytes.size());
    if (!bytes.empty()) xorScramble(bytes.data(), out.data(), bytes.size(), startValue);
    return out;
}
