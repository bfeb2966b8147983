#pragma once
// The save folder a recorded session started with. Settings, level progress,
// high scores and a saved game all change what the same clicks do (a
// continued game, a tip shown or not), so a recording holds the folder's
// files as `savefile` lines after its seed, and a replay puts them in its
// own save folder before the game reads it.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Script.h"

// Writes one `savefile NAME HEX` line for each plain file of the folder, in
// name order. Names a script could not read back (hidden files, spaces) and
// folders are left out: the game's own files never look like that.
void writeSaveSnapshot(const std::filesystem::path& folder, std::ostream& out);

// Puts the script's save files into folder. A file already there with other
// bytes is never overwritten: the answer is then false, with the reason in
// error, and nothing is written. True when the script holds no save files.
bool restoreSaveSnapshot(const std::vector<ScriptCommand>& commands, const std::filesystem::path& folder,
                         std::string& error);
