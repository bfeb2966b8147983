#pragma once
// ConfigFile: the game's one configuration file, "pivolta.cfg", turned into a
// table of dotted keys and value texts.
//
// The file is scrambled (see Scramble.h) 8-bit text of nested sections:
//     // a comment
//     IndicatorBase = 0x40
//     Tips = { Count = 1  Tip0 = { Time = 30  Msg = "two\nlines" } }
//     mode0 = { Level0 = { Field = [1 2 3 4] } }
// gives the keys IndicatorBase, Tips.Count, Tips.Tip0.Time, Tips.Tip0.Msg and
// mode0.Level0.Field. Values are stored as written, delimiters included, and
// interpreted only by the typed getters; a missing key reads as the default.
// A syntax error stops the reading but keeps every key read before it, so a
// damaged file degrades to defaults instead of failing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The running XOR of pivolta.cfg starts here; the asset generator writes the
// file with the same value.
inline constexpr uint8_t kConfigScrambleStart = 0x5C;
inline constexpr const char* kConfigFileName = "pivolta.cfg";

class ConfigFile {
public:
    enum ParseResult { ParseComplete = 0, ParseStopped = 1 };

    void clear();

    // Reads, descrambles and parses the file. False when it cannot be read or
    // is empty: the caller tells the player the data is damaged.
    bool loadScrambled(const std::filesystem::path& file, uint8_t startValue);
    // The same for bytes already in memory (an empty block fails).
    bool parseScrambled(std::span<const uint8_t> bytes, uint8_t startValue);

    // The text ends at its first zero byte.
    ParseResult parse(std::string_view text);

    int32_t getInt(std::string_view key, int32_t defaultValue) const;
    // Empty for a missing key.
    std::vector<int32_t> getIntList(std::string_view key, char separator = ' ') const;
    // A missing key gives the default, or an empty text for a null default.
    std::string getString(std::string_view key, const char* defaultValue = nullptr) const;

    bool has(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }

private:
    std::map<std::string, std::string, std::less<>> entries_;
    std::string text_;  // working text of the last parse
};

// Scrambles (or descrambles) a whole configuration file image.
std::vector<uint8_t> scrambleConfigBytes(std::span<const uint8_t> bytes, uint8_t startValue = kConfigScrambleStart);
