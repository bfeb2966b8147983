#include "game/rules/RuleHint.h"

namespace {

enum Neighbour { Up = 0, RightSide = 1, Down = 2, LeftSide = 3 };
enum : int { Top = 0, Right = 1, Bottom = 2, Left = 3 };

constexpr int kRowStep[4] = {-1, 0, 1, 0};
constexpr int kColumnStep[4] = {0, 1, 0, -1};

// The longest run going round the cell for each set of positions holding the
// colour (bit p for position p): the hint asks this for every neighbour of
// every cell, and the robots ask the hint on every board they try.
constexpr auto kRunOfMask = [] {
    struct Table {
        int8_t run[16];
    } table{};
    for (int mask = 0; mask < 16; ++mask) {
        int longest = 0;
        for (int start = 0; start < kRulePositions; ++start) {
            int run = 0;
            while (run < kRulePositions && (mask >> ((start + run) % kRulePositions) & 1)) ++run;
            if (run > longest) longest = run;
        }
        table.run[mask] = int8_t(longest);
    }
    return table;
}();

int runOfColour(const RuleCell& cell, int colour) {
    if (!cell.active) return colour == 0 ? kRulePositions : 0;
    int mask = 0;
    for (int p = 0; p < kRulePositions; ++p) mask |= int(cell.colour[p] == colour) << p;
    return kRunOfMask.run[mask];
}

// Runs of 4 count as nothing: a neighbour made wholly of one colour (or an
// empty cell, or a hole, for colour 0) cannot join the cell's run.
void neighbourRuns(const RuleBoard& board, int row, int column, int colour, int runs[4]) {
    for (int d = 0; d < 4; ++d) {
        const int r = row + kRowStep[d];
        const int c = column + kColumnStep[d];
        runs[d] = board.isPlayed(r, c) ? runOfColour(board.at(r, c), colour) % 4 : 0;
    }
}

constexpr bool anyAtLeast(const int runs[4], int least) {
    for (int d = 0; d < 4; ++d)
        if (runs[d] >= least) return true;
    return false;
}

constexpr bool cornerPairAtLeastOne(const int runs[4]) {
    for (int d = 0; d < 4; ++d)
        if (runs[d] >= 1 && runs[(d + 1) % 4] >= 1) return true;
    return false;
}

constexpr bool colouredRunPromises(int own, const int runs[4]) {
    if (own == 3 && anyAtLeast(runs, 1)) return true;
    if (own == 2 && (anyAtLeast(runs, 2) || cornerPairAtLeastOne(runs))) return true;
    return own == 1 && anyAtLeast(runs, 3);
}

// Empty positions only fill from above or below.
constexpr bool emptyRunPromises(int own, const int runs[4]) {
    const int vertical = runs[Up] > runs[Down] ? runs[Up] : runs[Down];
    if (own == 3 && vertical >= 1) return true;
    if (own == 2 && vertical >= 2) return true;
    return own == 1 && vertical == 3;
}

// Every answer of the two tests above, for a cell's own run (bits 0-1) and
// its neighbours' above, right, below and left (two bits each, in that
// order), all modulo 4: a scan of the whole board asks it for every colour of
// every cell it passes.
constexpr auto kPromiseOfRuns = [] {
    struct Table {
        bool promises[2][1024];  // [coloured][runs]
    } table{};
    for (int key = 0; key < 1024; ++key) {
        const int own = key & 3;
        const int runs[4] = {key >> 2 & 3, key >> 4 & 3, key >> 6 & 3, key >> 8 & 3};
        table.promises[0][key] = emptyRunPromises(own, runs);
        table.promises[1][key] = colouredRunPromises(own, runs);
    }
    return table;
}();

// A cell holding two opposite empty triangles, turned over a cell with room
// below, lets its colours drop into a new pattern.
bool dropShapeOf(const RuleCell& cell) {
    const bool verticalEmpty = cell.colour[Top] == 0 && cell.colour[Bottom] == 0;
    const bool sidesEmpty = cell.colour[Right] == 0 && cell.colour[Left] == 0;
    return (verticalEmpty && cell.colour[Right] != 0 && cell.colour[Left] != 0) ||
           (sidesEmpty && cell.colour[Top] != 0 && cell.colour[Bottom] != 0);
}

bool dropShapePromises(const RuleBoard& board, int row, int column) {
    if (!board.isPlayed(row + 1, column)) return false;
    return dropShapeOf(board.at(row, column)) && runOfColour(board.at(row + 1, column), 0) % 4 >= 2;
}

bool hasActiveCell(const RuleBoard& board) {
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c)
            if (board.at(r, c).active) return true;
    return false;
}

