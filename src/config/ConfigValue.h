#pragma once
// How the typed lookups of ConfigFile read a stored value text. Values are kept
// exactly as written (quotes, brackets and all) and only interpreted here, so a
// value can be read as a number, a list or a text by whoever asks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace config {

// Leading blanks, one optional sign, then digits up to the first non-digit.
// No digits read as 0; numbers beyond 32 bits saturate.
int32_t decimalValue(std::string_view text);

// A value beginning with a lower-case "0x" is hexadecimal (beyond 32 bits it
// saturates to 0xFFFFFFFF, no digits read as 0); anything else is decimal.
int32_t intValue(std::string_view text);

// Drops the first and last character (the brackets) and splits the rest at
// runs of the separator, each piece read as a decimal number.
std::vector<int32_t> intListValue(std::string_view text, char separator);

// Drops the first and last character (the quotes) and resolves the escapes
// \n, \t, \", \\ and \0 (which ends the text). Other backslashes stay.
std::string stringValue(std::string_view text);

}  // namespace config
