#pragma once
// Turning a level definition into a board: loadLevel builds the cells,
// startLevel resets the per-level colour state, colourBoard deals the first
// colours. A new game and every following level run them in that order.
#include "game/Board.h"
#include "game/LevelDefinition.h"
#include "game/Random.h"

// Makes a definition safe to build. The shipped levels never need it, but a
// modded or damaged file must not make the game read outside the board:
// - a Size other than 6, 9 or 12 rejects the level (false); it is replaced by
//   a 6 by 6 field of holes, so whoever goes on anyway meets an empty board;
// - missing Field values are holes and values outside 0..3 are clamped
//   (LevelDefinition::cellValue);
// - NumColors is clamped to 2..4 (one colour could never be dealt without
//   three of a kind in a cell);
// - NumBows beyond the number of active cells is limited in colourBoard.
bool sanitizeLevel(LevelDefinition& level);

// Builds the cells of a sanitized level; returns the level's total of layer
// peels. Cells outside the played square are cleared.
int32_t loadLevel(Board& board, const LevelDefinition& level);

void startLevel(Board& board, const LevelDefinition& level);

// Gives every active cell its first colours; a negative bow count selects the
// random colouring. Draws from `random` in a fixed order.
void colourBoard(Board& board, Random& random, int numBows);
