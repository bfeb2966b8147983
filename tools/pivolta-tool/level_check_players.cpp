/*
 * Maps a player kind to its report name and to a new robot seeded by the caller; a kind other than
 * Solver counts as casual.
 */
#include "level_check_players.h"

namespace levelcheck {

std::unique_ptr<Player> makeSolver(uint32_t seed);
std::unique_ptr<Player> makeCasual(uint32_t seed);

const char* playerName(PlayerKind kind) { return kind == PlayerKind::Solver ? "solver" : "casual"; }

std::unique_ptr<Player> makePlayer(PlayerKind kind, uint32_t seed) {
    return kind == PlayerKind::Solver ? makeSolver(seed) : makeCasual(seed);
}

}  // namespace levelcheck
