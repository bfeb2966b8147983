#pragma once
// The board as text, one line per row: each cell is its colours top, right,
// bottom, left as digits, a slash, and its four layer counts ("1221/1111");
// a hole is "..../....". Used by the developer tool and readable in tests.
#include <string>

#include "game/Board.h"

std::string cellToken(const Cell& cell);
std::string boardRowText(const Board& board, int row);
