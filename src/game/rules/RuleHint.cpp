#include "game/rules/RuleHint.h"

namespace {

enum Neighbour { Up = 0, RightSide = 1, Down = 2, LeftSide = 3 };
enum : int { Top = 0, Right = 1, Bottom = 2, Left = 3 };

constexpr int kRowStep[4] = {-1, 0, 1, 0};
constexpr int kColumnStep[4] = {0, 1, 0, -1};

// Runs of 4 count as nothing: a neighbour made wholly of one colour (or an
// empty cell, or a hole, for colour 0) cannot join the cell's run.
void neighbourRuns(const RuleBoard& board, int row, int column, int colour, int runs[4]) {
    for (int d = 0; d < 4; ++d) {
        const int r = row + kRowStep[d];
        const int c = column + kColumnStep[d];
        runs[d] = board.isPlayed(r, c) ? longestRun(board.at(r, c), colour) % 4 : 0;
    }
}

bool anyAtLeast(const int runs[4], int least) {
    for (int d = 0; d < 4; ++d)
        if (runs[d] >= least) return true;
    return false;
}

bool cornerPairAtLeastOne(const int runs[4]) {
    for (int d = 0; d < 4; ++d)
        if (runs[d] >= 1 && runs[(d + 1) % 4] >= 1) return true;
    return false;
}

bool colouredRunPromises(int own, const int runs[4]) {
    if (own == 3 && anyAtLeast(runs, 1)) return true;
    if (own == 2 && (anyAtLeast(runs, 2) || cornerPairAtLeastOne(runs))) return true;
    return own == 1 && anyAtLeast(runs, 3);
}

// Empty positions only fill from above or below.
bool emptyRunPromises(int own, const int runs[4]) {
    const int vertical = runs[Up] > runs[Down] ? runs[Up] : runs[Down];
    if (own == 3 && vertical >= 1) return true;
    if (own == 2 && vertical >= 2) return true;
    return own == 1 && vertical == 3;
}

// A cell holding two opposite empty triangles, turned over a cell with room
// below, lets its colours drop into a new pattern.
bool dropShapePromises(const RuleBoard& board, int row, int column) {
    if (!board.isPlayed(row + 1, column)) return false;
    const RuleCell& cell = board.at(row, column);
    const bool verticalEmpty = cell.colour[Top] == 0 && cell.colour[Bottom] == 0;
    const bool sidesEmpty = cell.colour[Right] == 0 && cell.colour[Left] == 0;
    const bool shape = (verticalEmpty && cell.colour[Right] != 0 && cell.colour[Left] != 0) ||
                       (sidesEmpty && cell.colour[Top] != 0 && cell.colour[Bottom] != 0);
    return shape && longestRun(board.at(row + 1, column), 0) % 4 >= 2;
}

bool hasActiveCell(const RuleBoard& board) {
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c)
            if (board.at(r, c).active) return true;
    return false;
}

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

}  // namespace

int longestRun(const RuleCell& cell, int colour) {
    if (!cell.active) return colour == 0 ? kRulePositions : 0;
    int mask = 0;
    for (int p = 0; p < kRulePositions; ++p) mask |= int(cell.colour[p] == colour) << p;
    return kRunOfMask.run[mask];
}

bool isPromising(const RuleBoard& board, int row, int column, int position) {
    const RuleCell& cell = board.at(row, column);
    const int colour = cell.colour[position];
    const int own = longestRun(cell, colour);
    int runs[4];
    neighbourRuns(board, row, column, colour, runs);
    if (colour != 0 ? colouredRunPromises(own, runs) : emptyRunPromises(own, runs)) return true;
    return dropShapePromises(board, row, column);
}

bool isPromisingCell(const RuleBoard& board, int row, int column) {
    if (RuleBoard::isEmpty(board.at(row, column))) return false;
    for (int p = 0; p < kRulePositions; ++p)
        if (isPromising(board, row, column, p)) return true;
    return false;
}

std::optional<RuleCellIndex> firstPromisingFrom(const RuleBoard& board, int row, int column) {
    for (int r = row; r < board.size; ++r)
        for (int c = (r == row ? column : 0); c < board.size; ++c)
            if (isPromisingCell(board, r, c)) return RuleCellIndex{r, c};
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
