#include "game/rules/RuleMatch.h"

#include <algorithm>

#include "game/rules/RuleObserver.h"

namespace {

constexpr int kStackSize = RuleBoard::kMaxSide * RuleBoard::kMaxSide * kRulePositions;

// Marks the triangles joined to `start` and lists them in `taken`, which
// holds the board; answers how many. Every marked triangle is listed once,
// so the list is also the work list of the fill.
int fillInto(RuleBoard& board, TriangleRef start, int colour, TriangleRef* taken) {
    auto joins = [&](const TriangleRef& t) {
        if (!board.isPlayed(t.row, t.column)) return false;
        const RuleCell& cell = board.at(t.row, t.column);
        return cell.active && !cell.mark[t.position] && cell.colour[t.position] == colour;
    };
    if (!joins(start)) return 0;
    int size = 0;
    board.at(start.row, start.column).mark[start.position] = 1;
    taken[size++] = start;
    for (int next = 0; next < size; ++next)
        for (int k = 0; k < kTouchingCount; ++k) {
            const TriangleRef t = touchingTriangle(taken[next], k);
            if (!joins(t)) continue;
            board.at(t.row, t.column).mark[t.position] = 1;
            taken[size++] = t;
        }
    return size;
}

struct Removal {
    // Not an aggregate: the fill list needs no clearing.
    Removal(RuleBoard& b, Random& r, RuleObserver* o) : board(b), random(r), observer(o) {}

    RuleBoard& board;
    Random& random;
    RuleObserver* observer;
    MatchReport report;
    bool marksCleared = false;
    bool unmatched = false;  // the last fill found no group and left its marks
    TriangleRef lastFill[kStackSize];
    int lastFillSize = 0;

    // Takes back the marks of the last fill, which are all the board holds.
    void unmarkLastFill() {
        for (int i = 0; i < lastFillSize; ++i) board.at(lastFill[i].row, lastFill[i].column).mark[lastFill[i].position] = 0;
    }

    // A group's peeled layers are counted on from the number of triangles the
    // earlier groups of this search removed: the game's pool of flying layer
    // pieces is handed out by that count.
    void removeGroup(int groupIndex) {
        int side = 1;
        int slot = report.triangles;
        for (int r = 0; r < board.size; ++r)
            for (int c = 0; c < board.size; ++c) {
                RuleCell& cell = board.at(r, c);
                // Unwatched, a cell outside the group has nothing to sweep.
                if (!observer && !(cell.mark[0] | cell.mark[1] | cell.mark[2] | cell.mark[3])) continue;
                if (RuleBoard::isEmpty(cell)) continue;
                for (int p = 0; p < kRulePositions; ++p)
                    if (cell.mark[p]) removeTriangle(cell, r, c, p, groupIndex, slot, side);
                if (observer) observer->cellSwept(r, c);
            }
        const int inPlay = board.colours.count;
        const int left = pruneColours(board, observer);
        if (left > 0 && left >= inPlay) report.everyColourLeft = true;
    }

    void removeTriangle(RuleCell& cell, int r, int c, int p, int groupIndex, int& slot, int& side) {
        if (observer) observer->triangleRemoved(r, c, p, groupIndex);
        cell.mark[p] = 0;
        cell.colour[p] = 0;
        if (cell.layers[p] <= 0) return;
        cell.layers[p] = int8_t(cell.layers[p] - 1);
        if (random.below(100) > 50) side = -side;
        if (observer) observer->layerPeeled(r, c, p, cell.layers[p], groupIndex, slot, side);
        ++report.layersPeeled;
        ++slot;
    }

    void searchFrom(int row, int column) {
        if (!board.isPlayed(row, column)) return;
        for (int p = 0; p < kRulePositions; ++p) {
            // Read afresh: an earlier group of this search may have emptied it.
            const int colour = board.at(row, column).colour[p];
            if (colour == 0) continue;
            // A triangle of the last fill, which was too small to match and
            // is all the board has marked, would only fill that group again.
            if (marksCleared && unmatched && board.at(row, column).mark[p]) continue;
            // Every fill starts on an unmarked board. The refill's marks are
            // wiped once; after that the fill before, when too small to
            // match, takes back only its own marks (a removed group leaves
            // none), which is far cheaper than wiping the whole board before
            // each fill. The last fill's marks stay, as the board keeps them.
            if (!marksCleared) board.clearMarks();
            else if (unmatched) unmarkLastFill();
            marksCleared = true;
            const int size = fillInto(board, {row, column, p}, colour, lastFill);
            lastFillSize = size;
            report.lastFill = size;
            unmatched = size < 4;
            if (unmatched) continue;
            removeGroup(report.groups);
            ++report.groups;
            report.triangles += size;
            report.largestGroup = std::max(report.largestGroup, size);
            if (observer) observer->groupRemoved(size);
        }
    }
};

bool colourOnBoard(const RuleBoard& board, int colour) {
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c)
            for (int8_t k : board.at(r, c).colour)
                if (k == colour) return true;
    return false;
}

}  // namespace

int floodFill(RuleBoard& board, TriangleRef start, int colour) {
    TriangleRef taken[kStackSize];
    return fillInto(board, start, colour, taken);
}

MatchReport removeMatches(RuleBoard& board, Random& random, RuleObserver* observer) {
    Removal removal(board, random, observer);
    const CheckArea& area = board.checkArea;
    if (area.hasSingle()) {
        removal.searchFrom(area.checkRow, area.checkColumn);
    } else if (area.hasRectangle()) {
        // A rectangle restored from a damaged save may reach far outside the
        // board; only its played part is searched.
        const int toRow = std::min<int>(area.toRow, board.size - 1);
        const int toColumn = std::min<int>(area.toColumn, board.size - 1);
        for (int r = area.fromRow; r <= toRow; ++r)
            for (int c = area.fromColumn; c <= toColumn; ++c) removal.searchFrom(r, c);
    }
    return removal.report;
}

// When every colour leaves at once the list keeps its first entry, so new
// triangles still have a colour to take (an empty list has nothing to draw
// from); the bonus is earned all the same. The game screen, which knows the
// level, then deals the level's colours again.
int pruneColours(RuleBoard& board, RuleObserver* observer) {
    ColourList& list = board.colours;
    const int n = list.count;
    const int examined = n == 1 ? 2 : n;
    int8_t present[4] = {0, 0, 0, 0};
    int presentCount = 0;
    for (int k = 0; k < examined && k < 4; ++k)
        if (list.entries[k] != 0 && colourOnBoard(board, list.entries[k])) present[presentCount++] = list.entries[k];
    if (presentCount >= n) return 0;
    if (observer) observer->coloursLeft(n - presentCount);
    const int8_t keep = list.entries[0];
    for (int k = 0; k < 4; ++k) list.entries[k] = present[k];
    list.count = int16_t(presentCount);
    if (presentCount == 0) {
        list.entries[0] = keep;
        list.count = 1;
    }
    return n - presentCount;
}
