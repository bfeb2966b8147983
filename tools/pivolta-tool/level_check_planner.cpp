/*
 * Scores turns on a small copy of the board and picks the best one. TurnPlanner keeps the starting
 * position untouched and plays each trial on a fresh PlannerBoard: turn, remove groups, let
 * triangles slide, remove the groups the slides complete, then count the places a refill would
 * reach. Slides mark the places they fill as moved, and the next removal starts from those marks
 * and wipes them. If no turn scores enough, bestTurn tries pairs of turns, judging the second by
 * its direct match alone.
 */
#include "level_check_planner.h"

#include <algorithm>

#include "game/Board.h"
#include "game/CellTurn.h"
#include "game/TouchOrder.h"

namespace levelcheck {
namespace {

// The position numbers run clockwise from the top, which is what lets turn() rotate a cell by
// index arithmetic.
constexpr int kMatchSize = 4;
constexpr int kTriangles = 4;
constexpr int kTop = 0, kRight = 1, kBottom = 2, kLeft = 3;

}  // namespace

// A larger board is cut to its first kMaxSide rows and columns, the room squares_ has. Inactive
// cells get colour 0, so they read as empty everywhere.
PlannerBoard::PlannerBoard(const Board& board) : size_(std::min(board.size(), kMaxSide)) {
    for (int r = 0; r < size_; ++r)
        for (int c = 0; c < size_; ++c) {
            const Cell& cell = board.cellAt(r, c);
            for (int p = 0; p < kTriangles; ++p) {
                Square& square = at(r, c, p);
                square.colour = cell.active ? cell.triangles[p].colour : 0;
                square.layers = cell.active ? cell.triangles[p].layers : 0;
                square.active = cell.active;
            }
        }
}

bool PlannerBoard::emptyCell(int row, int column) const {
    if (!at(row, column, 0).active) return true;
    for (int p = 0; p < kTriangles; ++p)
        if (filled(row, column, p)) return false;
    return true;
}

bool PlannerBoard::turnable(int row, int column) const { return !emptyCell(row, column); }

// Colours move round the cell; layers stay where they are, as in the game.
void PlannerBoard::turn(int row, int column, int direction) {
    std::array<int8_t, kTriangles> old{};
    for (int p = 0; p < kTriangles; ++p) old[p] = at(row, column, p).colour;
    // Clockwise, each place takes the colour three places on: the top (0) gets that of the left
    // (3). Anticlockwise it is one on, so the top gets that of the right (1).
    const int from = direction == kClockwise ? 3 : 1;
    for (int p = 0; p < kTriangles; ++p) at(row, column, p).colour = old[(p + from) % kTriangles];
}

// Floods outwards from one triangle, with the group array serving as its own queue. Empty (0) and
// unknown (-1) places start no group. A group of four with one layered triangle is worth 4 + 16 =
// 20; one below four stays as it is and is worth 0.
int PlannerBoard::removeGroupFrom(int row, int column, int position) {
    const int colour = at(row, column, position).colour;
    if (colour <= 0) return 0;
    std::array<TriangleRef, kMaxSide * kMaxSide * kTriangles> group;
    std::array<std::array<std::array<bool, kTriangles>, kMaxSide>, kMaxSide> seen{};
    int count = 0;
    group[count++] = {row, column, position};
    seen[row][column][position] = true;
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < kTouchingCount; ++k) {
            const TriangleRef n = touchingTriangle(group[i], k);
            if (!inside(n.row, n.column) || seen[n.row][n.column][n.position]) continue;
            if (at(n.row, n.column, n.position).colour != colour) continue;
            seen[n.row][n.column][n.position] = true;
            group[count++] = n;
        }
    if (count < kMatchSize) return 0;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        Square& square = at(group[i].row, group[i].column, group[i].position);
        value += 1;
        if (square.layers > 0) {
            value += kLayerWeight;
            --square.layers;
        }
        square.colour = 0;
    }
    return value;
}

// Counts like the flood above but stops at limit, which must not exceed kMatchSize, the room in
// group. The caller must pass a coloured triangle, or empty places would be counted as a group.
int PlannerBoard::groupSizeUpTo(int row, int column, int position, int limit) const {
    const int colour = at(row, column, position).colour;
    std::array<TriangleRef, kMatchSize> group;
    int count = 0;
    group[count++] = {row, column, position};
    for (int i = 0; i < count && count < limit; ++i)
        for (int k = 0; k < kTouchingCount && count < limit; ++k) {
            const TriangleRef n = touchingTriangle(group[i], k);
            if (!inside(n.row, n.column) || at(n.row, n.column, n.position).colour != colour) continue;
            if (std::find(group.begin(), group.begin() + count, n) == group.begin() + count) group[count++] = n;
        }
    return count;
}

