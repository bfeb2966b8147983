#pragma once
// The reader behind ConfigFile::parse. It walks the working text once, keeping
// the chain of open sections as a dotted prefix, and stores each value text
// under prefix + name. It may rewrite doubled backslashes inside quoted values
// in the working text (see readQuoted), so it takes the text by reference.
#include <map>
#include <string>

namespace config {

using ConfigEntries = std::map<std::string, std::string, std::less<>>;

// True when the whole text was read; false when a syntax error stopped it.
// Entries stored before the error stay.
bool readConfigItems(std::string& workingText, ConfigEntries& entries);

}  // namespace config
