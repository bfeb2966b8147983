#pragma once
// Where lost runs got stuck: for each level, mode and player, how often each
// layered cell still held a layer when a lost run ended. Printed as a small
// grid in the shape of the level's picture comment, so a tuner sees at once
// which frames and rings jam (an edge, a hole, a cell below another layered
// one) and can move or remove them.
#include <string>
#include <vector>

#include "level_check_bot.h"

class GameScreen;

namespace levelcheck {

// The board as a run left it.
struct EndBoard {
    int size = 0;
    std::vector<int> field;             // the level's cell values, row by row (0 hole, 1 plain, 2 frame, 3 ring)
    std::vector<unsigned char> layered; // the cell still holds a layer on some triangle
};

// The board on `screen` after a run of `level` of `mode` ended.
EndBoard endBoardOf(GameScreen& screen, int mode, int level);

struct LeftoverMap {
    int level = 0;
    int mode = 0;
    PlayerKind player = PlayerKind::Solver;
    int lostRuns = 0;
    int size = 0;
    std::vector<int> field;
    std::vector<int> stillLayered;  // lost runs in which the cell held a layer at the end
};

// One map per level, mode and player that lost at least one run. `boards`
// runs beside `results`, one end board per run.
std::vector<LeftoverMap> leftoverMaps(const std::vector<LevelCheckResult>& results,
                                      const std::vector<EndBoard>& boards);

// A heading line and one line per row: "." a hole, "o" a plain cell, and for
// a cell with frames or rings the percentage of lost runs that left it layered.
std::string formatLeftovers(const LeftoverMap& map);

}  // namespace levelcheck