int PlannerBoard::layerReadiness() const {
    int readiness = 0;
    for (int r = 0; r < size_; ++r)
        for (int c = 0; c < size_; ++c)
            for (int p = 0; p < kTriangles; ++p)
                if (at(r, c, p).layers > 0 && at(r, c, p).colour > 0)
                    readiness += groupSizeUpTo(r, c, p, kMatchSize - 1);
    return readiness;
}

int PlannerBoard::removeGroupsAt(int row, int column) {
    int value = 0;
    // A removed group leaves colour 0 behind, so two triangles of this cell in the same group are
    // paid for once.
    for (int p = 0; p < kTriangles; ++p) value += removeGroupFrom(row, column, p);
    return value;
}

int PlannerBoard::removeGroupsOfMoved() {
    int value = 0;
    for (int r = 0; r < size_; ++r)
        for (int c = 0; c < size_; ++c)
            for (int p = 0; p < kTriangles; ++p)
                if (at(r, c, p).moved) value += removeGroupFrom(r, c, p);
    for (auto& line : squares_)
        for (auto& cell : line)
            for (Square& square : cell) square.moved = false;
    return value;
}

void PlannerBoard::fall(int to, int from, int column, int position) {
    Square& target = at(to, column, position);
    Square& source = at(from, column, position);
    target.colour = source.colour;
    target.moved = true;
    source.colour = 0;
}

// The game's sliding rules: a cell falls whole into an open cell below when
// no place is taken in both, or hands down one side triangle.
bool PlannerBoard::slideWhole(int to, int from, int column) {
    if (filled(to, column, kTop)) return false;
    for (int p = 0; p < kTriangles; ++p)
        if (filled(to, column, p) && filled(from, column, p)) return false;
    // The falling bottom triangle needs both sides of the lower cell open, even though its own
    // place there is free.
    if (filled(from, column, kBottom) && (filled(to, column, kLeft) || filled(to, column, kRight))) return false;
    for (int p = 0; p < kTriangles; ++p)
        if (filled(from, column, p)) fall(to, from, column, p);
    return true;
}

// Serves cells that cannot fall whole. If the upper cell holds left and right and the lower one
// only right, the left triangle drops and the right one stays above.
bool PlannerBoard::slideSide(int to, int from, int column) {
    if (filled(from, column, kTop) || filled(from, column, kBottom) || filled(to, column, kTop)) return false;
    if (filled(to, column, kLeft) == filled(to, column, kRight)) return false;
    const int k = filled(to, column, kRight) ? kLeft : kRight;
    if (!filled(from, column, k)) return false;
    fall(to, from, column, k);
    return true;
}

int PlannerBoard::slideOnce() {
    int moved = 0;
    for (int c = 0; c < size_; ++c)
        for (int r = size_ - 1; r >= 1; --r) {
            if (!at(r, c, 0).active) continue;
            // Holes count as empty here, so triangles fall past them to the next active cell.
            int source = r - 1;
            while (source >= 0 && emptyCell(source, c)) --source;
            if (source < 0) continue;
            if (slideWhole(r, source, c) || slideSide(r, source, c)) ++moved;
        }
    return moved;
}

void PlannerBoard::fillUnknown(int row, int column, int position, int& placed) {
    Square& square = at(row, column, position);
    if (!square.active || square.colour != 0) return;
    square.colour = kUnknown;
    ++placed;
}

// Where the game's refill deals new triangles: every place above the first
// filled cell of a column, and into that cell's open top and sides.
int PlannerBoard::refillUnknown() {
    int placed = 0;
    for (int c = 0; c < size_; ++c) {
        int first = 0;
        while (first < size_ && emptyCell(first, c)) ++first;
        for (int r = 0; r < first; ++r)
            for (int p = 0; p < kTriangles; ++p) fillUnknown(r, c, p, placed);
        if (first == size_ || filled(first, c, kTop)) continue;
        // Read before the fills below, since they may place a bottom triangle that must not block
        // the sides.
        const bool bottomWasFilled = filled(first, c, kBottom);
        fillUnknown(first, c, kTop, placed);
        if (!bottomWasFilled && !filled(first, c, kLeft) && !filled(first, c, kRight))
            fillUnknown(first, c, kBottom, placed);
        for (int side : {kRight, kLeft}) {
            if (filled(first, c, side)) continue;
            fillUnknown(first, c, side, placed);
            if (bottomWasFilled) continue;
            // With the bottom open, a side triangle can drop further, so the same side is filled
            // in the cells below until a filled top or side stops it, or a filled bottom after
            // taking one.
            for (int r = first + 1; r < size_; ++r) {
                if (!at(r, c, 0).active) continue;
                if (filled(r, c, kTop) || filled(r, c, side)) break;
                fillUnknown(r, c, side, placed);
                if (filled(r, c, kBottom)) break;
            }
        }
    }
    return placed;
}

