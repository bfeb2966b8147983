#pragma once
// The search for a promising cell on the game's board: whether a board still
// has a move and where the HINT pointer points. The test itself is one of the
// rules (game/rules/RuleHint.h); these read the board's rule state for it.
#include <optional>

#include "game/Board.h"
#include "game/Random.h"

// The longest run of `colour` going round the cell from any start position
// (0..4). Colour 0 counts empty positions; a hole has a run of 4 in colour 0
// and none in any other colour.
int longestRun(const Cell& cell, int colour);

// Whether turning (row, column) looks like it could match, judged from the
// colour at `position`. The cell must be played and not empty.
bool isPromising(const Board& board, int row, int column, int position);

// The first promising cell in board order from (row, column) on: the first
// row from that column, later rows from column 0. Empty cells are skipped.
std::optional<CellIndex> firstPromisingFrom(const Board& board, int row, int column);

// The first promising cell of the whole board.
inline std::optional<CellIndex> findMove(const Board& board) { return firstPromisingFrom(board, 0, 0); }

// A promising cell searched from a random active cell on, so repeated hints
// differ; when nothing lies after the start the whole board is searched.
std::optional<CellIndex> findHintCell(const Board& board, Random& random);
