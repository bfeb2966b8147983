#pragma once
#include <string>
#include <string_view>

// The game keeps all its text in Latin-1 (one byte per character, like the
// font and the saved names); the desktop clipboard speaks UTF-8.
namespace platform {

// Characters outside Latin-1 become '?', broken sequences are dropped.
std::string utf8ToLatin1(std::string_view utf8);
std::string latin1ToUtf8(std::string_view latin1);

}  // namespace platform
