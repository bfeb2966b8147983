/*
 * Interprets stored value texts on demand. Numbers go through decimalValue or hexValue, which stop
 * at the first character that is not a digit; lists are cut into pieces that decimalValue reads,
 * and texts lose their quotes before their escapes are resolved. The functions share no state and
 * report no errors: a malformed number gives what was read so far, or 0.
 */
#include "config/ConfigValue.h"

#include <limits>

namespace config {
namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int32_t hexValue(std::string_view digits) {
    uint64_t value = 0;
    for (char c : digits) {
        int digit = hexDigitValue(c);
        if (digit < 0) break;
        value = value * 16 + uint64_t(digit);
        // Testing after each digit keeps the 64-bit value from overflowing, however long the text
        // is.
        if (value > 0xFFFFFFFFu) return -1;  // 0xFFFFFFFF as a signed number
    }
    // The bit pattern is kept, so 0x80000000 comes out as -2147483648.
    return int32_t(uint32_t(value));
}

// Both the text and its quotes or brackets are cut off; shorter values hold nothing.
std::string_view innerText(std::string_view text) {
    if (text.size() < 2) return {};
    return text.substr(1, text.size() - 2);
}

bool isPrintableAscii(char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte >= 32 && byte <= 127;
}

char unescaped(char c, bool& known) {
    known = true;
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case '"': return '"';
    case '\\': return '\\';
    case '0': return '\0';
    default: known = false; return c;
    }
}

}  // namespace

int32_t decimalValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t magnitude = 0;
    // One above the largest int32_t, so that -2147483648 can still be reached; the positive side
    // is cut back by one further down.
    constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) magnitude = limit;
    }
    int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
    return int32_t(value);
}

int32_t intValue(std::string_view text) {
    if (text.starts_with("0x")) return hexValue(text.substr(2));
    return decimalValue(text);
}

std::vector<int32_t> intListValue(std::string_view text, char separator) {
    std::string body(innerText(text));
    // The added separator makes the loop finish the last number too: [1 2 3 4] becomes "1 2 3 4 "
    // and gives four numbers, while [] gives none.
    body.push_back(separator);
    // Leading separators would otherwise end an empty piece and add a false 0.
    size_t i = 0;
    while (i < body.size() && (body[i] == separator || !isPrintableAscii(body[i]))) ++i;
    std::vector<int32_t> numbers;
    std::string token;
    while (i < body.size()) {
        if (body[i] != separator) {
            token.push_back(body[i++]);
            continue;
        }
        numbers.push_back(decimalValue(token));
        token.clear();
        while (i < body.size() && body[i] == separator) ++i;
    }
    return numbers;
}

std::string stringValue(std::string_view text) {
    std::string_view inner = innerText(text);
    std::string result;
    for (size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] != '\\' || i + 1 >= inner.size()) {
            result.push_back(inner[i]);
            continue;
        }
        bool known = false;
        char c = unescaped(inner[i + 1], known);
        if (!known) {
            // An unknown escape such as \q keeps its backslash, and the q is then copied in the
            // next round.
            result.push_back('\\');
            continue;  // the next character is read on its own
        }
        if (c == '\0') break;
        result.push_back(c);
        ++i;
    }
    return result;
}

}  // namespace config
