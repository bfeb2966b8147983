#pragma once
// A won level-check run written so the real program can play it again:
// a folder holding the player's settings (the level to start at, tips off)
// and `replay.script`, a headless script that chooses the mode, seeds the
// game's random generator as the robot's game was seeded, starts the level
// and clicks every turn at the frame the robot clicked it. It ends by
// expecting the next level and the robot's score, so
//   pivolta --headless --save-dir FOLDER --script FOLDER/replay.script
// fails unless the real game agrees with the robot's win. The program
// changes the settings as it plays: replay from a copy of the folder.
#include <filesystem>
#include <string>

#include "level_check_bot.h"

namespace levelcheck {

// The folder's name for a run: "L-mode-player-seed".
std::string replayName(const LevelCheckResult& result);

bool writeReplay(const std::filesystem::path& folder, const LevelCheckResult& result);

}  // namespace levelcheck