// Whether an earlier position of the cell holds the same colour.
bool seenBefore(const RuleCell& cell, int position) {
    for (int q = 0; q < position; ++q)
        if (cell.colour[q] == cell.colour[position]) return true;
    return false;
}

bool colourPromises(const RuleBoard& board, int row, int column, int colour) {
    const int own = runOfColour(board.at(row, column), colour);
    int runs[4];
    neighbourRuns(board, row, column, colour, runs);
    return colour != 0 ? colouredRunPromises(own, runs) : emptyRunPromises(own, runs);
}

}  // namespace

int longestRun(const RuleCell& cell, int colour) { return runOfColour(cell, colour); }

bool isPromising(const RuleBoard& board, int row, int column, int position) {
    const RuleCell& cell = board.at(row, column);
    return colourPromises(board, row, column, cell.colour[position]) || dropShapePromises(board, row, column);
}

// The drop shape does not depend on the position asked about, and positions
// of one colour promise alike: each is tested once.
bool isPromisingCell(const RuleBoard& board, int row, int column) {
    const RuleCell& cell = board.at(row, column);
    if (RuleBoard::isEmpty(cell)) return false;
    for (int p = 0; p < kRulePositions; ++p)
        if (!seenBefore(cell, p) && colourPromises(board, row, column, cell.colour[p])) return true;
    return dropShapePromises(board, row, column);
}

// A hole and a cell off the board keep no positions, so their runs are 0 in
// every colour, as the neighbours count a hole's run of 4 empties. A cell's
// own run of 4 promises nothing, as one of 0, so runs are read modulo 4
// throughout.
uint32_t PromisingCells::masksAt(int row, int column) {
    if (!board_.isPlayed(row, column)) return 0;
    uint32_t& masks = masks_[row][column];
    if (masks & kGathered) return masks;
    masks = kGathered;
    const RuleCell& cell = board_.at(row, column);
    if (!cell.active) return masks;
    // Read unsigned, a negative colour lies outside the table too.
    const unsigned c0 = uint8_t(cell.colour[0]), c1 = uint8_t(cell.colour[1]);
    const unsigned c2 = uint8_t(cell.colour[2]), c3 = uint8_t(cell.colour[3]);
    if ((c0 | c1 | c2 | c3) >= unsigned(kColours)) inTable_ = false;
    else masks |= 1u << (c0 * 4) | 2u << (c1 * 4) | 4u << (c2 * 4) | 8u << (c3 * 4);
    return masks;
}

bool PromisingCells::at(int row, int column) {
    // Own, above, right, below, left: the order the promise table reads.
    const uint32_t masks[5] = {masksAt(row, column), masksAt(row - 1, column), masksAt(row, column + 1),
                               masksAt(row + 1, column), masksAt(row, column - 1)};
    if (!inTable_) return isPromisingCell(board_, row, column);
    const RuleCell& cell = board_.at(row, column);
    if (RuleBoard::isEmpty(cell)) return false;
    const auto runOf = [&](int k, int colour) { return kRunOfMask.run[masks[k] >> (colour * 4) & 15] & 3; };
    for (int p = 0; p < kRulePositions; ++p) {
        if (seenBefore(cell, p)) continue;
        const int colour = cell.colour[p];
        const int runs = runOf(0, colour) | runOf(1, colour) << 2 | runOf(2, colour) << 4 | runOf(3, colour) << 6 |
                         runOf(4, colour) << 8;
        if (kPromiseOfRuns.promises[colour != 0][runs]) return true;
    }
    return board_.isPlayed(row + 1, column) && dropShapeOf(cell) && runOf(3, 0) >= 2;
}

std::optional<RuleCellIndex> firstPromisingFrom(const RuleBoard& board, int row, int column) {
    PromisingCells promising(board);
    for (int r = row; r < board.size; ++r)
        for (int c = (r == row ? column : 0); c < board.size; ++c)
            if (promising.at(r, c)) return RuleCellIndex{r, c};
    return std::nullopt;
}

std::optional<RuleCellIndex> findHintCell(const RuleBoard& board, Random& random) {
    // A board without active cells would make the random start draw forever.
    if (!hasActiveCell(board)) return std::nullopt;
    int r0 = 0;
    int c0 = 0;
    do {
        r0 = random.below(board.size);
        c0 = random.below(board.size);
    } while (!board.at(r0, c0).active);
    if (auto cell = firstPromisingFrom(board, r0, c0)) return cell;
    return firstPromisingFrom(board, 0, 0);
}
