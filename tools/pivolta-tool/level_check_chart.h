#pragma once
// The level-check results as a picture: above, the share of runs won per
// level (0 at the bottom, 100 % at the top, a faint line every 25 %, labelled
// 0 %, 50 %, 100 %); below, the median turns per level (a faint line every 25
// turns, labelled). Level numbers, as the game shows them, run along the
// bottom of both panels. One line per
// player and mode: solver Strategy blue, solver Arcade green, casual
// Strategy orange, casual Arcade red.
#include <string>
#include <vector>

#include "level_check_run.h"

namespace levelcheck {

bool writeChart(const std::string& path, const std::vector<LevelSummary>& lines);

}  // namespace levelcheck
