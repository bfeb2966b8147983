#pragma once
// The two robot players of level-check. Each sees only what a player sees:
// the board with its layers and the indicator's fill. They look ahead on
// copies of the board (level_check_trial.h) whose refills come from their own
// random generator, never from the game's.
//
// - The solver asks "can a good player win this level?": every turn of
//   every cell in both directions, several sampled futures each, and a
//   second turn after the most promising ones. It values layers peeled,
//   then what refills the indicator, then promising cells left. Its last
//   layers get an endgame of their own (level_check_endgame.h): set-ups of
//   several turns round the layered triangles.
// - The casual player asks "how hard does this level feel?": one turn of
//   look-ahead over the turns it happens to notice, a liking for turns
//   that peel or make a big group, else a cell that looks promising, and
//   some randomness.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/rules/Random.h"
#include "game/rules/RuleBoard.h"
#include "level_check_trial.h"

namespace levelcheck {

enum class PlayerKind { Solver, Casual };

const char* playerName(PlayerKind kind);

// What the robot can read off the screen before a turn.
struct View {
    const RuleBoard& board;
    int indicatorPercent;  // how full the bar is, 0..100
    int levelColours;
};

class Player {
public:
    virtual ~Player() = default;
    // The next turn, or nothing when no cell can be turned at all.
    virtual std::optional<Turn> chooseTurn(const View& view) = 0;
};

std::unique_ptr<Player> makePlayer(PlayerKind kind, uint32_t seed);

}  // namespace levelcheck
