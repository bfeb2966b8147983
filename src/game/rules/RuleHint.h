#pragma once
// The cheap look for a promising cell: no turn is simulated, only the runs of
// one colour round a cell are compared with the runs round its neighbours.
// The same test decides whether a board still has a move (no promising cell
// left ends the game) and where the HINT pointer points.
#include <cstdint>
#include <optional>

#include "game/rules/Random.h"
#include "game/rules/RuleBoard.h"

struct RuleCellIndex {
    int row;
    int column;
};

// The longest run of `colour` going round the cell from any start position
// (0..4). Colour 0 counts empty positions; a hole has a run of 4 in colour 0
// and none in any other colour.
int longestRun(const RuleCell& cell, int colour);

// Whether turning (row, column) looks like it could match, judged from the
// colour at `position`. The cell must be played and not empty.
bool isPromising(const RuleBoard& board, int row, int column, int position);
bool isPromisingCell(const RuleBoard& board, int row, int column);

// isPromisingCell for the cells of one board, as a scan of the board asks it:
// each cell's colour positions are gathered once, when a cell or a neighbour
// is first asked about, where cell by cell each neighbour's runs would be
// counted again from its colours for every cell and colour asking. The board
// must outlive the answers and not change meanwhile.
class PromisingCells {
public:
    explicit PromisingCells(const RuleBoard& board) : board_(board) {}
    bool at(int row, int column);

private:
    static constexpr int kColours = 7;
    static constexpr uint32_t kGathered = 1u << 31;
    uint32_t masksAt(int row, int column);

    const RuleBoard& board_;
    bool inTable_ = true;  // false: a colour lies outside the table, and cells answer one by one
    // Bits 4k..4k+3: the positions of colour k; kGathered once they are.
    uint32_t masks_[RuleBoard::kMaxSide][RuleBoard::kMaxSide] = {};
};

// The first promising cell in board order from (row, column) on: the first
// row from that column, later rows from column 0. Empty cells are skipped.
std::optional<RuleCellIndex> firstPromisingFrom(const RuleBoard& board, int row, int column);

inline bool hasMove(const RuleBoard& board) { return firstPromisingFrom(board, 0, 0).has_value(); }

// A promising cell searched from a random active cell on, so repeated hints
// differ; when nothing lies after the start the whole board is searched.
std::optional<RuleCellIndex> findHintCell(const RuleBoard& board, Random& random);
