/*
 * Turns the boards that runs ended on into text grids of where layers were left. endBoardOf takes
 * a snapshot of one finished run, leftoverMaps adds up the snapshots of lost runs, and
 * formatLeftovers writes one such sum as text. Cells go row by row throughout, so one index means
 * the same cell in field, layered and stillLayered.
 */
#include "level_check_leftovers.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

#include "game/ConfigLevelSource.h"
#include "game/GameScreen.h"
#include "game/LevelDefinition.h"

namespace levelcheck {

EndBoard endBoardOf(GameScreen& screen, int mode, int level) {
    const LevelDefinition definition = readLevel(ConfigLevelSource(screen.config()), level, mode);
    const RuleBoard board = screen.board().ruleState();
    EndBoard end;
    end.size = board.size;
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c) {
            end.field.push_back(definition.cellValue(r, c));
            const RuleCell& cell = board.at(r, c);
            bool layered = false;
            if (cell.active)
                for (int8_t layers : cell.layers) layered = layered || layers > 0;
            end.layered.push_back(layered);
        }
    return end;
}

std::vector<LeftoverMap> leftoverMaps(const std::vector<LevelCheckResult>& results,
                                      const std::vector<EndBoard>& boards) {
    // The key brings together the runs of one level, mode and player; the ordered map then hands
    // them out by level, then mode, then player.
    std::map<std::tuple<int, int, int>, LeftoverMap> maps;
    for (size_t i = 0; i < results.size() && i < boards.size(); ++i) {
        const LevelCheckResult& r = results[i];
        const EndBoard& board = boards[i];
        if (r.won || board.field.size() != board.layered.size()) continue;
        LeftoverMap& map = maps[{r.level, r.mode, int(r.player)}];
        // A zero count marks a map made just now. Its first lost run sets the shape and raises the
        // count in the same pass, so this happens once per map.
        if (map.lostRuns == 0) {
            map.level = r.level, map.mode = r.mode, map.player = r.player;
            map.size = board.size;
            map.field = board.field;
            map.stillLayered.assign(board.field.size(), 0);
        }
        // A level is one board size in every run; a board of another shape
        // would come from a damaged configuration and is left out.
        if (board.field != map.field) continue;
        ++map.lostRuns;
        for (size_t cell = 0; cell < board.layered.size(); ++cell) map.stillLayered[cell] += board.layered[cell];
    }
    std::vector<LeftoverMap> out;
    for (auto& [key, map] : maps) out.push_back(std::move(map));
    return out;
}

std::string formatLeftovers(const LeftoverMap& map) {
    char line[160];
    std::snprintf(line, sizeof line, "%d %s %s: layers left after %d lost runs (%% of them)\n", map.level + 1,
                  map.mode == 0 ? "strategy" : "arcade", playerName(map.player), map.lostRuns);
    std::string text = line;
    for (int r = 0; r < map.size; ++r) {
        text += "  ";
        for (int c = 0; c < map.size; ++c) {
            const size_t i = size_t(r * map.size + c);
            const int value = map.field[i];
            if (value <= 0) text += "   .";
            else if (value == 1) text += "   o";
            else {
                // Whole-number division rounds down: 2 of 3 lost runs print as 66. The width of 4
                // matches the marks above, and max avoids dividing by zero.
                std::snprintf(line, sizeof line, "%4d", map.stillLayered[i] * 100 / std::max(map.lostRuns, 1));
                text += line;
            }
        }
        text += "\n";
    }
    return text;
}

}  // namespace levelcheck