// readiness_ is measured on board_, which is declared first and so already built. It is the
// baseline for every turnValue.
TurnPlanner::TurnPlanner(const Board& board) : board_(board), readiness_(board_.layerReadiness()) {}

int TurnPlanner::matchValue(PlannerBoard& board, int row, int column, int direction) const {
    board.turn(row, column, direction);
    return board.removeGroupsAt(row, column);
}

int TurnPlanner::turnValue(int row, int column, int direction) const {
    PlannerBoard board = board_;
    int value = matchValue(board, row, column, direction);
    // Slides run until nothing moves, and only then are groups looked for; a removal starts the
    // sliding again. Both kinds of pass share the limit of kSlidePasses.
    for (int pass = 0; pass < kSlidePasses; ++pass) {
        if (board.slideOnce() > 0) continue;
        const int more = board.removeGroupsOfMoved();
        if (more == 0) break;
        value += more;
    }
    board.removeGroupsOfMoved();
    value += board.refillUnknown();
    // Only a gain in readiness counts: from 3 to 5 adds 4, while a loss costs nothing.
    return value + kReadinessWeight * std::max(0, board.layerReadiness() - readiness_);
}

// Tries up to 5 by 5 cells round the first turn, clipped at the edges, each on its own copy
// because matchValue changes the board it is given.
int TurnPlanner::bestFollowUp(PlannerBoard& board, int row, int column) const {
    int best = 0;
    const int last = board.size() - 1;
    for (int r = std::max(0, row - kReach); r <= std::min(last, row + kReach); ++r)
        for (int c = std::max(0, column - kReach); c <= std::min(last, column + kReach); ++c) {
            if (!board.turnable(r, c)) continue;
            for (int direction : {kClockwise, kAnticlockwise}) {
                PlannerBoard next = board;
                best = std::max(best, matchValue(next, r, c, direction));
            }
        }
    return best;
}

std::optional<PlannedTurn> TurnPlanner::bestTurn(int variety, bool mayPrepare) const {
    const int size = board_.size();
    const int cells = size * size;
    if (cells == 0) return std::nullopt;
    // Adding cells handles a negative variety, whose remainder is negative: with 64 cells, -1
    // starts at 63.
    const int start = ((variety % cells) + cells) % cells;
    auto forEachTurn = [&](auto&& visit) {
        for (int k = 0; k < cells; ++k) {
            const int r = (start + k) % cells / size, c = (start + k) % cells % size;
            if (!board_.turnable(r, c)) continue;
            for (int direction : {kClockwise, kAnticlockwise}) visit(r, c, direction);
        }
    };
    std::optional<PlannedTurn> now;
    forEachTurn([&](int r, int c, int direction) { keepBetter(now, {r, c, direction, turnValue(r, c, direction)}); });
    // A turn that peels scores at least 20, so it passes this bar of 16. Without mayPrepare any
    // scoring turn is taken here, and a preparing one is sought only when nothing scores.
    if (now && (now->value >= PlannerBoard::kLayerWeight || !mayPrepare)) return now;

    // Nothing peels at once: look for the turn that sets up a peeling match.
    std::optional<PlannedTurn> preparing;
    forEachTurn([&](int r, int c, int direction) {
        PlannerBoard board = board_;
        board.turn(r, c, direction);
        keepBetter(preparing, {r, c, direction, bestFollowUp(board, r, c)});
    });
    // A match now is worth more than the same match a turn later.
    if (preparing && preparing->value >= PlannerBoard::kLayerWeight && (!now || preparing->value > now->value)) {
        // The worth belongs to the second turn, so the caller gets 0 for the first.
        preparing->value = 0;
        return preparing;
    }
    return now;
}

// The strict comparison keeps the first of equal turns, which is why the starting cell matters.
// Turns worth 0 are not kept, so best can stay empty.
void TurnPlanner::keepBetter(std::optional<PlannedTurn>& best, const PlannedTurn& candidate) {
    if (candidate.value > 0 && (!best || candidate.value > best->value)) best = candidate;
}

}  // namespace levelcheck
